/*
 * Runs the wall clock as a set of endless tweens, started when the component starts and kept in
 * one list so that a single call can end them together. The tail and the eyes share one swing time
 * and so stay in step, while the hands turn at their own steady rates. A part with an empty handle
 * is left out and the others still run.
 */
#include "locations/part2/velmira_house/CatAnimated.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void CatAnimated::onStarted() {
    auto& tweens = engine().tweens();
    if (plat::GameObject* t = tail.get()) {
        t->transform().setEulerAngles({0.0f, 0.0f, TAIL_ANGLE});
        const plat::AudioClipRef tik = tikSound;
        const plat::AudioClipRef tak = takSound;
        plat::SequenceRef swing = tweens.sequence(*t);
        // One cycle goes from 30 to -30 degrees in 0.8 s, ticks, goes back in 0.8 s and tocks. It
        // ends on the angle set above, so the restart shows no jump.
        swing.append(tweens.rotate(*t, {0.0f, 0.0f, -TAIL_ANGLE}, SWING_DUR).setEase(plat::Ease::InOutSine))
            .appendCallback([tik] { SoundManager::PlaySound(tik, 1.0f); })
            .append(tweens.rotate(*t, {0.0f, 0.0f, TAIL_ANGLE}, SWING_DUR).setEase(plat::Ease::InOutSine))
            .appendCallback([tak] { SoundManager::PlaySound(tak, 1.0f); });
        swing.setLoops(-1);
        tweens_.push_back(swing);
    }
    rollEye(eye1.get(), eye_1_start, eye_1_end);
    rollEye(eye2.get(), eye_2_start, eye_2_end);
    turnHand(arrowMin.get(), MINUTE_ROUND);
    turnHand(arrowHour.get(), HOUR_ROUND);
}

void CatAnimated::rollEye(plat::GameObject* eye, float start, float end) {
    if (!eye) {
        return;
    }
    const glm::vec3 p = eye->transform().localPosition();
    eye->transform().setLocalPosition({start, p.y, 0.0f});
    tweens_.push_back(engine()
                          .tweens()
                          .moveLocalX(*eye, end, SWING_DUR)
                          .setEase(plat::Ease::InOutSine)
                          .setLoops(-1, plat::LoopType::Yoyo));
}

void CatAnimated::turnHand(plat::GameObject* hand, float round) {
    if (!hand) {
        return;
    }
    hand->transform().setEulerAngles({0.0f, 0.0f, 0.0f});
    // The turn is relative and allowed past 360, since -360 taken as a plain target angle equals
    // 0. Linear ease hides the seam between rounds.
    tweens_.push_back(engine()
                          .tweens()
                          .rotateLocal(*hand, {0.0f, 0.0f, -360.0f}, round, plat::RotateMode::Beyond360)
                          .setRelative()
                          .setEase(plat::Ease::Linear)
                          .setLoops(-1));
}

void CatAnimated::stopClock() {
    // Loops of -1 never finish by themselves, so they are killed here.
    for (plat::TweenRef& t : tweens_) {
        t.kill();
    }
    tweens_.clear();
}

void CatAnimated::onDestroyed() {
    stopClock();
}

} // namespace game
