/*
 * Adds a condition to the hat that refuses placing until the rock reports itself placed; a rock
 * that no longer exists also refuses.
 */
#include "locations/part3/stone_house/GnomControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"

namespace game {

void GnomControl::onStarted() {
    ItemDefDrag_2* hat = _hat.get();
    if (!hat) {
        return;
    }
    plat::Handle<ItemMovedAfterSwiped> rock = _rock;
    hat->additionalConditionForPlacing.add([rock] {
        ItemMovedAfterSwiped* r = rock.get();
        return r && r->isPlaced();
    });
}

} // namespace game
