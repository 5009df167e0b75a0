/*
 * Answers the greens being placed: the pestle strokes while the full greens fade out and the
 * fermented ones fade in. These run side by side, and the end of the fade-in shows the item to
 * take.
 */
#include "locations/part3/radad/PestleControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/items/ItemInter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void PestleControl::OnGreensPlacedInCup() {
    auto& tweens = engine().tweens();
    if (plat::GameObject* p = pestle.get()) {
        const float z = p->transform().localPosition().z;
        p->transform().setLocalPosition({startPos, z});
        // Eight strokes of 0.2 s last 1.6 s, the same as TURN. The even count brings the pestle
        // back to startPos.
        tweens.moveLocal(*p, {endPos, z}, STROKE)
            .setEase(plat::Ease::Linear)
            .setLoops(STROKES, plat::LoopType::Yoyo);
    }
    plat::SpriteRenderer* full = greensFull.get();
    plat::SpriteRenderer* turned = greensFermented.get();
    if (full) {
        full->setColor(full->color().withAlpha(1.0f));
        fade(*full, 0.0f, TURN);
    }
    plat::Handle<PestleControl> self(this);
    auto ready = [self] {
        if (PestleControl* c = self.get()) {
            if (ItemInter* f = c->pestleFindable.get()) {
                f->gameObject().setActive(true);
            }
        }
    };
    // With no fermented picture there is no fade to wait for, so the item shows at once.
    if (!turned) {
        ready();
        return;
    }
    turned->setColor(turned->color().withAlpha(0.0f));
    fade(*turned, 1.0f, TURN).onComplete(ready);
}

} // namespace game
