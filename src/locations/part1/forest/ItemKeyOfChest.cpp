/*
 * Makes the key miss its place until activateKey has been called by the chest's jump.
 */
#include "locations/part1/forest/ItemKeyOfChest.h"

namespace game {

void ItemKeyOfChest::Initialize(Location* loc) {
    ItemDefDrag::Initialize(loc);
    isActivated = false;
}

bool ItemKeyOfChest::isOverDestPlace() {
    return ItemDefDrag::isOverDestPlace() && isActivated;
}

} // namespace game
