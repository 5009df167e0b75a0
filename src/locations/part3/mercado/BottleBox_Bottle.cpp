/*
 * Moves and turns the bottle at the same time and raises its sorting order at once, so the new
 * order holds during the whole flight.
 */
#include "locations/part3/mercado/BottleBox_Bottle.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BottleBox_Bottle::Swipe() {
    plat::GameObject* bottle = _bottle.get();
    if (!bottle) {
        return;
    }
    auto& tweens = bottle->engine().tweens();
    // Only the move reports completion. The callback keeps a plain this, so the struct must stay
    // at its address for those 0.3 seconds.
    tweens.moveLocal(*bottle, AfterSwipePosition, SWIPE_TIME).setEase(plat::Ease::Linear).onComplete([this] {
        OnSwipeComplete.invoke();
    });
    tweens.rotate(*bottle, AfterSwipeRotation, SWIPE_TIME).setEase(plat::Ease::Linear);
    if (auto* sr = bottle->getComponent<plat::SpriteRenderer>()) {
        sr->setSortingOrder(SWIPED_ORDER);
    }
}

} // namespace game
