/*
 * Shows one cover at a time, stepping on with each finished swipe until the last.
 */
#include "locations/part2/mental_hospital/BedControl.h"

#include "locations/kit/SceneRefs.h"

#include <algorithm>

namespace game {

void BedControl::Initialize(Location* loc) {
    ItemDefSwipe_2::Initialize(loc);
    updateCover();
}

void BedControl::actionFinished() {
    ItemDefSwipe_2::actionFinished();
    const int last = std::max(0, static_cast<int>(covers.size()) - 1);
    // With three covers the second swipe is the last; with one or none, the first is.
    swipeCounter_ = std::clamp(swipeCounter_ + 1, 0, last);
    updateCover();
    if (swipeCounter_ == last) {
        enableInteraction(false);
    }
}

void BedControl::updateCover() {
    for (int i = 0; i < static_cast<int>(covers.size()); ++i) {
        setShown(covers[i], i == swipeCounter_);
    }
}

} // namespace game
