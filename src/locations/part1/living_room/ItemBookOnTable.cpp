/*
 * Swaps the book on the table for the one on the floor. The floor book stays inactive until the
 * click finishes here, then this object is switched off.
 */
#include "locations/part1/living_room/ItemBookOnTable.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemBookOnTable::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (ItemDefClick* b = bookFloor.get()) {
        b->gameObject().setActive(false);
    }
    gameObject().setActive(true);
}

void ItemBookOnTable::actionFinished() {
    ItemDefClick::actionFinished();
    if (ItemDefClick* b = bookFloor.get()) {
        b->gameObject().setActive(true);
    }
    gameObject().setActive(false);
}

} // namespace game
