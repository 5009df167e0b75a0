/*
 * Keeps one flag for the burner, and the drags of both the pot and the kettle must find it set
 * before they can be placed. Placing either one clears the flag; lifting the pot or collecting the
 * boiled kettle sets it again. Between its placing and its collecting the kettle has one more
 * step, since its findable stays locked until the boiling clip has ended.
 */
#include "locations/part2/velmira_house/KettleControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/velmira_house/ItemPot.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"

namespace game {

void KettleControl::onStarted() {
    isPodFree_ = true;
    setShown(kettleAnim, false);
    // The callbacks test this handle first, so one that fires after the component is gone does
    // nothing, and the placing condition then says no.
    plat::Handle<KettleControl> self(this);
    const auto free = [self] { return self && self->isPodFree_; };
    if (ItemPot* pot = potDrag.get()) {
        pot->additionalConditionForPlacing.add(free);
        pot->OnPotIsFree.add([self] {
            if (self) {
                self->potGetsFree();
            }
        });
    }
    if (ItemDefDrag_2* kettle = kettleDrag.get()) {
        kettle->additionalConditionForPlacing.add(free);
    }
    if (plat::SkeletonAnimation* sk = kettleAnim.get()) {
        sk->onComplete.add([self](plat::TrackEntry& e) {
            if (self) {
                self->kettleAnimEnded(e);
            }
        });
    }
}

void KettleControl::potPlaced() {
    isPodFree_ = false;
    SoundManager::shared().PlaySound(potAudioSource.get(), potSound, true, 0.0f);
}

void KettleControl::potGetsFree() {
    isPodFree_ = true;
    if (plat::AudioSource* a = potAudioSource.get()) {
        a->stop();
    }
}

void KettleControl::kettleMoved() {
    setShown(kettleAnim, true);
    playClip(kettleAnim, BOILING, false);
    SoundManager::shared().PlaySound(kettleAudioSource.get(), kettleSound, false, 0.0f);
    isPodFree_ = false;
}

void KettleControl::kettleAnimEnded(const plat::TrackEntry& entry) {
    // The end of another clip must not unlock the kettle.
    if (entry.animationName() != BOILING) {
        return;
    }
    if (ItemDefClick* k = kettleFindable.get()) {
        k->enableInteraction(true);
    }
}

void KettleControl::kettleCollected() {
    setShown(kettleAnim, false);
    setSpriteShown(kettleFindable, true);
    isPodFree_ = true;
    if (plat::AudioSource* a = kettleAudioSource.get()) {
        a->stop();
    }
}

} // namespace game
