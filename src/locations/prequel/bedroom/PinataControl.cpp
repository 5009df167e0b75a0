/*
 * Two tweened moves: batSwiped slides the bat out and unlocks its drag on arrival, and
 * dropConfetti sends each piece to the marker with the same index.
 */
#include "locations/prequel/bedroom/PinataControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void PinataControl::batSwiped() {
    ItemDefDrag_2* b = bat.get();
    if (!b) {
        return;
    }
    plat::Handle<ItemDefDrag_2> ref(b);
    // The target is 2D, so the bat keeps its own z.
    const float z = b->transform().localPosition().z;
    engine().tweens().moveLocal(b->gameObject(), glm::vec3(batSwipedTarget, z), 1.0f).onComplete([ref] {
        if (ref) {
            ref->enableInteraction(true);
        }
    });
}

void PinataControl::dropConfetti() {
    auto& tw = engine().tweens();
    // The shorter list sets the limit, and a pair with either side gone is skipped.
    for (std::size_t i = 0; i < confetti.size() && i < confettiTargetPos.size(); ++i) {
        plat::GameObject* c = confetti[i].get();
        plat::GameObject* t = confettiTargetPos[i].get();
        if (!c || !t) {
            continue;
        }
        c->setActive(true);
        // The marker's local values are used as they are, so piece and marker need matching parent
        // spaces to coincide.
        tw.moveLocal(*c, t->transform().localPosition(), 0.7f).setEase(plat::Ease::InQuad);
        tw.rotateLocal(*c, t->transform().localEulerAngles(), 0.7f).setEase(plat::Ease::Linear);
    }
}

} // namespace game
