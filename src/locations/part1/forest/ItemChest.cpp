/*
 * Steps the chest through its stages. The first activation digs it out, the end of that clip
 * offers the jump tap, the tap unlocks the key, and the second activation opens the lid on the
 * radio. Clip ends arrive through animEnd, and activationCount is what tells shovel from key.
 */
#include "locations/part1/forest/ItemChest.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/forest/ItemKeyOfChest.h"
#include "locations/part1/forest/ItemRadio.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemChest::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    activationCount = 0;
    if (ItemRadio* r = radio.get()) {
        r->gameObject().setActive(false);
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->gameObject().setActive(false);
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animEnd(e); });
    }
    if (plat::GameObject* c = chestJumpClick.get()) {
        c->setActive(false);
    }
    // The chest itself takes no input; it is driven by the dragged tools and the separate jump
    // target.
    enableInteraction(false);
}

void ItemChest::play(const plat::AudioClipRef& clip) {
    if (plat::AudioSource* a = audioSource_.get()) {
        SoundManager::shared().PlaySound(a, clip, false, 0.0f);
    }
}

void ItemChest::activateItemFunctionality() {
    plat::SkeletonAnimation* sk = skAnim.get();
    if (activationCount == 0 && sk) {
        sk->gameObject().setActive(true);
        sk->setAnimation(0, DIGG, false);
        startRoutine(playDigSound(sk->animationDuration(DIGG)));
    } else if (activationCount == 1 && sk) {
        sk->setAnimation(0, CHEST_OPEN, false);
        if (ItemRadio* r = radio.get()) {
            r->gameObject().setActive(true);
        }
        play(chestOpen);
    }
    ++activationCount;
}

plat::Routine ItemChest::playDigSound(float dur) {
    // Spreads three digs evenly over the first 70% of the clip: for 3 seconds, d is 0.7 and the
    // sounds come at 0.7, 1.4 and 2.1.
    const float d = 0.7f * dur / 3.0f;
    for (int i = 0; i < 3; ++i) {
        co_await plat::WaitForSeconds{d};
        play(digSound);
    }
}

void ItemChest::animEnd(const plat::TrackEntry& entry) {
    if (entry.animationName() == DIGG) {
        // The tap target appears only now, so the chest cannot jump before it is dug out.
        if (plat::GameObject* c = chestJumpClick.get()) {
            c->setActive(true);
        }
    } else if (entry.animationName() == CHEST_JUMP) {
        play(chestFallsSound);
    }
}

void ItemChest::jumpClick() {
    // Hidden at once, so one dig allows one jump.
    if (plat::GameObject* c = chestJumpClick.get()) {
        c->setActive(false);
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, CHEST_JUMP, false);
    }
    if (ItemKeyOfChest* k = key.get()) {
        k->activateKey();
    }
}

void ItemChest::radioFound() {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, CHEST_IDLE_NO_RADIO, false);
    }
}

} // namespace game
