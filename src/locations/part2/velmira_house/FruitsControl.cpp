/*
 * Counts placed fruits until the vase can be taken, and makes the apple available once the curtain
 * has shrunk aside.
 */
#include "locations/part2/velmira_house/FruitsControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void FruitsControl::onStarted() {
    setShown(vaseContainer, true);
    setShown(vaseFindable, false);
}

void FruitsControl::fruitPlaced() {
    // Only the call that brings the count to exactly 3 passes; a fourth would not repeat the step.
    if (++fruitsCount_ != FRUITS) {
        return;
    }
    setShown(vaseFindable, true);
    // The vase to collect comes up without its sprite while vaseContainer stays shown;
    // vaseCollected swaps the two.
    setSpriteShown(vaseFindable, false);
}

void FruitsControl::vaseCollected() {
    setShown(vaseContainer, false);
    setSpriteShown(vaseFindable, true);
}

void FruitsControl::curtainSwiped() {
    plat::GameObject* c = curtain.get();
    if (!c) {
        return;
    }
    plat::Handle<FruitsControl> self(this);
    // A scale of 1.0 narrows to 0.45 before the apple is enabled.
    engine()
        .tweens()
        .scaleX(*c, c->transform().localScale().x * CURTAIN_SHRINK, CURTAIN_DUR)
        .onComplete([self] {
            if (ItemDefDrag_2* a = self ? self->apple.get() : nullptr) {
                a->enableInteraction(true);
            }
        });
}

} // namespace game
