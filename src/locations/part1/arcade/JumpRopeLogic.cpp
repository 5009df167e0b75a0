/*
 * Keeps score and state apart from drawing and input: press moves idle to playing, and advance
 * turns elapsed time into rope flips, scoring the downward ones until the win sets finish.
 */
#include "locations/part1/arcade/JumpRopeLogic.h"

#include <algorithm>
#include <cmath>

namespace game {

// ropeSpeed_ is in flips per second: at 2 the period is 0.5 s, so a timer_ of 0.2 leaves 0.3 s.
float JumpRopeLogic::untilFlip() const {
    return ropeSpeed_ > 0.0f ? 1.0f / ropeSpeed_ - timer_ : 0.0f;
}

JumpRopeLogic::Press JumpRopeLogic::press() {
    if (state_ == State::finish) {
        return Press::none;
    }
    if (state_ == State::idle) {
        state_ = State::playing;
        return Press::start;
    }
    return Press::jump;
}

JumpRopeLogic::Step JumpRopeLogic::advance(float dt, bool girlOnGround) {
    Step step;
    if (state_ != State::playing || ropeSpeed_ <= 0.0f || !std::isfinite(dt) || dt < 0.0f) {
        return step;
    }
    const float period = 1.0f / ropeSpeed_;
    timer_ += dt;
    if (timer_ <= period) {
        return step;
    }
    // The overshoot carries over, so the rope keeps its beat at any frame rate.
    timer_ = std::fmod(timer_ - period, period);
    step.flipped = true;
    // Read before the toggle, since a rope that was up is the one now coming down.
    step.cameDown = isUp_;
    isUp_ = !isUp_;
    if (!step.cameDown) {
        return step;
    }
    if (girlOnGround) {
        score_ = std::max(score_ - 1, 0);
        return step;
    }
    ++score_;
    step.counted = true;
    if (score_ >= WIN_SCORE_COUNT) {
        state_ = State::finish;
        step.won = true;
    }
    return step;
}

} // namespace game
