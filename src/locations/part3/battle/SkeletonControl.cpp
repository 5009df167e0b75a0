/*
 * Takes the skeleton from its standing loop through laughing and falling to the fallen loop, in
 * one routine that the feather starts once. The bug stays hidden until the fall is over, so its
 * collection, which changes the fallen loop, comes last.
 */
#include "locations/part3/battle/SkeletonControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void SkeletonControl::onStarted() {
    playClip(skAnim, IDLE, true);
    setShown(bug, false);
    // A source assigned beforehand is kept; otherwise the one on this object is used.
    if (!audioSource) {
        audioSource = gameObject().getComponent<plat::AudioSource>();
    }
}

void SkeletonControl::OnFeatherPlaced() {
    if (_tickled) {
        return;
    }
    _tickled = true;
    startRoutine(tickle());
}

plat::Routine SkeletonControl::tickle() {
    auto& tweens = engine().tweens();
    if (plat::GameObject* f = feather.get()) {
        const float z = f->transform().localEulerAngles().z;
        plat::AudioClipRef sound = featherSound;
        // Ten passes of 0.2 seconds fill the 2 seconds of laughter, and an even number of yoyo
        // passes brings the feather back to its first angle.
        tweens.rotateLocal(*f, {0.0f, 0.0f, z + featherRotateDelta}, TICKLE_PASS)
            .setEase(plat::Ease::InOutSine)
            .setLoops(TICKLE_PASSES, plat::LoopType::Yoyo)
            .onStepComplete([sound] { SoundManager::PlaySound(sound, 1.0f); });
    }
    playClip(skAnim, LOUGH, true);
    SoundManager& sm = SoundManager::shared();
    sm.PlaySound(audioSource.get(), skeletonLaughing, true, 0.0f);
    co_await plat::WaitForSeconds{LAUGH_TIME};
    setShown(feather, false);
    plat::SkeletonAnimation* sk = skAnim.get();
    if (sk) {
        sk->setAnimation(0, FALL, false);
    }
    sm.PlaySound(audioSource.get(), skeletonBonesSound, false, BONES_DELAY);
    if (sk) {
        // The wait also ends when the skeleton or its current entry is gone or another clip has
        // replaced the fall, so the bug appears even if the animation is interrupted.
        co_await plat::WaitUntil{[this] {
            plat::SkeletonAnimation* s = skAnim.get();
            auto e = s ? s->current() : nullptr;
            return !e || e->animationName() != FALL || e->isComplete();
        }};
    }
    playClip(skAnim, IDLE_DOWN, true);
    setShown(bug, true);
}

void SkeletonControl::OnBugCollected() {
    playClip(skAnim, IDLE_DOWN_COLLECTED, true);
}

} // namespace game
