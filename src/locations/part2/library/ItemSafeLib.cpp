/*
 * Wires a row of digit buttons to the lock rules; the click that completes the code shows the
 * opened door, hides this object and stops the buttons.
 */
#include "locations/part2/library/ItemSafeLib.h"

#include "interaction/goals/ItemSafeNumBtn.h"
#include "locations/kit/SceneRefs.h"

namespace game {

void ItemSafeLib::onStarted() {
    ItemSafeNumBtn::setUpRow(btns, lock_.code(), MAX_DIGIT, *this, &ItemSafeLib::btnClicked);
    setShown(openedDoor, false);
}

void ItemSafeLib::btnClicked(int) {
    if (!lock_.tryOpen(ItemSafeNumBtn::shownDigits(btns))) {
        return;
    }
    setShown(openedDoor, true);
    gameObject().setActive(false);
    for (const auto& b : btns) {
        if (ItemSafeNumBtn* btn = b.get()) {
            btn->enableInteraction(false);
        }
    }
}

} // namespace game
