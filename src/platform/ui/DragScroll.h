#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

#include <functional>

namespace plat {

// The drag-scroll controller under carousels: a position in item units moved by dragging its
// rectangle (one item per pixelsPerItem), with inertia after the release, an elastic pull back
// inside [0, count - 1] unless looping, snapping to the nearest item once it slows down, and an
// animated scroll to a position (out-cubic). Every change of the position calls the one
// value-changed callback. Dragging increases the position leftwards (horizontal) or upwards
// (vertical), so the next item comes into view.
class DragScroll : public Component, public PointerHandler {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    float position() const { return position_; }
    // Stops inertia and a running scroll-to; NaN turned away.
    void setPosition(float p);
    bool draggable() const { return draggable_; }
    // Off also ends a drag in progress: the gesture no longer moves this controller.
    void setDraggable(bool on);
    Direction direction() const { return direction_; }
    void setDirection(Direction d) { direction_ = d; }
    int totalCount() const { return totalCount_; }
    void setTotalCount(int n) { totalCount_ = n < 0 ? 0 : n; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    void setDecelerationRate(float rate); // velocity kept after one second
    bool snapEnabled() const { return snap_; }
    void setSnapEnabled(bool on) { snap_ = on; }
    void setSnapDuration(float seconds);
    // Pixels of drag per item; 0 uses the rectangle's size along the axis.
    void setPixelsPerItem(float pixels);
    float pixelsPerItem() const;
    float velocity() const { return velocity_; } // items per second

    // The one value-changed callback; setting it replaces any other.
    void setOnValueChanged(std::function<void(float)> fn) { onValueChanged_ = std::move(fn); }

    void scrollTo(float target, float duration, std::function<void()> onComplete = {});
    bool isScrollingTo() const { return animating_; }
    bool isDragging() const { return dragging_; }
    void stopMovement();

    unsigned handledPointerEvents() const override { return PointerEvents::Drag; }
    void onBeginDrag(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEndDrag(const PointerEventData& e) override;
    void onFrame() override;

private:
    void moveTo(float p);
    float axisDelta(glm::vec2 delta) const;

    float position_ = 0.0f;
    bool draggable_ = true;
    Direction direction_ = Direction::Horizontal;
    int totalCount_ = 0;
    bool loop_ = false;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    bool snap_ = true;
    float snapDuration_ = 0.2f;
    float pixelsPerItem_ = 0.0f;
    float velocity_ = 0.0f;
    bool dragging_ = false;
    bool animating_ = false;
    float animFrom_ = 0.0f;
    float animTo_ = 0.0f;
    float animTime_ = 0.0f;
    float animDuration_ = 0.0f;
    std::function<void()> animDone_;
    std::function<void(float)> onValueChanged_;
};

} // namespace plat
