/*
 * Links the globe's shake events to its lift, swing and snow, and swaps it for the findable at the
 * end. The item's finished action only plays the sound and sets a flag; what follows is decided
 * when the shaking stops. With the flag clear the globe goes back to its resting pose, with it set
 * the findable replaces it after a short delay.
 */
#include "locations/new_year/living_room/SnowGlobControl.h"

#include "core/run/Findable.h"
#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefShake.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void SnowGlobControl::onStarted() {
    ItemDefShake* globe = _globe.get();
    if (!globe) {
        return;
    }
    // The resting pose is read before any shake handler is attached; a stop that comes too early
    // restores it.
    _originLocPos = globe->transform().localPosition();
    _originLocEuler = globe->transform().localEulerAngles();
    plat::Handle<SnowGlobControl> self(this);
    globe->actionFinishedCallback.add([self] {
        if (self) {
            SoundManager::PlaySound(self->_snowGlobe, 1.0f);
            self->_actionFinished = true;
        }
    });
    globe->OnShakeStarted.add([self] {
        if (self) {
            self->shakeStarted();
        }
    });
    globe->OnShakeStopped.add([self] {
        if (self) {
            self->shakeStopped();
        }
    });
}

void SnowGlobControl::shakeStarted() {
    ItemDefShake* globe = _globe.get();
    if (!globe || _actionFinished) {
        return;
    }
    plat::GameObject& go = globe->gameObject();
    // Counted from the saved position, so repeated shakes don't lift the globe higher each time.
    go.transform().setLocalPosition(_originLocPos + glm::vec3(0.0f, LIFT, 0.0f));
    if (plat::ParticleSystem* snow = _snowParticle.get()) {
        snow->gameObject().setActive(true);
        snow->play();
    }
    auto& tweens = engine().tweens();
    tweens.killTweensOf(go);
    plat::Handle<plat::GameObject> ref(&go);
    _globeTween = tweens.rotateLocal(go, {0.0f, 0.0f, TILT}, 0.1f);
    _globeTween.setEase(plat::Ease::Linear);
    _globeTween.onComplete([ref] {
        if (!ref) {
            return;
        }
        // For a globe resting at 0 degrees the speed stays even: 20 degrees in 0.1 s, then 40 in
        // 0.2 s, both 200 a second. The loop has no end of its own.
        ref->engine()
            .tweens()
            .rotateLocal(*ref, {0.0f, 0.0f, -TILT}, 0.2f)
            .setEase(plat::Ease::Linear)
            .setLoops(-1, plat::LoopType::Yoyo);
    });
}

void SnowGlobControl::shakeStopped() {
    ItemDefShake* globe = _globe.get();
    if (!globe) {
        return;
    }
    if (!_actionFinished) {
        if (plat::ParticleSystem* snow = _snowParticle.get()) {
            snow->stop(true);
            snow->gameObject().setActive(false);
        }
        // The endless swing has to be killed before the angles are reset, or it would turn the
        // globe again.
        engine().tweens().killTweensOf(globe->gameObject());
        globe->transform().setLocalPosition(_originLocPos);
        globe->transform().setLocalEulerAngles(_originLocEuler);
        return;
    }
    plat::Handle<SnowGlobControl> self(this);
    engine().tweens().delayedCall(*this, REVEAL_DELAY, [self] {
        if (!self) {
            return;
        }
        if (Findable* found = self->FF_Globe.get()) {
            found->gameObject().setActive(true);
        }
        if (ItemDefShake* g = self->_globe.get()) {
            g->gameObject().setActive(false);
        }
    });
}

} // namespace game
