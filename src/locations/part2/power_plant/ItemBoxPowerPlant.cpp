#include "locations/part2/power_plant/ItemBoxPowerPlant.h"

#include <algorithm>

namespace game {

void ItemBoxPowerPlant::swiped(SwipeDirection dir) {
    ItemDefSwipe_2::swiped(dir);
    const bool own = std::find(swipeDirection.begin(), swipeDirection.end(), dir) != swipeDirection.end();
    // One swipe is one rummage, even when up or down is one of its own directions.
    if (!own && (dir == SwipeDirection::up || dir == SwipeDirection::down)) {
        actionFinished();
    }
}

} // namespace game
