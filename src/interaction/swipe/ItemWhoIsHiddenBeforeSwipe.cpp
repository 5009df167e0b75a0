/*
 * Gives a click item a hidden phase. Until a swipe in a listed direction arrives, clicks are
 * ignored; that swipe sets isShown, starts the move to destPosition if there is one, and plays a
 * sound. Afterwards swipes and clicks go to ItemDefClick.
 */
#include "interaction/swipe/ItemWhoIsHiddenBeforeSwipe.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

void ItemWhoIsHiddenBeforeSwipe::swiped(SwipeDirection dir) {
    if (isShown) {
        ItemDefClick::swiped(dir);
        return;
    }
    if (std::find(swipeDir.begin(), swipeDir.end(), dir) == swipeDir.end()) {
        return;
    }
    // Set as the move starts, not when it ends, so the item can already be clicked on its way out.
    isShown = true;
    if (plat::GameObject* dest = destPosition.get()) {
        engine().tweens().move(gameObject(), dest->transform().position(), moveDuration);
    }
    if (swipeSound) {
        SoundManager::PlaySound(swipeSound, 1.0f);
    } else {
        SoundManager& sm = SoundManager::shared();
        sm.playCommonSound(sm.soundsData().swiped);
    }
}

void ItemWhoIsHiddenBeforeSwipe::clicked() {
    if (!isShown) {
        return;
    }
    // The reveal move may still be running, so it is stopped before the click is handled.
    engine().tweens().killTweensOf(gameObject(), false);
    ItemDefClick::clicked();
}

} // namespace game
