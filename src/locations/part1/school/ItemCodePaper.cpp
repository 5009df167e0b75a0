/*
 * Swaps two paper objects and gives the safe its code on start, using isSafeUnlocked to hold the
 * plain one after opening.
 */
#include "locations/part1/school/ItemCodePaper.h"

#include "locations/part1/school/ItemSafe.h"

namespace game {

const std::vector<int>& ItemCodePaper::code() {
    static const std::vector<int> digits{6, 0, 7};
    return digits;
}

void ItemCodePaper::onStarted() {
    showCode(false);
    if (ItemSafe* s = safe.get()) {
        s->setPassword(code());
    }
    isSafeUnlocked = false;
}

void ItemCodePaper::safeUnlocked() {
    // Set before showCode, which reads it and then ignores its argument.
    isSafeUnlocked = true;
    showCode(false);
}

void ItemCodePaper::showCode(bool show) {
    if (plat::GameObject* c = paperCode.get()) {
        c->setActive(show && !isSafeUnlocked);
    }
    if (plat::GameObject* e = paperEmpty.get()) {
        e->setActive(!show || isSafeUnlocked);
    }
}

} // namespace game
