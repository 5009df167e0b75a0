/*
 * Lets the bird's animation decide what can be touched. A click or swipe only plays a sound and
 * starts a one-shot animation; three callbacks, added to the skeleton at start, lock the bird
 * while it moves, open and close the egg on named animation events, and go back to the idle loop
 * at the end.
 */
#include "locations/prequel/laboratory/EggControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonEvent.h"
#include "platform/anim/TrackEntry.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void EggControl::onStarted() {
    plat::SkeletonAnimation* anim = birdAnim.get();
    if (!anim) {
        return;
    }
    if (!bird) {
        bird = anim->gameObject().getComponent<ItemInter>();
    }
    audio_ = gameObject().getComponent<plat::AudioSource>();
    anim->setAnimation(0, IDLE, true);
    plat::Handle<EggControl> self(this);
    anim->onStart.add([self](plat::TrackEntry& e) {
        EggControl* c = self.get();
        // Idle is left out, or the loop started by the completion callback would lock the bird
        // again just after it was freed.
        if (c && e.animationName() != IDLE) {
            if (ItemInter* b = c->bird.get()) {
                b->enableInteraction(false);
            }
        }
    });
    anim->onComplete.add([self](plat::TrackEntry& e) {
        EggControl* c = self.get();
        // Idle's own completions are ignored; otherwise each one would set idle again.
        if (!c || e.animationName() == IDLE) {
            return;
        }
        if (ItemInter* b = c->bird.get()) {
            b->enableInteraction(true);
        }
        if (plat::SkeletonAnimation* a = c->birdAnim.get()) {
            a->setAnimation(0, IDLE, true);
        }
    });
    anim->onEvent.add([self](plat::TrackEntry&, const plat::SkeletonEvent& ev) {
        EggControl* c = self.get();
        ItemInter* e = c ? c->egg.get() : nullptr;
        if (!e) {
            return;
        }
        // These names are events inside an animation. JUMP serves both as this event and as the
        // animation that a swipe starts.
        if (ev.name == JUMP) {
            e->enableInteraction(true);
        } else if (ev.name == GET_OFF) {
            e->enableInteraction(false);
        }
    });
}

void EggControl::onBirdClicked() {
    SoundManager::shared().PlaySound(audio_.get(), birdClickSound, false, 0.0f);
    if (plat::SkeletonAnimation* a = birdAnim.get()) {
        a->setAnimation(0, FAKE, false);
    }
}

void EggControl::onBirdSwiped(SwipeDirection) {
    SoundManager::shared().PlaySound(audio_.get(), birdWingsSound, false, 0.0f);
    if (plat::SkeletonAnimation* a = birdAnim.get()) {
        a->setAnimation(0, JUMP, false);
    }
}

} // namespace game
