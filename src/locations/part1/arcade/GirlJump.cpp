/*
 * Times a jump and tells when the girl counts as grounded.
 */
#include "locations/part1/arcade/GirlJump.h"

#include <cmath>

namespace game {

bool GirlJump::isOnGround() const {
    if (duration_ <= 0.0f) {
        return true;
    }
    const float f = progress();
    return f > 1.0f - groundedShare_ || f < groundedShare_;
}

bool GirlJump::jump() {
    if (isJumping_) {
        return false;
    }
    isJumping_ = true;
    timer_ = 0.0f;
    return true;
}

float GirlJump::advance(float dt) {
    const float f = progress();
    if (!isJumping_ || duration_ <= 0.0f || !std::isfinite(dt) || dt < 0.0f) {
        return f;
    }
    timer_ += dt;
    // f predates this step, so the jump ends one step after the timer passes the duration, and the
    // landing still gets drawn.
    if (f > 1.0f) {
        isJumping_ = false;
    }
    return f;
}

} // namespace game
