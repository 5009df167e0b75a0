/*
 * Runs the mole's appearance from one switch action. onStarted sets up the lit scene with a
 * pulsing indicator and an inactive mole; lightGetOff flips the switch and starts the flicker
 * passes, the last of which starts the digging clip. The handler registered in onStarted then
 * makes the mole clickable, so onStarted has to come first.
 */
#include "locations/part2/bunker/MoleControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kIndicatorAlpha = 0.3f;
constexpr float kIndicatorFade = 0.3f;

void setActive(const plat::Handle<plat::GameObject>& g, bool on) {
    if (g) {
        g->setActive(on);
    }
}
} // namespace

void MoleControl::onStarted() {
    plat::SkeletonAnimation* sk = moleAnim.get();
    if (sk) {
        sk->setAnimation(0, GROUND_IDLE, false);
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) {
            if (e.animationName() != MOLE_DIG || !moleAnim) {
                return;
            }
            moleAnim->setAnimation(0, MOLE_IDLE, false);
            if (ItemDefClick* m = mole.get()) {
                m->gameObject().setActive(true);
                if (auto* sr = m->gameObject().getComponent<plat::SpriteRenderer>()) {
                    sr->setEnabled(false); // the skeleton shows the mole
                }
            }
        });
    }
    if (ItemDefClick* m = mole.get()) {
        m->gameObject().setActive(false);
    }
    setActive(switcherOn, true);
    setActive(switcherOff, false);
    if (plat::SpriteRenderer* g = indicatorGreen.get()) {
        // This pulse loops without end, so the tween is kept for lightGetOff to kill.
        indicatorFade_ = fade(*g, kIndicatorAlpha, kIndicatorFade).setLoops(-1, plat::LoopType::Yoyo);
    }
}

void MoleControl::lightGetOff() {
    indicatorFade_.kill();
    setActive(switcherOn, false);
    setActive(switcherOff, true);
    SoundManager::PlaySound(lightOffSound, 1.0f);
    flicker(0);
}

void MoleControl::flicker(int pass) {
    plat::Handle<MoleControl> self(this);
    const glm::vec3 s = transform().localScale();
    // Scaling the object to the size it already has changes nothing on screen; the tween serves as
    // a 0.13 s timer between toggles.
    engine().tweens().scale(gameObject(), s, FLICKER).onComplete([self, pass] {
        MoleControl* c = self.get();
        if (!c) {
            return;
        }
        for (auto& l : c->lights) {
            if (l) {
                l->setActive(!l->activeSelf());
            }
        }
        // Passes 0, 1 and 2 toggle at about 0.13, 0.26 and 0.39 s, so a light that began on goes
        // off, on, off, and the mole digs after the third toggle.
        if (pass + 1 < FLICKERS) {
            c->flicker(pass + 1);
            return;
        }
        if (c->moleAnim) {
            c->moleAnim->setAnimation(0, MOLE_DIG, false);
        }
        // An odd number of toggles would leave a light that began off switched on, so darkness is
        // forced here.
        for (auto& l : c->lights) {
            setActive(l, false);
        }
    });
}

void MoleControl::moleCollected() {
    if (plat::SkeletonAnimation* sk = moleAnim.get()) {
        sk->setAnimation(0, GROUND_IDLE, false);
    }
}

} // namespace game
