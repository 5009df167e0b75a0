#pragma once

namespace game {

// The girl's jump at the rope, on the game's clock: a jump takes `duration` seconds and is not
// started again while under way; for the grounded share of its time at its start and at its end
// she counts as on the ground, as she does before her first jump and after each one.
class GirlJump {
public:
    GirlJump(float duration, float groundedShare) : duration_(duration), groundedShare_(groundedShare) {}

    bool isJumping() const { return isJumping_; }
    // How far into the jump she is, 0 at the take-off and 1 at the landing.
    float progress() const { return duration_ > 0.0f ? timer_ / duration_ : 1.0f; }
    bool isOnGround() const;

    // False while a jump is under way.
    bool jump();
    // The progress at the start of the step (where she is drawn), then the clock moves on; the
    // jump ends once it is past its landing.
    float advance(float dt);

private:
    float duration_;
    float groundedShare_;
    float timer_ = 0.0f;
    bool isJumping_ = false;
};

} // namespace game
