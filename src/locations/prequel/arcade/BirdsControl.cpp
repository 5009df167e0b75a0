/*
 * Runs the two birds through clip changes and one flight. Clicking the boy plays a short scene
 * that falls back to the idle clips, and placing the bread ends the clicking, sends the girl to
 * her target and then shows the hearts. The handles and clip reactions set up in onStarted() serve
 * both.
 */
#include "locations/prequel/arcade/BirdsControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BirdsControl::onStarted() {
    audio_ = gameObject().getComponent<plat::AudioSource>();
    if (plat::SkeletonAnimation* boy = boyAnim.get()) {
        boy->setAnimation(0, BOY_IDLE, true);
        boyClips_.onEvery(*boy, [this](const plat::TrackEntry& e) {
            // The name check matters because other clips on this skeleton are reported here too;
            // only the calling clip hands over to idle, so the heart idle is left alone.
            if (e.animationName() == BOY_CALLING && boyAnim) {
                boyAnim->setAnimation(0, BOY_IDLE, true);
            }
        });
    }
    if (plat::SkeletonAnimation* girl = girlAnim.get()) {
        girl->setAnimation(0, GIRL_IDLE, true);
        girlClips_.onEvery(*girl, [this](const plat::TrackEntry& e) {
            if (e.animationName() == GIRL_ANGRY && girlAnim) {
                girlAnim->setAnimation(0, GIRL_IDLE, true);
            }
        });
    }
    if (ItemInter* h = hearts.get()) {
        h->gameObject().setActive(false);
    }
}

void BirdsControl::boyClicked() {
    if (plat::SkeletonAnimation* boy = boyAnim.get()) {
        // Played once rather than looped; the reaction from onStarted() brings back the idle.
        boy->setAnimation(0, BOY_CALLING, false);
    }
    if (plat::SkeletonAnimation* girl = girlAnim.get()) {
        girl->setAnimation(0, GIRL_ANGRY, false);
    }
    SoundManager::shared().PlaySound(audio_.get(), birdSound, false, 0.0f);
}

void BirdsControl::heartsPlaced() {
    if (plat::SkeletonAnimation* boy = boyAnim.get()) {
        // A later click would replace the heart idle with the calling clip, so clicking is ended
        // first.
        if (ClickCatcher* c = boy->gameObject().getComponent<ClickCatcher>()) {
            c->enableInteraction(false);
        }
        boy->setAnimation(0, BOY_IDLE_HEART, true);
    }
    plat::SkeletonAnimation* girl = girlAnim.get();
    if (!girl) {
        return;
    }
    girl->setTimeScale(2.0f);
    girl->setAnimation(0, GIRL_FLY, true);
    // The flight lasts 1.5 s and the callback runs after it, so it holds a handle and checks it in
    // case this component has gone by then.
    plat::Handle<BirdsControl> self(this);
    engine()
        .tweens()
        .moveLocal(girl->gameObject(), glm::vec3(girlTargetPos, 0.0f), 1.5f)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (!self) {
                return;
            }
            if (ItemInter* h = self->hearts.get()) {
                h->gameObject().setActive(true);
            }
            if (plat::SkeletonAnimation* g = self->girlAnim.get()) {
                g->setAnimation(0, GIRL_IDLE, true);
            }
            SoundManager::shared().PlaySound(self->audio_.get(), self->birdSound, false, 0.0f);
        });
}

} // namespace game
