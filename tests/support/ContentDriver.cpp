#include "support/ContentDriver.h"

#include "support/SpeechDriver.h"

#include <cmath>

namespace test {

void ContentDriver::tap(const std::string& object) {
    pointer_.tapObject(object);
    harness_->runFor(kPauseAfterTap);
}

void ContentDriver::doubleTap(const std::string& object) {
    const glm::vec2 at = pointer_.centreOf(object);
    pointer_.tap(at);
    pointer_.tap(at);
    harness_->runFor(kPauseAfterTap);
}

void ContentDriver::swipe(const std::string& object, game::SwipeDirection direction) {
    glm::vec2 d{0.0f};
    switch (direction) {
    case game::SwipeDirection::up:
        d = {0.0f, 1.0f};
        break;
    case game::SwipeDirection::down:
        d = {0.0f, -1.0f};
        break;
    case game::SwipeDirection::right:
        d = {1.0f, 0.0f};
        break;
    case game::SwipeDirection::left:
        d = {-1.0f, 0.0f};
        break;
    }
    const glm::vec2 from = pointer_.centreOf(object);
    pointer_.drag(from, from + d * kSwipeLength, kSwipeFrames);
    harness_->runFor(kPauseAfterTap);
}

void ContentDriver::drag(const std::string& object, const std::string& target) {
    const glm::vec2 to = pointer_.centreOf(target);
    pointer_.dragObject(object, to, kDragFrames);
    harness_->step();
}

void ContentDriver::hold(const std::string& object, float seconds) {
    pointer_.holdObject(object, seconds);
    harness_->step();
}

bool ContentDriver::closeSpeech() {
    const bool closed = SpeechDriver(*harness_).closeSpeech();
    harness_->step();
    return closed;
}

bool ContentDriver::runUntil(const std::function<bool()>& predicate, float maxSeconds) {
    return harness_->runUntil(predicate, static_cast<int>(std::ceil(maxSeconds / Harness::kFrameTime)));
}

} // namespace test
