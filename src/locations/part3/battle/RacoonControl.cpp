/*
 * Runs two routines that share the eyes: a blink loop that starts with the scene, and a single
 * walk out that stops the loop and takes the eyes over. Both event handlers set their own flag and
 * then go through one check, so whichever event comes second starts the walk.
 */
#include "locations/part3/battle/RacoonControl.h"

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

namespace game {

void RacoonControl::onStarted() {
    setShown(eyes, true);
    setShown(skAnim, false);
    setShown(racoonCollect, false);
    _blink = startRoutine(blinking());
}

plat::Routine RacoonControl::blinking() {
    plat::Random& random = engine().random();
    while (!(isFoodPlaced && isCageOpened)) {
        co_await plat::WaitForSeconds{random.range(MIN_PAUSE, MAX_PAUSE)};
        setShown(eyes, false);
        co_await plat::WaitForSeconds{EYES_OUT};
        setShown(eyes, true);
        if (random.value() > 0.5f) {
            co_await plat::WaitForSeconds{EYES_ON};
            setShown(eyes, false);
            co_await plat::WaitForSeconds{EYES_OUT};
            setShown(eyes, true);
        }
    }
    setShown(eyes, false);
}

void RacoonControl::OnFoodPlaced() {
    isFoodPlaced = true;
    tryComeOut();
}

void RacoonControl::OnCageOpened() {
    isCageOpened = true;
    tryComeOut();
}

void RacoonControl::tryComeOut() {
    if (!isFoodPlaced || !isCageOpened || _out) {
        return;
    }
    // Set before the routine starts, so a repeated event can't start a second walk.
    _out = true;
    startRoutine(comeOut());
}

plat::Routine RacoonControl::comeOut() {
    setShown(skAnim, true);
    // The loop may be waiting between closing and opening the eyes; left running, it could show
    // them again beside the racoon that is now visible.
    stopRoutine(_blink);
    setShown(eyes, false);
    co_await plat::WaitForSeconds{COME_OUT_PAUSE};
    plat::SkeletonAnimation* sk = skAnim.get();
    plat::GameObject* target = racoonTargetPos.get();
    if (sk && target) {
        playClip(skAnim, MOVE, true);
        auto& tweens = engine().tweens();
        // Scaling and moving both last 2 seconds, so waiting for the move alone covers the two.
        tweens.scale(sk->gameObject(), target->transform().localScale(), WALK_TIME);
        co_await tweens.move(sk->gameObject(), target->transform().position(), WALK_TIME);
    }
    playClip(skAnim, IDLE, true);
    setShown(racoonCollect, true);
}

} // namespace game
