/*
 * Drives the dog through its skeleton clips: a handler starts a one-shot clip, and its completion
 * comes back through animEnded, which picks the next step by clip name. Clicks and the bone lead
 * back to the idle loop. The ball sets isBoneMoved_, which shuts out both of those handlers from
 * then on, and leads to the walk off the bed.
 */
#include "locations/part2/velmira_house/DogControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemInter.h"
#include "locations/kit/SceneRefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void DogControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    plat::SkeletonAnimation* sk = dogAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, IDLE_ANIM, true);
    plat::Handle<DogControl> self(this);
    // The listener holds a handle, so a completion that arrives after the component is gone does
    // nothing.
    sk->onComplete.add([self](plat::TrackEntry& e) {
        if (self) {
            self->animEnded(e);
        }
    });
    dogClicker_ = sk->gameObject().getComponent<ClickCatcher>();
}

void DogControl::enableClicker(bool enable) {
    if (ClickCatcher* c = dogClicker_.get()) {
        c->enableInteraction(enable);
    }
}

void DogControl::dogClicked() {
    if (isBoneMoved_) {
        return;
    }
    // Clicks stay off until animEnded sees the happy clip complete, so barks don't pile up.
    enableClicker(false);
    playClip(dogAnim, HAPPY_ANIM, false);
    if (!dogBarks.empty()) {
        SoundManager::shared().PlaySound(audioSource_.get(), dogBarks[barkCounter_], false, 0.0f);
        // Barks go round in order: with three clips the index runs 0, 1, 2, 0.
        barkCounter_ = (barkCounter_ + 1) % static_cast<int>(dogBarks.size());
    }
}

void DogControl::giveBoneToDog() {
    if (isBoneMoved_) {
        return;
    }
    playClip(dogAnim, ANGRY_ANIM, false);
    SoundManager::PlaySound(dogAngrySound, 1.0f);
}

void DogControl::ballMoved() {
    isBoneMoved_ = true;
    if (plat::SkeletonAnimation* sk = dogAnim.get()) {
        sk->clearTracks();
        sk->setAnimation(0, CUTE_ANIM, false);
    }
    enableClicker(false);
    SoundManager::PlaySound(dogHappySound, 1.0f);
}

void DogControl::animEnded(const plat::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == CUTE_ANIM) {
        walkAway();
    } else if (name == HAPPY_ANIM) {
        enableClicker(true);
        playClip(dogAnim, IDLE_ANIM, true);
    } else if (name == ANGRY_ANIM || name == WALK_ANIM) {
        // The walk clip is started looping, but its first reported completion puts the idle loop
        // in its place; the move is a separate tween and goes on.
        playClip(dogAnim, IDLE_ANIM, true);
    }
}

void DogControl::walkAway() {
    plat::SkeletonAnimation* sk = dogAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, WALK_ANIM, true);
    plat::GameObject& dog = sk->gameObject();
    plat::Handle<DogControl> self(this);
    // Two legs: a 0.4 s delay and 1 s to the lower point, then 1 s along x, about 2.4 s in all.
    // The bed is enabled after the first leg, the dog's catcher after the second.
    engine()
        .tweens()
        .moveLocal(dog, {dogX1, dogDownY, 0.0f}, WALK_DUR)
        .setEase(plat::Ease::Linear)
        .setDelay(WALK_DELAY)
        .onComplete([self] {
            DogControl* d = self.get();
            plat::SkeletonAnimation* s = d ? d->dogAnim.get() : nullptr;
            if (!s) {
                return;
            }
            if (ItemInter* b = d->bed.get()) {
                b->enableInteraction(true);
            }
            d->engine()
                .tweens()
                .moveLocalX(s->gameObject(), d->dogX2, WALK_DUR)
                .setEase(plat::Ease::Linear)
                .onComplete([self] {
                    if (self) {
                        self->enableClicker(true);
                    }
                });
        });
}

} // namespace game
