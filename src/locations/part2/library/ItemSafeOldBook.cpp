/*
 * Opens the lock in two stages. The right digits set isUnlocked_, stop the dials and enable the
 * handle's collider; a click on the handle then starts its turn, and the end of that turn shows
 * openedDoor and hides this object.
 */
#include "locations/part2/library/ItemSafeOldBook.h"

#include "interaction/goals/ItemSafeNumBtn.h"
#include "locations/kit/SceneRefs.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/TextMesh.h"

namespace game {

void ItemSafeOldBook::onStarted() {
    ItemSafeNumBtn::setUpRow(btns, lock_.code(), MAX_DIGIT, *this, &ItemSafeOldBook::btnClicked);
    colourDigits(false);
    // With its collider off, the handle takes no click before the code is shown.
    if (plat::Collider2D* h = safeHand.get()) {
        h->setEnabled(false);
    }
    setShown(openedDoor, false);
}

void ItemSafeOldBook::colourDigits(bool open) {
    for (const auto& b : btns) {
        if (plat::TextMesh* t = b ? b->numTextMesh.get() : nullptr) {
            t->setColor(open ? plat::Color{0.0f, 1.0f, 0.0f, 1.0f} : plat::Color::white());
        }
    }
}

void ItemSafeOldBook::btnClicked(int) {
    if (!lock_.tryOpen(ItemSafeNumBtn::shownDigits(btns))) {
        return;
    }
    isUnlocked_ = true;
    if (plat::Collider2D* h = safeHand.get()) {
        h->setEnabled(true);
    }
    for (const auto& b : btns) {
        if (ItemSafeNumBtn* btn = b.get()) {
            btn->enableInteraction(false);
        }
    }
    colourDigits(true);
}

void ItemSafeOldBook::safeHandClicked() {
    plat::Collider2D* h = safeHand.get();
    if (!h || !isUnlocked_) {
        return;
    }
    // The handle turns once.
    h->setEnabled(false);
    // The turn lasts 2.2 seconds, so its callback checks that the lock still exists.
    plat::Handle<ItemSafeOldBook> self(this);
    // 600 degrees is one full turn and 240 more, hence Beyond360; the angle is added to the
    // handle's present one.
    engine()
        .tweens()
        .rotateLocal(h->gameObject(), {0.0f, 0.0f, HANDLE_TURN}, HANDLE_DUR, plat::RotateMode::Beyond360)
        .setRelative()
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (self) {
                setShown(self->openedDoor, true);
                self->gameObject().setActive(false);
            }
        });
}

} // namespace game
