/*
 * Swaps two cups: Initialize shows the plain one and hides this item, and
 * activateItemFunctionality, the straw's effect, does the reverse.
 */
#include "locations/part1/arcade/ItemCupPipe.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemCupPipe::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (plat::GameObject* c = cupNoPipe.get()) {
        c->setActive(true);
    }
    gameObject().setActive(false);
}

void ItemCupPipe::activateItemFunctionality() {
    if (plat::GameObject* c = cupNoPipe.get()) {
        c->setActive(false);
    }
    gameObject().setActive(true);
}

} // namespace game
