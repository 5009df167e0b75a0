#pragma once

#include "interaction/IGestureListener.h"
#include "interaction/SwipeDirection.h"
#include "support/Harness.h"
#include "support/PointerDriver.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace test {

// Plays a touch on one item the way the gesture detector does: the pointer is moved for real
// (items read it through their camera), the harness steps once per event, and the listener's
// hooks are called in the detector's order with its thresholds. Until the detector turns
// pointer events into gestures itself, this is the one place to switch to real presses.
class GestureScript {
public:
    static constexpr float kDragThresholdSqr = 0.05f * 0.05f;
    static constexpr float kSwipeDistSqr = 0.1f * 0.1f;
    static constexpr float kSwipeTime = 0.6f;
    static constexpr float kDoubleClickTime = 0.4f;

    GestureScript(Harness& harness, game::IGestureListener& target)
        : harness_(&harness), pointer_(harness), target_(&target) {}

    PointerDriver& pointer() { return pointer_; }

    void press(glm::vec2 world) {
        pointer_.moveTo(world);
        down_ = world;
        last_ = world;
        isDragged_ = false;
        target_->touchDown();
        target_->touchDown(glm::vec3(world, 0.0f));
        timeDown_ = now();
    }

    void moveTo(glm::vec2 world) {
        pointer_.moveTo(world);
        last_ = world;
        const glm::vec2 d = world - down_;
        if (glm::dot(d, d) < kDragThresholdSqr) {
            return;
        }
        target_->dragged(glm::vec3(world, 0.0f));
        isDragged_ = true;
    }

    void release() {
        harness_->step();
        target_->touchUp(isDragged_);
        if (!isDragged_) {
            click();
            return;
        }
        const glm::vec2 move = last_ - down_;
        if (glm::dot(move, move) > kSwipeDistSqr && now() - timeDown_ < kSwipeTime) {
            target_->swiped(directionOf(move));
        }
    }

    void tap(glm::vec2 world) {
        press(world);
        release();
    }

    // Press at from, frames even moves to to, release there.
    void drag(glm::vec2 from, glm::vec2 to, int frames) {
        press(from);
        for (int f = 1; f <= frames; ++f) {
            moveTo(glm::mix(from, to, static_cast<float>(f) / static_cast<float>(std::max(frames, 1))));
        }
        release();
    }

    // Counter-clockwise angle of the move from +x, in the detector's sectors.
    static game::SwipeDirection directionOf(glm::vec2 move) {
        const glm::vec2 left{-1.0f, 0.0f};
        const float len = std::sqrt(glm::dot(move, move) * glm::dot(left, left));
        float unsignedAngle = 0.0f;
        if (len >= 1e-15f) {
            unsignedAngle = glm::degrees(std::acos(std::clamp(glm::dot(move, left) / len, -1.0f, 1.0f)));
        }
        const float signedAngle =
            (move.x * left.y - move.y * left.x) >= 0.0f ? unsignedAngle : -unsignedAngle;
        const float angle = 180.0f - signedAngle;
        if (angle >= 315.0f || angle < 45.0f) {
            return game::SwipeDirection::right;
        }
        if (angle < 135.0f) {
            return game::SwipeDirection::up;
        }
        if (angle < 225.0f) {
            return game::SwipeDirection::left;
        }
        return game::SwipeDirection::down;
    }

private:
    double now() const { return harness_->engine().time().time(); }

    void click() {
        target_->clicked();
        if (clickCounter_ != 0) {
            const int was = clickCounter_;
            clickCounter_ = 0;
            if (was == 1 && now() - timeBetweenClicks_ < kDoubleClickTime) {
                target_->doubleClicked();
                return;
            }
        }
        timeBetweenClicks_ = now();
        clickCounter_ += 1;
    }

    Harness* harness_;
    PointerDriver pointer_;
    game::IGestureListener* target_;
    glm::vec2 down_{0.0f};
    glm::vec2 last_{0.0f};
    bool isDragged_ = false;
    double timeDown_ = 0.0;
    int clickCounter_ = 0;
    double timeBetweenClicks_ = 0.0;
};

} // namespace test
