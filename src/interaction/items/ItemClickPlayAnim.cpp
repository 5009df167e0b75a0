/*
 * Loops an idle animation, plays the click animation once per click and returns to idle when it
 * completes. The skeleton's completion event drives the way back: animEnded checks which animation
 * ended, then clickAnimEnded restores idle and plays the end sound.
 */
#include "interaction/items/ItemClickPlayAnim.h"

#include "core/sound/SoundManager.h"
#include "platform/anim/TrackEntry.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemClickPlayAnim::onStarted() {
    ItemInter::onStarted();
    skAnim_ = gameObject().getComponent<plat::SkeletonAnimation>();
    if (plat::SkeletonAnimation* sk = skAnim_.get()) {
        sk->setAnimation(0, idleAnimName, true);
        plat::Handle<ItemClickPlayAnim> self(this);
        // The handle guards against a completion that arrives after the item is gone.
        sk->onComplete.add([self](plat::TrackEntry& entry) {
            if (ItemClickPlayAnim* item = self.get()) {
                item->animEnded(entry);
            }
        });
    }
}

void ItemClickPlayAnim::clicked() {
    if (plat::SkeletonAnimation* sk = skAnim_.get()) {
        sk->setAnimation(0, clickAnimName, false);
    }
    if (disableInteractionOnAnim) {
        enableInteraction(false);
    }
    playStartSound();
}

void ItemClickPlayAnim::animEnded(plat::TrackEntry& entry) {
    // A looping animation also raises onComplete, at the end of each loop, so idle completions
    // must be filtered out by name.
    if (entry.animationName() == clickAnimName) {
        clickAnimEnded();
        // Interaction comes back on here whether or not the click switched it off.
        enableInteraction(true);
    }
}

void ItemClickPlayAnim::clickAnimEnded() {
    if (plat::SkeletonAnimation* sk = skAnim_.get()) {
        sk->setAnimation(0, idleAnimName, true);
    }
    playEndSound();
}

void ItemClickPlayAnim::playStartSound() {
    if (soundAnimStarted) {
        SoundManager::PlaySound(soundAnimStarted, 1.0f);
    }
}

void ItemClickPlayAnim::playEndSound() {
    if (soundAnimEnded) {
        SoundManager::PlaySound(soundAnimEnded, 1.0f);
    }
}

// Goes back to idle without the end sound and leaves interaction as it is.
void ItemClickPlayAnim::Restart() {
    if (plat::SkeletonAnimation* sk = skAnim_.get()) {
        sk->setAnimation(0, idleAnimName, true);
    }
}

} // namespace game
