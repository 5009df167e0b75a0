/*
 * Moves one position value, in item units, by drag, by timed scroll or by its own momentum. Drag
 * events change the position directly and build up a velocity; after the release onFrame takes
 * over and runs one stage per frame: a running scroll first, then the pull back from past an end,
 * then inertia, then the snap. All position changes go through moveTo, which tells the callback.
 * Times are unscaled.
 */
#include "platform/ui/DragScroll.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
constexpr float kStopVelocity = 0.05f; // items per second
constexpr float kElasticTime = 0.1f;   // seconds to pull back most of the way
} // namespace

void DragScroll::setPosition(float p) {
    if (!std::isfinite(p)) {
        Log::warn("UI", "drag scroll position {} turned away", p);
        return;
    }
    // Stopping comes first, so that a scroll started by the callback inside moveTo is not
    // cancelled.
    stopMovement();
    moveTo(p);
}

// Does not clamp, because drags and inertia may overrun the ends, and notifies even when the value
// is the same.
void DragScroll::moveTo(float p) {
    position_ = p;
    if (onValueChanged_) {
        onValueChanged_(position_);
    }
}

void DragScroll::setDraggable(bool on) {
    draggable_ = on;
    if (!on) {
        dragging_ = false;
        velocity_ = 0.0f;
    }
}

void DragScroll::setDecelerationRate(float rate) {
    if (!std::isfinite(rate)) {
        Log::warn("UI", "drag scroll deceleration {} turned away", rate);
        return;
    }
    // At 0 inertia dies on its first frame; at 1 the velocity never decays.
    decelerationRate_ = std::clamp(rate, 0.0f, 1.0f);
}

void DragScroll::setSnapDuration(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::warn("UI", "drag scroll snap duration {} turned away", seconds);
        return;
    }
    snapDuration_ = seconds;
}

void DragScroll::setPixelsPerItem(float pixels) {
    if (!std::isfinite(pixels) || pixels < 0.0f) {
        Log::warn("UI", "drag scroll pixels per item {} turned away", pixels);
        return;
    }
    pixelsPerItem_ = pixels;
}

// Falls back from the set value to the rectangle's size along the axis, then to 100. The result is
// always above zero, so onDrag can divide by it.
float DragScroll::pixelsPerItem() const {
    if (pixelsPerItem_ > 0.0f) {
        return pixelsPerItem_;
    }
    auto* r = gameObject().getComponent<RectTransform>();
    const float size = r ? r->size()[direction_ == Direction::Horizontal ? 0 : 1] : 0.0f;
    return size > 0.0f ? size : 100.0f;
}

// Drops a pending completion callback without calling it.
void DragScroll::stopMovement() {
    velocity_ = 0.0f;
    animating_ = false;
    animDone_ = nullptr;
}

void DragScroll::scrollTo(float target, float duration, std::function<void()> onComplete) {
    if (!std::isfinite(target) || !std::isfinite(duration)) {
        Log::warn("UI", "drag scroll to {} over {} s turned away", target, duration);
        return;
    }
    stopMovement();
    // A zero duration jumps and completes before returning, which also keeps onFrame from dividing
    // by zero.
    if (duration <= 0.0f) {
        moveTo(target);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    animating_ = true;
    animFrom_ = position_;
    animTo_ = target;
    animTime_ = 0.0f;
    animDuration_ = duration;
    animDone_ = std::move(onComplete);
}

float DragScroll::axisDelta(glm::vec2 delta) const {
    auto* r = gameObject().getComponent<RectTransform>();
    const Canvas* canvas = r ? r->rootCanvas() : nullptr;
    // Pointer pixels become canvas units: at scale 2 a drag of 60 pixels to the left gives 30,
    // which is 0.3 of an item at 100 per item.
    const glm::vec2 d = delta / (canvas ? canvas->scaleFactor() : 1.0f);
    // Content follows the finger: left or up brings the next item.
    return direction_ == Direction::Horizontal ? -d.x : d.y;
}

void DragScroll::onBeginDrag(const PointerEventData&) {
    if (!draggable_) {
        return;
    }
    stopMovement();
    dragging_ = true;
}

void DragScroll::onDrag(const PointerEventData& e) {
    if (!dragging_ || !draggable_) {
        dragging_ = false;
        return;
    }
    float step = axisDelta(e.delta) / pixelsPerItem();
    const float maxPos = static_cast<float>(std::max(totalCount_ - 1, 0));
    // Only movement further out is halved: from -0.2 a step of -0.1 leads to -0.25, while a step
    // back counts in full.
    if (!loop_ && ((position_ < 0.0f && step < 0.0f) || (position_ > maxPos && step > 0.0f))) {
        step *= 0.5f; // past the ends it resists
    }
    moveTo(position_ + step);
    const float dt = engine().time().unscaledDeltaTime();
    if (dt > 0.0f) {
        // Averages the old velocity with this event's speed to smooth jitter: from rest, two
        // events at 5 items per second give 2.5, then 3.75.
        velocity_ = velocity_ * 0.5f + (step / dt) * 0.5f;
    }
}

void DragScroll::onEndDrag(const PointerEventData&) {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    if (!inertia_) {
        velocity_ = 0.0f;
    }
}

void DragScroll::onFrame() {
    const float dt = engine().time().unscaledDeltaTime();
    if (dragging_ || dt <= 0.0f) {
        return;
    }
    if (animating_) {
        animTime_ = std::min(animTime_ + dt, animDuration_);
        const float t = animTime_ / animDuration_;
        // Fast at first, slow at the end: half the time covers 0.875 of the way.
        const float e = 1.0f - std::pow(1.0f - t, 3.0f); // out-cubic
        if (animTime_ >= animDuration_) {
            // The state is cleared and the completion moved out before anything is called, so
            // either callback may start a new scrollTo without it being overwritten here.
            animating_ = false;
            auto done = std::move(animDone_);
            animDone_ = nullptr;
            moveTo(animTo_);
            if (done) {
                done();
            }
        } else {
            moveTo(animFrom_ + (animTo_ - animFrom_) * e);
        }
        return;
    }
    const float maxPos = static_cast<float>(std::max(totalCount_ - 1, 0));
    if (!loop_ && (position_ < 0.0f || position_ > maxPos)) {
        const float edge = position_ < 0.0f ? 0.0f : maxPos;
        velocity_ = 0.0f;
        const float off = edge - position_;
        // The share covered depends on elapsed time, not on the frame count: about 95% of the
        // distance is gone after kElasticTime. The last 0.001 jumps to the edge, which ends this
        // stage.
        moveTo(std::abs(off) < 0.001f ? edge
                                      : position_ + off * (1.0f - std::exp(-dt * 3.0f / kElasticTime)));
        return;
    }
    if (inertia_ && std::abs(velocity_) > kStopVelocity) {
        // The power of dt makes the decay independent of frame rate: at a rate of 0.135, 4 items
        // per second fall to 0.54 after one second.
        velocity_ *= std::pow(decelerationRate_, dt);
        float p = position_ + velocity_ * dt;
        if (snap_ && std::abs(velocity_) < 1.0f) {
            velocity_ = 0.0f; // slow enough: let the snap take over
        }
        moveTo(p);
        return;
    }
    velocity_ = 0.0f;
    if (snap_) {
        const float nearest = std::round(position_);
        // Without this tolerance a resting position would start a new scroll, and notify, again
        // and again.
        if (std::abs(nearest - position_) > 0.0001f) {
            scrollTo(nearest, snapDuration_);
        }
    }
}

} // namespace plat
