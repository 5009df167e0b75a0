/*
 * Switches the couple's skeleton between four clips and ties the heart to them. Until activation,
 * a click plays the angry clip and its completion brings back the idle one. Activation ends that
 * cycle for good, starts the happy loop and shows the heart, whose own callback then leads to the
 * last clip.
 */
#include "locations/part1/fest_city/ItemSweetCouple.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemSweetCouple::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    plat::Handle<ItemSweetCouple> self(this);
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE, true);
        // Fires for the looping idle clip too; animEnded sorts out which clip has finished.
        completion_.set(sk, &plat::SkeletonAnimation::onComplete, [self](plat::TrackEntry& e) {
            if (ItemSweetCouple* c = self.get()) {
                c->animEnded(e);
            }
        });
    }
    if (ItemDefClick* h = heart.get()) {
        h->gameObject().setActive(false);
        h->actionFinishedCallback.add([self] {
            if (ItemSweetCouple* c = self.get()) {
                c->heartCollected();
            }
        });
    }
}

void ItemSweetCouple::clicked() {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        // Not looped, so that it ends and animEnded can go back to idle.
        sk->setAnimation(0, ANGRY, false);
    }
    SoundManager::shared().PlaySound(audioSource_.get(), angrySound, false, 0.0f);
}

void ItemSweetCouple::animEnded(plat::TrackEntry& entry) {
    if (entry.animationName() != ANGRY) {
        return;
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE, true);
    }
}

void ItemSweetCouple::activateItemFunctionality() {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, HAPPY_HEARTS, true);
    }
    if (ItemDefClick* h = heart.get()) {
        h->gameObject().setActive(true);
    }
    // Clicks must stop together with the subscription: an angry clip started after the reset would
    // have nothing to return it to idle.
    enableInteraction(false);
    completion_.reset();
    SoundManager::shared().PlaySound(audioSource_.get(), happySound, false, 0.0f);
}

// Runs from the heart's finished callback. The heart's own sprite is switched on as the couple
// change to the clip without hearts.
void ItemSweetCouple::heartCollected() {
    if (ItemDefClick* h = heart.get()) {
        if (plat::SpriteRenderer* sr = h->sr()) {
            sr->setEnabled(true);
        }
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, HAPPY_NO_HEARTS, true);
    }
}

} // namespace game
