/*
 * Drives the chair through three animations, each with the same sound: a click, a double click
 * that also activates the necklace, and playLast.
 */
#include "locations/part1/backyard/ItemChair.h"

#include "locations/part1/backyard/ItemNecklace.h"
#include "locations/part1/backyard/LocBackyard.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemChair::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    sounds_ = backyardSoundsOf(loc);
}

void ItemChair::playChairSound() {
    if (sounds_) {
        BackyardSounds::play(sounds_->chairSound);
    }
}

void ItemChair::clicked() {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, STATE_1, false);
    }
    playChairSound();
}

void ItemChair::doubleClicked() {
    if (auto* sk = skAnim.get()) {
        // Clears whatever pose an earlier STATE_1 left behind before STATE_2 starts.
        sk->setToSetupPose();
        sk->setAnimation(0, STATE_2, false);
    }
    playChairSound();
    if (ItemNecklace* n = necklace.get()) {
        n->gameObject().setActive(true);
    }
    // Closed so that a later click cannot replace STATE_2; playLast is called directly and does
    // not depend on it.
    enableInteraction(false);
}

void ItemChair::playLast() {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, STATE_3, false);
    }
    playChairSound();
}

} // namespace game
