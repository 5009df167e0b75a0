#pragma once

#include "locations/part1/arcade/GirlJump.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurve.h"

#include <optional>

namespace game {

class ArcadeSounds;
class Location;

// The girl at the jump rope: a press makes her jump along her height curve, as GirlJump times it.
class Girl : public plat::Component {
public:
    plat::Handle<Location> location;
    float jumpHeight = 1.0f;
    float duration = 0.7f;
    float groundedTimeThreshold = 0.2f;
    plat::AnimationCurve jumpCurve;

    float groundX = 0.0f;
    float groundY = 0.0f;

    bool isJumping() const { return jump_ && jump_->isJumping(); }

    void onStarted() override;
    void onFrame() override;
    void jump();
    bool isOnGround() const { return !jump_ || jump_->isOnGround(); }

private:
    ArcadeSounds* sounds_ = nullptr;
    std::optional<GirlJump> jump_;
};

} // namespace game
