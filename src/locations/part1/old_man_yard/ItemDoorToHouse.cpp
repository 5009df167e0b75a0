/*
 * Swaps two objects that stand for the closed and the opened door: Initialize shows the closed
 * one, activation shows the other. A door that isn't linked is skipped.
 */
#include "locations/part1/old_man_yard/ItemDoorToHouse.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemDoorToHouse::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (plat::GameObject* d = doorClosed.get()) {
        d->setActive(true);
    }
    if (plat::GameObject* d = doorOpened.get()) {
        d->setActive(false);
    }
}

void ItemDoorToHouse::activateItemFunctionality() {
    if (plat::GameObject* d = doorClosed.get()) {
        d->setActive(false);
    }
    if (plat::GameObject* d = doorOpened.get()) {
        d->setActive(true);
    }
}

} // namespace game
