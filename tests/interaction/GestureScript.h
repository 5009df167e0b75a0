#pragma once

#include "interaction/gestures/IGestureListener.h"
#include "support/Harness.h"
#include "support/PointerDriver.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace test {

// Plays a touch on an item through real pointer events: the item's gesture detector turns them
// into gestures, one frame per event.
class GestureScript {
public:
    GestureScript(Harness& harness, game::IGestureListener& /*target*/) : pointer_(harness) {}

    PointerDriver& pointer() { return pointer_; }

    void press(glm::vec2 world) { pointer_.press(world); }
    void moveTo(glm::vec2 world) { pointer_.moveTo(world); }
    void release() { pointer_.release(); }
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

private:
    PointerDriver pointer_;
};

} // namespace test
