/*
 * Blows the balloon up: a pump click starts a routine that plays the sound, works the handle and
 * then raises onBalloonInflated.
 */
#include "locations/prequel/bunker/BalloonControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BalloonControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (ItemDefDrag_2* balloon = balloonDrag.get()) {
        plat::Handle<plat::GameObject> holder = pompHolder;
        balloon->additionalConditionForPlacing.add(
            [holder] { return holder && holder->activeInHierarchy(); });
    }
}

void BalloonControl::pompClicked() {
    startRoutine(pump());
}

plat::Routine BalloonControl::pump() {
    SoundManager::shared().PlaySound(audioSource_.get(), pumpSound, false, PUMP_SOUND_DELAY);
    plat::GameObject* holder = pompHolder.get();
    if (!holder) {
        co_return;
    }
    // Six yoyo legs of 0.2 s make three strokes in 1.2 s, and the even count brings the handle
    // back to where it began; the event waits for that.
    co_await engine()
        .tweens()
        .moveLocalY(*holder, pompHolderTopPos, STROKE_LEG)
        .setEase(plat::Ease::Linear)
        .setLoops(STROKE_LEGS, plat::LoopType::Yoyo);
    onBalloonInflated.invoke();
}

} // namespace game
