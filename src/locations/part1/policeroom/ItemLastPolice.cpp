/*
 * Takes the folder from idle to flapping in activate, and to fully open in touchDown. Completion
 * is reported when the OPEN_FULL clip ends, not at the touch, through the reaction set up in
 * Initialize. That reaction is registered only if skAnim is already set by then.
 */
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
        clips_.once(*sk, OPEN_FULL, [this] {
            if (skAnim) {
                skAnim->setAnimation(0, IDLE_AFTER, false);
            }
            lastActionCompletedCallback.invoke(true);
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
    // A further touch would restart OPEN_FULL and delay its end, so interaction goes off before
    // the clip starts.
    enableInteraction(false);
    if (audioSource_) {
        // The flapping sound was started as a loop and would otherwise play on over the opening.
        audioSource_->stop();
    }
    if (skAnim) {
        skAnim->setAnimation(0, OPEN_FULL, false);
    }
}

} // namespace game
