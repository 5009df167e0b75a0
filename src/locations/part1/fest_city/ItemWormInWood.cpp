/*
 * Keeps the worm's sprite off until it is collected, then shows it and tells the woodpecker to
 * change its clip.
 */
#include "locations/part1/fest_city/ItemWormInWood.h"

#include "locations/part1/fest_city/ItemWoodpeaker.h"

namespace game {

void ItemWormInWood::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (plat::SpriteRenderer* s = sr()) {
        s->setEnabled(false);
    }
}

void ItemWormInWood::actionFinished() {
    // Names ItemInter's version directly, so an override in ItemDefClick is passed over.
    ItemInter::actionFinished();
    if (plat::SpriteRenderer* s = sr()) {
        s->setEnabled(true);
    }
    if (ItemWoodpeaker* w = woodpeaker.get()) {
        w->wormPulledOut();
    }
}

} // namespace game
