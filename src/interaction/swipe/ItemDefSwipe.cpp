/*
 * Finishes the item when the swipe equals its one configured direction, ignores other swipes, and
 * uses the common swipe sound for the finish.
 */
#include "interaction/swipe/ItemDefSwipe.h"

#include "core/sound/SoundManager.h"

namespace game {

void ItemDefSwipe::swiped(SwipeDirection dir) {
    if (dir == swipeDirection) {
        actionFinished();
    }
}

void ItemDefSwipe::playActionFinishedSound() {
    SoundManager& sm = SoundManager::shared();
    sm.playCommonSound(sm.soundsData().swiped);
}

} // namespace game
