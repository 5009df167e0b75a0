/*
 * Finishes the item on a swipe in the one accepted direction, then slides and turns the cover away
 * and hands interaction over to the hidden item.
 */
#include "interaction/finds/ItemWhoHidesFindable.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemWhoHidesFindable::swiped(SwipeDirection dir) {
    if (dir == swipeDirection) {
        actionFinished();
    }
}

void ItemWhoHidesFindable::actionFinished() {
    ItemInter::actionFinished();
    plat::TweenManager& tweens = engine().tweens();
    tweens.moveLocal(gameObject(), {destPos.x, destPos.y, 0.0f}, 0.5f).setEase(plat::Ease::Linear);
    // The turn starts at 0.1 and lasts 0.8, so it ends at 0.9, 0.4 after the move.
    tweens.rotate(gameObject(), destPosRotation, 0.8f).setDelay(0.1f).setEase(plat::Ease::Linear);
    if (ItemInter* hidden = hiddenItemDef.get()) {
        // Takes effect at once, while the cover is still moving.
        hidden->enableInteraction(true);
    }
    enableInteraction(false);
}

} // namespace game
