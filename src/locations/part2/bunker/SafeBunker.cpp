/*
 * Flies the lock panel between its hidden and shown poses with a scale tween and a move tween of
 * equal length. Initialize has to run first, because it builds the scale vectors that both
 * directions use.
 */
#include "locations/part2/bunker/SafeBunker.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void SafeBunker::Initialize(Location* loc) {
    ItemSafeBase::Initialize(loc);
    scaleShownValue_ = {scaleShown, scaleShown, 1.0f};
    scaleHiddenValue_ = {scaleHidden, scaleHidden, 1.0f};
}

void SafeBunker::show(std::function<void()> completion) {
    gameObject().setActive(true);
    transform().setLocalPosition({posHidden, 0.0f});
    transform().setLocalScale(scaleHiddenValue_);
    auto& tweens = engine().tweens();
    // Tweens left from an unfinished show or hide are stopped first, or they would pull against
    // the new ones.
    tweens.killTweensOf(gameObject());
    tweens.scale(gameObject(), scaleShownValue_, DUR).onComplete([completion = std::move(completion)] {
        if (completion) {
            completion();
        }
    });
    tweens.moveLocal(gameObject(), {posShown, 0.0f}, DUR).setEase(plat::Ease::Linear);
}

void SafeBunker::hide(float delay, std::function<void()> completion) {
    transform().setLocalPosition({posShown, 0.0f});
    transform().setLocalScale(scaleShownValue_);
    auto& tweens = engine().tweens();
    tweens.killTweensOf(gameObject());
    plat::Handle<SafeBunker> self(this);
    tweens.scale(gameObject(), scaleHiddenValue_, DUR)
        .setDelay(delay)
        .onComplete([self, completion = std::move(completion)] {
            // The completion runs before the panel is switched off and might destroy it, so the
            // handle is tested again afterwards.
            if (completion) {
                completion();
            }
            if (self) {
                self->gameObject().setActive(false);
            }
        });
    tweens.moveLocal(gameObject(), {posHidden, 0.0f}, DUR).setEase(plat::Ease::Linear);
}

} // namespace game
