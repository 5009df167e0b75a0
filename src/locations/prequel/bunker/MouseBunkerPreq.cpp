/*
 * Two tweens drive the mouse: one endless back-and-forth move, and a scale tween renewed for each
 * leg. Initialize starts them through run() while shouldMove_ holds, and legEnded() is called at
 * both ends of the path. Until isFirstClick_ falls, the touch handlers keep input from the base
 * drag class; touchUp() then re-initializes the item at its resting place and opens the way to
 * normal dragging.
 */
#include "locations/prequel/bunker/MouseBunkerPreq.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void MouseBunkerPreq::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    if (shouldMove_) {
        run();
    }
    isFirstClick_ = true;
}

void MouseBunkerPreq::run() {
    const glm::vec2 s = originScale();
    transform().setLocalPosition(originLocPos());
    transform().setLocalScale({s.x, s.y, 0.0f});
    if (plat::SkeletonAnimation* a = anim.get()) {
        a->setAnimation(0, RUN, true);
    }
    auto& tw = engine().tweens();
    tw.killTweensOf(gameObject());
    // The move goes by speed but the scale by duration, so the leg's time is worked out to make
    // them end together: 6 units at speed 2 take 3 seconds. A speed of zero or less gives 0
    // instead of a division by zero.
    legTime_ = speed > 0.0f ? glm::distance(glm::vec2(transform().localPosition()), leftPos) / speed : 0.0f;
    toLeft_ = true;
    scaleTween_ = tw.scale(gameObject(), leftScale, legTime_).setEase(plat::Ease::Linear);
    plat::Handle<MouseBunkerPreq> self(this);
    tw.moveLocal(gameObject(), glm::vec3(leftPos, 0.0f), speed)
        .setSpeedBased(true)
        .setEase(plat::Ease::Linear)
        .setLoops(-1, plat::LoopType::Yoyo)
        .onStepComplete([self] {
            if (self) {
                self->legEnded();
            }
        });
}

void MouseBunkerPreq::legEnded() {
    // Just the scale tween is killed here; killTweensOf would also end the looping move that calls
    // this method.
    scaleTween_.kill();
    const bool wasLeft = toLeft_;
    toLeft_ = !toLeft_;
    const glm::vec2 s = originScale();
    auto& tw = engine().tweens();
    if (wasLeft) {
        // At the far end: it turns round.
        transform().setLocalScale({-leftScale, leftScale, 0.0f});
        scaleTween_ =
            tw.scale(gameObject(), glm::vec3(-s.x, s.y, 0.0f), legTime_).setEase(plat::Ease::Linear);
    } else {
        transform().setLocalScale({s.x, s.y, 0.0f});
        scaleTween_ = tw.scale(gameObject(), leftScale, legTime_).setEase(plat::Ease::Linear);
    }
}

void MouseBunkerPreq::touchDown() {
    if (!isFirstClick_) {
        ItemDefDrag_2::touchDown();
        return;
    }
    if (plat::SkeletonAnimation* a = anim.get()) {
        a->setAnimation(0, SCARED, true);
    }
    engine().tweens().killTweensOf(gameObject());
    SoundManager::shared().PlaySound(gameObject().getComponent<plat::AudioSource>(), mouseClickedSound, false,
                                     0.0f);
}

void MouseBunkerPreq::dragged(glm::vec3 mouseWorldPos) {
    if (!isFirstClick_) {
        ItemDefDrag_2::dragged(mouseWorldPos);
    }
}

void MouseBunkerPreq::touchUp(bool isDragged) {
    if (!isFirstClick_) {
        ItemDefDrag_2::touchUp(isDragged);
        return;
    }
    // Cleared first so that Initialize doesn't start the run again. Initialize also sets
    // isFirstClick_ back to true, which is why that flag is cleared after it.
    shouldMove_ = false;
    Initialize(location()); // caught: where it stopped is where a missed drop brings it back
    isFirstClick_ = false;
}

} // namespace game
