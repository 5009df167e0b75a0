/*
 * Rocks the wheel between 0 and 6 degrees after a click, with its interaction off until the
 * rocking completes.
 */
#include "locations/code_items/garage/CI_WheelGarage.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void CI_WheelGarage::clicked() {
    ItemInter::clicked();
    enableInteraction(false);
    auto& tweens = engine().tweens();
    // Clearing old tweens and the angle first makes each wobble start from zero, not from a
    // half-finished turn.
    tweens.killTweensOf(gameObject());
    transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    plat::Handle<CI_WheelGarage> self(this);
    tweens.rotate(gameObject(), {0.0f, 0.0f, 6.0f}, 0.2f)
        .setEase(plat::Ease::Linear)
        .setLoops(6, plat::LoopType::Yoyo)
        .onComplete([self] {
            if (self) {
                self->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
                self->enableInteraction(true);
            }
        });
}

} // namespace game
