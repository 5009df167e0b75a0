/*
 * Once the swipe is done, tweens the chair to its local target and turns its interaction off at
 * once.
 */
#include "locations/part2/library/ItemLibChair.h"

#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemLibChair::actionFinished() {
    ItemDefSwipe_2::actionFinished();
    engine().tweens().moveLocal(gameObject(), {targetPos, 0.0f}, MOVE_DUR);
    enableInteraction(false);
}

} // namespace game
