#include "locations/part1/policeroom/ItemLastPolice.h"

#include "core/sound/SoundManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "services/AnalyticsHelper.h"

namespace game {

void ItemLastPolice::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        if (completeToken_) {
            sk->onComplete.remove(completeToken_);
        }
        plat::Handle<ItemLastPolice> self(this);
        completeToken_ = sk->onComplete.add([self](plat::TrackEntry& entry) {
            ItemLastPolice* goal = self.get();
            if (!goal || entry.animationName() != OPEN_FULL) {
                return;
            }
            if (plat::SkeletonAnimation* s = goal->skAnim.get()) {
                s->setAnimation(0, IDLE_AFTER, false);
                s->onComplete.remove(goal->completeToken_);
            }
            goal->completeToken_ = 0;
            goal->lastActionCompletedCallback.invoke(true);
            AnalyticsHelper::logTutClueFound();
        });
        sk->setAnimation(0, IDLE_BEFORE, false);
    }
    enableInteraction(false);
}

void ItemLastPolice::activate() {
    if (skAnim) {
        skAnim->setAnimation(0, OPEN_PART, true);
    }
    SoundManager::shared().PlaySound(audioSource_.get(), paperFlapping, true, 0.0f);
    enableInteraction(true);
}

void ItemLastPolice::touchDown() {
    ItemLastElementToFind::touchDown();
    enableInteraction(false);
    if (audioSource_) {
        audioSource_->stop();
    }
    if (skAnim) {
        skAnim->setAnimation(0, OPEN_FULL, false);
    }
}

} // namespace game
