/*
 * Switches the backpack between three pictures: closed, open with the cap, and open without it. A
 * finished swipe calls openPack, which turns off the pack's own interaction and enables the cap's;
 * ItemCap calls getCap once the cap is taken.
 */
#include "locations/part1/living_room/ItemBackPack.h"

namespace game {

void ItemBackPack::Initialize(Location* loc) {
    ItemDefSwipe::Initialize(loc);
    closePack();
}

void ItemBackPack::actionFinished() {
    ItemDefSwipe::actionFinished();
    openPack();
}

void ItemBackPack::closePack() {
    if (auto* r = sr.get()) {
        r->setSprite(closed);
    }
}

void ItemBackPack::openPack() {
    if (auto* r = sr.get()) {
        r->setSprite(openedWithCap);
    }
    enableInteraction(false);
    if (ItemDefClick* c = cap.get()) {
        c->enableInteraction(true);
        if (plat::SpriteRenderer* r = c->sr()) {
            r->setEnabled(true); // the cap in the opened pack
        }
    }
}

void ItemBackPack::getCap() {
    if (auto* r = sr.get()) {
        r->setSprite(opened);
    }
}

} // namespace game
