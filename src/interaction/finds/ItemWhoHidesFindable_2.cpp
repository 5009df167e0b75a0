/*
 * Matches a swipe against a list of directions and sends the cover to the place listed for it,
 * after which the item is finished.
 */
#include "interaction/finds/ItemWhoHidesFindable_2.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemWhoHidesFindable_2::swiped(SwipeDirection dir) {
    for (const SwipeData& sd : data) {
        if (sd.swipeDir == dir) {
            const SwipeData chosen = sd; // content may change data in the callbacks
            swipedToRightDir(chosen);
            actionFinished();
            // Leaving at once is required: if a callback changed data, the loop's iterator may no
            // longer be valid.
            return;
        }
    }
}

// Only moves the cover and swaps interaction; finishing is left to swiped, so a direct call does
// not finish the item.
void ItemWhoHidesFindable_2::swipedToRightDir(const SwipeData& sd) {
    plat::TweenManager& tweens = engine().tweens();
    tweens.moveLocal(gameObject(), {sd.destPos.x, sd.destPos.y, 0.0f}, duration).setEase(plat::Ease::Linear);
    tweens.rotate(gameObject(), sd.destRotation, duration).setEase(plat::Ease::Linear);
    if (ItemInter* hidden = hiddenItem.get()) {
        hidden->enableInteraction(true);
    }
    enableInteraction(false);
    SoundManager& sm = SoundManager::shared();
    sm.playCommonSound(sm.soundsData().swiped);
}

} // namespace game
