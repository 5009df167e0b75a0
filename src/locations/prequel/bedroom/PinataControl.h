#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace plat {
class GameObject;
}

namespace game {

class ItemDefDrag_2;

// The pinata: the bat comes out from under the pillow with a swipe, and a hit spills the confetti.
class PinataControl : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> bat;
    std::vector<plat::Handle<plat::GameObject>> confetti;
    std::vector<plat::Handle<plat::GameObject>> confettiTargetPos;
    glm::vec2 batSwipedTarget{0.0f};

    void batSwiped();
    void dropConfetti();
};

} // namespace game
