#pragma once

#include "interaction/SwipeDirection.h"
#include "support/Harness.h"
#include "support/PointerDriver.h"

#include <functional>
#include <string>

namespace test {

// The player's gestures on a location's objects, through real pointer events at the centre of
// each object's collider, and the waits between them.
class ContentDriver {
public:
    // Past the gesture detector's double-click window, so two taps stay two clicks.
    static constexpr float kPauseAfterTap = 0.45f;
    static constexpr float kSwipeLength = 1.0f;
    static constexpr int kSwipeFrames = 3;
    static constexpr int kDragFrames = 12;

    explicit ContentDriver(Harness& harness) : harness_(&harness), pointer_(harness) {}

    PointerDriver& pointer() { return pointer_; }

    void tap(const std::string& object);
    void doubleTap(const std::string& object);
    void swipe(const std::string& object, game::SwipeDirection direction);
    void drag(const std::string& object, const std::string& target);
    void hold(const std::string& object, float seconds);
    // Closes the open speech line with taps on its window; false when none closes.
    bool closeSpeech();
    // Steps frames until the predicate holds; false after maxSeconds.
    bool runUntil(const std::function<bool()>& predicate, float maxSeconds = 30.0f);

private:
    Harness* harness_;
    PointerDriver pointer_;
};

} // namespace test
