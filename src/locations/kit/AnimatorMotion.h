#pragma once

#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace game {

// Moves its object along straight legs while its animator plays them: what an animator clip that
// animates a position does, for a character flying or walking to and fro.
class AnimatorMotion : public plat::Component {
public:
    struct Leg {
        std::string state;
        glm::vec3 from{0.0f}; // local
        glm::vec3 to{0.0f};
    };

    plat::Handle<plat::Animator> animator;
    std::vector<Leg> legs;

    void onFrame() override;
};

} // namespace game
