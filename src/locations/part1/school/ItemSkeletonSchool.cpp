/*
 * Plays a gesture for each click and, once activated, gives up its skull and takes no more clicks.
 * Initialize fetches the sound source and sounds, hides the skull and returns each finished
 * gesture to the idle clip with a head.
 */
#include "locations/part1/school/ItemSkeletonSchool.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/school/LocSchool.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemSkeletonSchool::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource = gameObject().getComponent<plat::AudioSource>();
    sounds = schoolSoundsOf(loc);
    enableInteraction(true);
    if (ItemDefClick* s = skull.get()) {
        s->gameObject().setActive(false);
    }
    if (auto* sk = skAnim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) {
            if (e.animationName() == gestureAnimName && skAnim) {
                skAnim->setAnimation(0, IDLE_HEAD, false);
            }
        });
    }
}

void ItemSkeletonSchool::clicked() {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, gestureAnimName, false);
    }
    if (sounds) {
        SoundManager::shared().PlaySound(audioSource.get(), sounds->skeletonSound, false, 0.0f);
    }
}

void ItemSkeletonSchool::activateItemFunctionality() {
    // Off first: a further click would play the gesture, and its reaction would bring back the
    // clip with the head.
    enableInteraction(false);
    if (ItemDefClick* s = skull.get()) {
        s->gameObject().setActive(true);
    }
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE_NO_HEAD, false);
    }
}

} // namespace game
