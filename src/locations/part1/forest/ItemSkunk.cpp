/*
 * Drives the log's skeleton and the sounds timed to it. The closed log loops with a boom in each
 * pass; activation plays the opening clip with the saw and a delayed second sound, and the end of
 * that clip makes the skunk clickable.
 */
#include "locations/part1/forest/ItemSkunk.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemSkunk::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (plat::SpriteRenderer* s = sr()) {
        s->setEnabled(false);
    }
    enableInteraction(false);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    plat::SkeletonAnimation* sk = skunkAnim.get();
    if (!sk) {
        return;
    }
    clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { AnimEnded(e); });
    // The start listener is added once, even if Initialize runs again, so booms are not doubled.
    if (!isStartWatched_) {
        isStartWatched_ = true;
        plat::Handle<ItemSkunk> self(this);
        sk->onStart.add([self](plat::TrackEntry& e) {
            if (self) {
                self->animStarted(e);
            }
        });
    }
    // Comes after both listeners are attached, so the first start is heard.
    sk->setAnimation(0, LOG_CLOSED, true);
}

void ItemSkunk::boom() {
    plat::SkeletonAnimation* sk = skunkAnim.get();
    if (plat::AudioSource* a = audioSource_.get(); a && sk) {
        // The boom falls 70% into the loop: for a 2 second clip it is delayed by 1.4 seconds.
        SoundManager::shared().PlaySound(a, skunkBoom, false, 0.7f * sk->animationDuration(LOG_CLOSED));
    }
}

void ItemSkunk::animStarted(plat::TrackEntry& e) {
    if (e.animationName() == LOG_CLOSED) {
        boom();
    }
}

void ItemSkunk::AnimEnded(const plat::TrackEntry& e) {
    if (e.animationName() == LOG_CLOSED) {
        // Start covers the first pass; each later boom is scheduled as the previous pass ends.
        boom();
    } else if (e.animationName() == LOG_OPENED) {
        enableInteraction(true);
    }
}

void ItemSkunk::activateItemFunctionality() {
    if (plat::SkeletonAnimation* sk = skunkAnim.get()) {
        sk->setAnimation(0, LOG_OPENED, false);
    }
    if (plat::AudioSource* a = audioSource_.get()) {
        // The closed log's sound is cleared from the shared source before the saw uses it.
        a->stop();
        a->setClip({});
        SoundManager::shared().PlaySound(a, sawSound, false, 0.0f);
    }
    startRoutine(fart());
}

plat::Routine ItemSkunk::fart() {
    plat::SkeletonAnimation* sk = skunkAnim.get();
    // Reads the opening clip's length, since the caller has already switched animations.
    const float d = sk ? sk->animationDuration(sk->currentAnimationName()) : 0.0f;
    co_await plat::WaitForSeconds{0.53f * d};
    if (plat::AudioSource* a = audioSource_.get()) {
        SoundManager::shared().PlaySound(a, skunkFart, false, 0.0f);
    }
}

void ItemSkunk::actionFinished() {
    ItemDefClick::actionFinished();
    if (plat::SkeletonAnimation* sk = skunkAnim.get()) {
        sk->setAnimation(0, LOG_OPENED_NO_SKUNK, false);
    }
    if (plat::SpriteRenderer* s = sr()) {
        // The sprite takes over as the skeleton changes to the empty log.
        s->setEnabled(true);
    }
}

} // namespace game
