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
    }
}

void ItemBackPack::getCap() {
    if (auto* r = sr.get()) {
        r->setSprite(opened);
    }
}

} // namespace game
