/*
 * Turns a flat sign over by shrinking its x scale to zero and growing it back mirrored, and brings
 * in the hot dog halfway.
 */
#include "locations/prequel/arcade/HotDogControl.h"

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void HotDogControl::OnSignSwiped() {
    plat::GameObject* s = sign.get();
    if (!s) {
        return;
    }
    // Read before the tween, because the scale is 0 at the halfway point: from 1 the sign goes 1,
    // 0, -1, in two steps of 0.25 s.
    const float x = s->transform().localScale().x;
    plat::Handle<HotDogControl> self(this);
    plat::Handle<plat::GameObject> ref(s);
    engine().tweens().scaleX(*s, 0.0f, 0.25f).setEase(plat::Ease::Linear).onComplete([self, ref, x] {
        if (!self || !ref) {
            return;
        }
        if (ItemDefClick* h = self->hotDog.get()) {
            h->gameObject().setActive(true);
        }
        self->engine().tweens().scaleX(*ref, -x, 0.25f).setEase(plat::Ease::Linear).onComplete([self] {
            if (self && self->hotDog) {
                self->hotDog->enableInteraction(true);
            }
        });
    });
}

} // namespace game
