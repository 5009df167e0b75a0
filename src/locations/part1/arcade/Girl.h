#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurve.h"

namespace game {

class ArcadeSounds;
class Location;

// The girl at the jump rope: a press makes her jump along her height curve; near the start and
// the end of a jump she counts as on the ground.
class Girl : public plat::Component {
public:
    plat::Handle<Location> location;
    float jumpHeight = 1.0f;
    float duration = 0.7f;
    float groundedTimeThreshold = 0.2f;
    plat::AnimationCurve jumpCurve;

    float timer = 0.0f;
    float groundX = 0.0f;
    float groundY = 0.0f;

    bool isJumping() const { return isJumping_; }

    void onStarted() override;
    void onFrame() override;
    void jump();
    bool isOnGround() const;

private:
    ArcadeSounds* sounds_ = nullptr;
    bool isJumping_ = false;
};

} // namespace game
