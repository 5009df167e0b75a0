/*
 * Answers a click with a wobble of three chained turns, each shorter in reach than the one before.
 */
#include "interaction/items/ItemDecoyClick.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemDecoyClick::clicked() {
    plat::TweenManager& tweens = engine().tweens();
    plat::GameObject& go = gameObject();
    // The angle comes from the stored origin, not the current pose, so repeated clicks do not add
    // up.
    const float z0 = originLocRotationEuler().z;
    const float r = rotationShake;
    const float d = duration;
    // Stops a wobble still running, or two would turn the object at once.
    tweens.killTweensOf(go, false);
    // With z0 = 0, r = 10 and d = 1 it jumps to -5, then turns to 5 in 1 s, -3.5 in 0.65 s and 1.5
    // in 0.85 s.
    transform().setLocalEulerAngles({0.0f, 0.0f, z0 - r / 2.0f});
    plat::Handle<plat::GameObject> self(go);
    tweens.rotateLocal(go, {0.0f, 0.0f, z0 + r / 2.0f}, d)
        .setEase(plat::Ease::Linear)
        .onComplete([self, z0, r, d, &tweens] {
            plat::GameObject* g = self.get();
            if (!g) {
                return;
            }
            tweens.rotateLocal(*g, {0.0f, 0.0f, z0 - 0.35f * r}, 0.65f * d)
                .setEase(plat::Ease::Linear)
                .onComplete([self, z0, r, d, &tweens] {
                    if (plat::GameObject* g2 = self.get()) {
                        tweens.rotateLocal(*g2, {0.0f, 0.0f, z0 + 0.15f * r}, 0.85f * d)
                            .setEase(plat::Ease::Linear);
                    }
                });
        });
}

} // namespace game
