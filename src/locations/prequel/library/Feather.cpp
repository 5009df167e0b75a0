/*
 * Plays the feather's drop as a routine instead of finishing at once. actionFinished only starts
 * tickle(), which swaps the feather's own sprite for featherAnim, rocks it, and then runs the base
 * finish and wakes the girl.
 */
#include "locations/prequel/library/Feather.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void Feather::onStarted() {
    ItemDefDrag_2::onStarted();
    audio_ = gameObject().getComponent<plat::AudioSource>();
}

void Feather::actionFinished() {
    startRoutine(tickle());
}

plat::Routine Feather::tickle() {
    plat::GameObject* anim = featherAnim.get();
    if (anim) {
        anim->setActive(true);
    }
    if (plat::SpriteRenderer* sr = gameObject().getComponent<plat::SpriteRenderer>()) {
        sr->setEnabled(false);
    }
    enableInteraction(false);
    if (anim) {
        const glm::vec3 r = anim->transform().localEulerAngles();
        // Six yoyo legs of 0.3 s swing 30 degrees out and back three times, so after 1.8 s the
        // angle is the starting one.
        co_await engine()
            .tweens()
            .rotateLocal(*anim, r + glm::vec3(0.0f, 0.0f, 30.0f), 0.3f)
            .setEase(plat::Ease::Linear)
            .setLoops(6, plat::LoopType::Yoyo);
    }
    ItemDefDrag_2::actionFinished();
    SoundManager::shared().PlaySound(audio_.get(), girlSound, false, 0.0f);
    if (plat::SkeletonAnimation* g = girl.get()) {
        g->setAnimation(0, WAKE_UP, true);
    }
    if (plat::GameObject* a = featherAnim.get()) {
        a->setActive(false);
    }
    // Without a clip the wait is 0 s.
    co_await plat::WaitForSeconds{girlSound ? girlSound->duration() : 0.0f};
    gameObject().setActive(false);
}

} // namespace game
