/*
 * Keeps the bone's own sprite hidden until it is collected, then shows it and puts the dog into
 * its boneless idle loop. Clicks are enabled separately, through boneIsFreeeeee.
 */
#include "locations/part1/backyard/ItemBone.h"

#include "locations/part1/backyard/ItemDogAndBone.h"

namespace game {

void ItemBone::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (auto* r = sr()) {
        r->setEnabled(false);
    }
}

void ItemBone::actionFinished() {
    ItemDefClick::actionFinished();
    if (auto* r = sr()) {
        r->setEnabled(true);
    }
    if (ItemDogAndBone* d = dog.get()) {
        if (auto* sk = d->skAnim.get()) {
            sk->setAnimation(0, ItemDogAndBone::IDLE_NO_BONE, true);
        }
    }
}

void ItemBone::boneIsFreeeeee() {
    enableInteraction(true);
}

} // namespace game
