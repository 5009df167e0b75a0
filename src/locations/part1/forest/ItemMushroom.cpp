/*
 * Swaps two objects: the cap shows from the start, and activation replaces it with the mushroom to
 * be found.
 */
#include "locations/part1/forest/ItemMushroom.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemMushroom::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    // The cap cannot be clicked as a find; it only waits to be activated.
    enableInteraction(false);
    if (ItemDefClick* f = mushroomFindable.get()) {
        f->gameObject().setActive(false);
    }
    if (plat::GameObject* head = mushroomHead.get()) {
        head->setActive(true);
    }
}

void ItemMushroom::activateItemFunctionality() {
    if (ItemDefClick* f = mushroomFindable.get()) {
        f->gameObject().setActive(true);
    }
    if (plat::GameObject* head = mushroomHead.get()) {
        head->setActive(false);
    }
}

} // namespace game
