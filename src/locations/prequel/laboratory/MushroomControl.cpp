/*
 * Shifts the shelf's opened state between two positions: the first is set at start, the second
 * once the crowbar is placed, when the inner part also appears. A condition added at start ties
 * placing the crowbar to the shelf being open.
 */
#include "locations/prequel/laboratory/MushroomControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/finds/ItemShelf_2.h"
#include "platform/scene/GameObject.h"

namespace game {

void MushroomControl::placeOpened(glm::vec2 pos) {
    ItemShelf_2* shelf = midShelf.get();
    if (plat::GameObject* opened = shelf ? shelf->openedState.get() : nullptr) {
        opened->transform().setLocalPosition({pos, opened->transform().localPosition().z});
    }
}

void MushroomControl::onStarted() {
    placeOpened(openStatePos_1);
    if (ItemDefDrag_2* bar = crowbar.get()) {
        plat::Handle<ItemShelf_2> shelf = midShelf;
        // The handle is tested first, so a shelf that is gone counts as not open.
        bar->additionalConditionForPlacing.add([shelf] { return shelf && shelf->isOpened(); });
    }
    if (plat::GameObject* inner = shelfInnerPart.get()) {
        inner->setActive(false);
    }
}

void MushroomControl::crowbarPlaced() {
    placeOpened(openStatePos_2);
    if (plat::GameObject* inner = shelfInnerPart.get()) {
        inner->setActive(true);
    }
}

} // namespace game
