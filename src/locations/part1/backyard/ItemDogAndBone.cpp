/*
 * Runs a looping eating animation that a click interrupts with one angry clip. Swipes are counted
 * instead, and the second one starts the happy loop, unlocks the bone, locks the dog and marks it
 * placed, after which clicks are ignored.
 */
#include "locations/part1/backyard/ItemDogAndBone.h"

#include "locations/part1/backyard/ItemBone.h"
#include "locations/part1/backyard/LocBackyard.h"

namespace game {

void ItemDogAndBone::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    sounds_ = backyardSoundsOf(loc);
    swipeCounts = 0;
    auto* sk = skAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, IDLE_EATING, true);
    clips_.onEvery(*sk, [this](const plat::TrackEntry& e) {
        // The angry clip does not loop, so its completion brings the eating loop back; other clips
        // fail the name test and change nothing.
        if (e.animationName() == ANGRY_DOG && skAnim) {
            skAnim->setAnimation(0, IDLE_EATING, true);
        }
    });
}

void ItemDogAndBone::clicked() {
    if (isPlaced()) {
        return;
    }
    if (auto* sk = skAnim.get()) {
        sk->setToSetupPose();
        sk->setAnimation(0, ANGRY_DOG, false);
    }
    if (sounds_) {
        BackyardSounds::play(sounds_->dogAngry);
    }
}

void ItemDogAndBone::swiped(SwipeDirection) {
    ++swipeCounts;
    // The direction is ignored: the first swipe only counts, the second triggers the change.
    if (swipeCounts >= 2) {
        becomeHappy();
        setIsPlaced(true); // no finish callbacks: the bone is what counts
    }
}

void ItemDogAndBone::becomeHappy() {
    if (ItemBone* b = bone.get()) {
        b->enableInteraction(true);
    }
    enableInteraction(false);
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, HAPPY, true);
    }
    if (sounds_) {
        BackyardSounds::play(sounds_->dogHappy);
    }
}

} // namespace game
