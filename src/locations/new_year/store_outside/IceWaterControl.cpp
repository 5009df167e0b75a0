/*
 * Plays a fixed sequence once the wrench is on the tap. onStarted records the resting scales and
 * angle and shrinks the water to nothing; OnWrenchPlaced starts the turning routine, which repeats
 * the wrench motion, grows the water back and finally makes it clickable. The recorded values must
 * be taken before anything is animated.
 */
#include "locations/new_year/store_outside/IceWaterControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void IceWaterControl::onStarted() {
    if (ItemDefClick* w = water.get()) {
        waterTr_ = &w->gameObject();
        const float x = w->transform().localScale().x;
        waterOriginScale_ = {x, x, 1.0f};
        w->transform().setLocalScale(glm::vec3(0.0f));
    }
    if (plat::GameObject* wrench = wrenchToMove.get()) {
        wrenchOriginScale_ = wrench->transform().localScale();
        wrenchOriginRotation_ = wrench->transform().localEulerAngles().z;
    }
}

void IceWaterControl::OnWrenchPlaced() {
    // turning_ is never cleared, so a second placement can't start another run.
    if (turning_) {
        return;
    }
    turning_ = true;
    startRoutine(turning());
}

plat::Routine IceWaterControl::turning() {
    plat::GameObject* wrench = wrenchToMove.get();
    plat::GameObject* pose = wrenchPos_2.get();
    // A 1 s clip gives 0.9 s per turn, 3.6 s for four; with no clip a turn takes 0.45 s.
    const float d = 0.9f * (wrenchMoveSound ? wrenchMoveSound->duration() : 0.5f);
    for (turns_ = 0; turns_ < TURNS;) {
        if (plat::AudioSource* s = turnSound_.get()) {
            s->stop();
        }
        turnSound_ = SoundManager::PlaySound(wrenchMoveSound, 1.0f);
        if (wrench && pose) {
            auto& tweens = engine().tweens();
            tweens.rotateLocal(*wrench, pose->transform().localEulerAngles(), d).setEase(plat::Ease::Linear);
            tweens.scale(*wrench, pose->transform().localScale(), d).setEase(plat::Ease::Linear);
        }
        co_await plat::WaitForSeconds{d};
        wrench = wrenchToMove.get();
        if (wrench) {
            // Tweens are killed before the pose is put back, or one still running could overwrite
            // it; each turn then starts from rest.
            engine().tweens().killTweensOf(*wrench);
            wrench->transform().setLocalScale(wrenchOriginScale_);
            wrench->transform().setLocalEulerAngles({0.0f, 0.0f, wrenchOriginRotation_});
        }
        ++turns_;
    }
    if (wrench) {
        wrench->setActive(false);
    }
    const plat::Handle<plat::AudioSource> running = SoundManager::PlaySound(waterSound, 1.0f);
    plat::GameObject* w = waterTr_.get();
    if (!w) {
        co_return;
    }
    co_await engine().tweens().scale(*w, waterOriginScale_, 0.4f);
    // The clip may have ended by itself, hence the handle check.
    if (plat::AudioSource* s = running.get()) {
        s->stop();
    }
    SoundManager::PlaySound(iceSound, 1.0f);
    if (ItemDefClick* item = water.get()) {
        item->enableInteraction(true);
    }
}

} // namespace game
