/*
 * Shows either the bare boat or the ship, never both: initialization picks the boat, activation
 * the ship.
 */
#include "locations/part1/forest/ItemShip.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemShip::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (plat::GameObject* b = boat.get()) {
        b->setActive(true);
    }
    gameObject().setActive(false);
}

void ItemShip::activateItemFunctionality() {
    if (plat::GameObject* b = boat.get()) {
        b->setActive(false);
    }
    gameObject().setActive(true);
}

} // namespace game
