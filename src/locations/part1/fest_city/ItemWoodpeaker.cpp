/*
 * Counts finished digs to decide when the worm appears. doubleClicked starts the looping dig clip
 * and adds a subscription; each completed loop reaches animEnded, which at the right count changes
 * the clip, shows the worm and ends interaction. The worm calls wormPulledOut once it has been
 * collected.
 */
#include "locations/part1/fest_city/ItemWoodpeaker.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/fest_city/ItemWormInWood.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemWoodpeaker::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (ItemWormInWood* w = worm.get()) {
        w->gameObject().setActive(false);
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE, true);
    }
}

void ItemWoodpeaker::doubleClicked() {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, DIG, true);
    }
    subscribe();
    SoundManager::shared().PlaySound(audioSource_.get(), woodKnockSound, false, 0.0f);
}

void ItemWoodpeaker::subscribe() {
    plat::SkeletonAnimation* sk = skAnim.get();
    if (!sk) {
        return;
    }
    // Just one real listener is attached, on the first double click; later ones only raise the
    // count, which animEnded plays out in its loop.
    if (subscriptions_++ == 0) {
        plat::Handle<ItemWoodpeaker> self(this);
        token_ = sk->onComplete.add([self](plat::TrackEntry& e) {
            if (ItemWoodpeaker* bird = self.get()) {
                bird->animEnded(e);
            }
        });
        subscribedTo_ = sk;
    }
}

void ItemWoodpeaker::unsubscribe() {
    if (subscriptions_ > 0 && --subscriptions_ == 0) {
        if (plat::SkeletonAnimation* sk = subscribedTo_.get()) {
            sk->onComplete.remove(token_);
        }
        subscribedTo_ = {};
    }
}

void ItemWoodpeaker::animEnded(plat::TrackEntry& entry) {
    if (entry.animationName() != DIG) {
        return;
    }
    // One double click counts 0, 1, 2 over three digs, and the third shows the worm. Two double
    // clicks count twice per dig: the first dig takes the counter to 2, so the second shows it.
    for (int n = subscriptions_; n > 0; --n) {
        if (digLoopCounter == WORM_AT_DIG) {
            unsubscribe();
            if (plat::SkeletonAnimation* sk = skAnim.get()) {
                sk->setAnimation(0, WORM_OUT, true);
            }
            if (ItemWormInWood* w = worm.get()) {
                w->gameObject().setActive(true);
            }
            // No further double click can bring the dig clip back over the worm.
            enableInteraction(false);
        }
        ++digLoopCounter;
    }
}

void ItemWoodpeaker::wormPulledOut() {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, NO_WORM, true);
    }
}

// Removes the real listener whatever the count is; subscribedTo_ is empty if none is attached.
void ItemWoodpeaker::onDestroyed() {
    if (plat::SkeletonAnimation* sk = subscribedTo_.get()) {
        sk->onComplete.remove(token_);
    }
    ItemInter::onDestroyed();
}

} // namespace game
