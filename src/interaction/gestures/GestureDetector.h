/*
 * Declares the detector that sits between an object's pointer hooks and its gesture listener. The
 * state kept from the press (position, time and the two flags) is what later drag and release
 * calls are judged against, while the click counter and its time outlast a press so that two
 * clicks can be paired.
 */
#pragma once

#include "interaction/gestures/IGestureListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class Camera;
}

namespace game {

// Turns the pointer hooks of its object's collider into gestures for one listener.
class GestureDetector : public plat::Component {
public:
    // World units, as is the swipe distance; a move of exactly this length already counts as a
    // drag.
    static constexpr float DRAG_THRESHOLD = 0.05f;
    static constexpr float SWIPE_DIST_THRESHOLD = 0.1f;
    // Counted from the press to the release, and the limit itself is too slow.
    static constexpr float SWIPE_TIME_THRESHOLD = 0.6f;
    static constexpr float DOUBLE_CLICK_TIME = 0.4f;

    // There is one listener at a time, so a new one replaces the last.
    void setGestureListener(IGestureListener* listener) { listener_ = listener; }
    IGestureListener* listener() const { return listener_.get(); }
    plat::Camera* cam() const { return cam_.get(); }
    int clickCounter() const { return clickCounter_; }
    glm::vec2 downPosition() const { return downPosition_; }
    bool isDragged() const { return isDragged_; }
    bool isTouchedDown() const { return isTouchedDown_; }

    bool isUIClicked() const;
    // The sector of a move, decided on the vector itself so the boundaries are exact.
    static SwipeDirection directionOf(glm::vec2 move);

    void onStarted() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    glm::vec2 pointerWorldPos();
    plat::Camera* camera();
    float now() const;
    void clickedEvent();

    plat::Handle<plat::Camera> cam_;
    // Either 0 or 1 between clicks: 1 means a first click is waiting for its partner.
    int clickCounter_ = 0;
    glm::vec2 downPosition_{0.0f};
    bool isDragged_ = false;
    plat::Handle<IGestureListener> listener_;
    // Holds the time of the waiting first click, not an interval.
    float timeBetweenClicks_ = 0.0f;
    float timeDown_ = 0.0f;
    bool isTouchedDown_ = false;
};

} // namespace game
