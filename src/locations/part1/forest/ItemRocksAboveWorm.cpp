/*
 * Slides the rock sideways for one second; other swipes are ignored.
 */
#include "locations/part1/forest/ItemRocksAboveWorm.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemRocksAboveWorm::swiped(SwipeDirection dir) {
    if (dir != SwipeDirection::left && dir != SwipeDirection::right) {
        return;
    }
    engine().tweens().moveLocalX(gameObject(), dir == SwipeDirection::right ? rightPosX : leftPosX, 1.0f);
    enableInteraction(false);
    // Reports completion as the slide starts, without waiting for it to end.
    actionFinished();
}

} // namespace game
