#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class SkeletonAnimation;
}

namespace game {

class ItemDefClick;

// The mouse in the wall: cheese set out lures it to run in, and then it can be found.
class MouseControl : public plat::Component {
public:
    static constexpr const char* IDLE_ANIM = "idle";
    static constexpr const char* RUN_ANIM = "run";
    static constexpr float RUN_DURATION = 1.3f;

    plat::Handle<ItemDefClick> mouseFind;
    plat::Handle<plat::SkeletonAnimation> mouseAnim;
    glm::vec2 mouseTargetPos{0.0f}; // local end of its run

    void onStarted() override;
    // Bound in the scene.
    void cheesePlaced();
    void mouseCollected();
};

} // namespace game
