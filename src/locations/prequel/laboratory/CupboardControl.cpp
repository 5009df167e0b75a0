/*
 * Turns three flags, which are set and never cleared here, into the state of two shelves; each
 * event recomputes both, so the key and the rocks may come in any order.
 */
#include "locations/prequel/laboratory/CupboardControl.h"

#include "interaction/finds/ItemShelf_2.h"

namespace game {

void CupboardControl::rockLeftMoved() {
    isRockLeftMoved = true;
    refresh();
}

void CupboardControl::rockRightMoved() {
    isRockRightMoved = true;
    refresh();
}

void CupboardControl::keyPlaced() {
    isUnlocked = true;
    refresh();
}

void CupboardControl::refresh() {
    if (ItemShelf_2* left = shelfLeft.get()) {
        left->enableInteraction(isUnlocked && isRockLeftMoved);
    }
    if (ItemShelf_2* right = shelfRight.get()) {
        right->enableInteraction(isUnlocked && isRockRightMoved);
    }
}

} // namespace game
