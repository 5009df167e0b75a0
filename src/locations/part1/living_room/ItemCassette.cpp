/*
 * Finishes the drag first, then starts the boy's message on the TV and logs the event to
 * analytics.
 */
#include "locations/part1/living_room/ItemCassette.h"

#include "locations/part1/living_room/ItemBoyInTV.h"
#include "services/AnalyticsHelper.h"

namespace game {

void ItemCassette::actionFinished() {
    ItemDefDrag::actionFinished();
    if (ItemBoyInTV* b = boy.get()) {
        b->playTV();
    }
    AnalyticsHelper::logCassettePutInTV();
}

} // namespace game
