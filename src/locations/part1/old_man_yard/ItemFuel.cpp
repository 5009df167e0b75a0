/*
 * Adds a condition to the base placing test: it fails until placeAbilityActivated is called, and
 * Initialize closes it again.
 */
#include "locations/part1/old_man_yard/ItemFuel.h"

namespace game {

void ItemFuel::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    canBePlaced = false;
}

bool ItemFuel::canPlaceInDestArea(plat::Transform*& targetTr) {
    return ItemDefDrag_2::canPlaceInDestArea(targetTr) && canBePlaced;
}

} // namespace game
