/*
 * Swaps two objects: labBg is shown and this item's own object is inactive until
 * activateItemFunctionality reverses both. A missing labBg only drops its half.
 */
#include "locations/part1/arcade/ItemLabyrinth.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemLabyrinth::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (plat::GameObject* bg = labBg.get()) {
        bg->setActive(true);
    }
    gameObject().setActive(false);
}

void ItemLabyrinth::activateItemFunctionality() {
    if (plat::GameObject* bg = labBg.get()) {
        bg->setActive(false);
    }
    gameObject().setActive(true);
}

} // namespace game
