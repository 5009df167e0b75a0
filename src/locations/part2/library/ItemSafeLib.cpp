#include "locations/part2/library/ItemSafeLib.h"

#include "interaction/goals/ItemSafeNumBtn.h"
#include "locations/kit/SceneRefs.h"

namespace game {

void ItemSafeLib::onStarted() {
    plat::Handle<ItemSafeLib> self(this);
    for (std::size_t i = 0; i < btns.size() && i < password.size(); ++i) {
        if (ItemSafeNumBtn* btn = btns[i].get()) {
            btn->clickedEvent.add([self](int index) {
                if (self) {
                    self->btnClicked(index);
                }
            });
            // Nine minus a digit is never that digit: the safe never starts open.
            btn->Setup(static_cast<int>(i), MAX_DIGIT - password[i], MAX_DIGIT);
        }
    }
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
