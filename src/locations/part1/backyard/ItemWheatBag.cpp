/*
 * Shows spriteBefore until a click, which turns interaction off first, then swaps the sprite,
 * plays the sound and finishes the action.
 */
#include "locations/part1/backyard/ItemWheatBag.h"

#include "locations/part1/backyard/LocBackyard.h"

namespace game {

void ItemWheatBag::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    sounds_ = backyardSoundsOf(loc);
    if (auto* r = bag.get()) {
        r->setSprite(spriteBefore);
    }
}

void ItemWheatBag::clicked() {
    enableInteraction(false);
    if (auto* r = bag.get()) {
        r->setSprite(spriteAfter);
    }
    if (sounds_) {
        BackyardSounds::play(sounds_->wheatScattered);
    }
    actionFinished();
}

} // namespace game
