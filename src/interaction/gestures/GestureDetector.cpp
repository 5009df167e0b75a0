/*
 * Turns pointer down, drag and up into touches, drags, clicks and swipes for one listener,
 * measured in world units. A press over the interface is dropped, and because isTouchedDown_ then
 * stays false, the drag and release that follow are dropped too. On release touchUp comes first,
 * then either a click if the pointer never passed the drag threshold, or a swipe if the move was
 * long and quick enough. The listener is fetched again before each stage, since a callback may
 * have changed it.
 */
#include "interaction/gestures/GestureDetector.h"

#include "core/camera/CameraProvider.h"
#include "interaction/gestures/OnUITouchChecker.h"
#include "interaction/gestures/PointerWorld.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace game {

bool GestureDetector::isUIClicked() const {
    return OnUITouchChecker::IsPointerOverUIObject();
}

SwipeDirection GestureDetector::directionOf(glm::vec2 m) {
    // Counter-clockwise from +x: right [315, 45), up [45, 135), left [135, 225), down [225, 315).
    if (m.y >= -m.x && m.y < m.x) {
        return SwipeDirection::right;
    }
    if (m.y >= m.x && m.y > -m.x) {
        return SwipeDirection::up;
    }
    if (m.y <= m.x && m.y < -m.x) {
        return SwipeDirection::down;
    }
    return SwipeDirection::left; // also a move of zero length, as the angle formula gives
}

void GestureDetector::onStarted() {
    if (CameraProvider* provider = CameraProvider::shared()) {
        cam_ = provider->Camera();
    }
}

plat::Camera* GestureDetector::camera() {
    plat::Camera* c = cam_.get();
    // Falls back on the main camera when the stored handle is empty, and keeps it for later calls.
    if (!c) {
        c = plat::Camera::main();
        cam_ = c;
    }
    return c;
}

glm::vec2 GestureDetector::pointerWorldPos() {
    return glm::vec2(pointerWorldPoint(engine(), camera()));
}

float GestureDetector::now() const {
    return static_cast<float>(engine().time().time());
}

void GestureDetector::onPointerDown() {
    if (OnUITouchChecker::IsPointerOverUIObject()) {
        return;
    }
    isTouchedDown_ = true;
    // Where the finger went down, even when it moved on in the same frame.
    downPosition_ = glm::vec2(pressWorldPoint(engine(), camera()));
    if (IGestureListener* l = listener()) {
        l->touchDown();
        l->touchDown(glm::vec3(downPosition_.x, downPosition_.y, 0.0f));
    }
    isDragged_ = false;
    timeDown_ = now();
}

void GestureDetector::onPointerDrag() {
    if (!isTouchedDown_) {
        return;
    }
    const glm::vec2 current = pointerWorldPos();
    const glm::vec2 d = current - downPosition_;
    // Squared lengths avoid a root: a move of (0.03, 0.03) gives 0.0018, below 0.0025, and is
    // ignored, while (0.04, 0.04) gives 0.0032 and counts. Distance is taken from the press point,
    // so a finger that comes back near it sends no dragged calls, though isDragged_ stays true.
    if (glm::dot(d, d) < DRAG_THRESHOLD * DRAG_THRESHOLD) {
        return;
    }
    if (IGestureListener* l = listener()) {
        l->dragged(glm::vec3(current.x, current.y, 0.0f));
    }
    isDragged_ = true;
}

void GestureDetector::onPointerUp() {
    if (!isTouchedDown_) {
        return;
    }
    isTouchedDown_ = false;
    if (IGestureListener* l = listener()) {
        l->touchUp(isDragged_);
    }
    // The length of the hold does not matter; a long press without a drag is still a click.
    if (!isDragged_) {
        clickedEvent();
        return;
    }
    // Net move from press to release, so a drag out and back to the start is no swipe.
    const glm::vec2 move = pointerWorldPos() - downPosition_;
    const bool longEnough = glm::dot(move, move) > SWIPE_DIST_THRESHOLD * SWIPE_DIST_THRESHOLD;
    const bool quickEnough = now() - timeDown_ < SWIPE_TIME_THRESHOLD;
    if (!longEnough || !quickEnough) {
        return;
    }
    if (IGestureListener* l = listener()) {
        l->swiped(directionOf(move));
    }
}

void GestureDetector::clickedEvent() {
    if (IGestureListener* l = listener()) {
        l->clicked();
    }
    // Clicks at 0, 0.3 and 0.5 give one double click, at 0.3; the counter is then 0, so the third
    // starts a new pair. With clicks at 0, 0.5 and 0.8 the second is too late and falls through to
    // become a first click, and the third completes the pair. clicked() is sent for every one of
    // them, before doubleClicked().
    if (clickCounter_ != 0) {
        const int was = clickCounter_;
        clickCounter_ = 0;
        if (was == 1 && now() - timeBetweenClicks_ < DOUBLE_CLICK_TIME) {
            if (IGestureListener* l = listener()) {
                l->doubleClicked();
            }
            return;
        }
    }
    timeBetweenClicks_ = now();
    clickCounter_ += 1;
}

} // namespace game
