/*
 * Once the swipe is done, tweens the picture's local rotation to targetRot and ends its
 * interaction.
 */
#include "locations/part2/library/ItemPicLib.h"

#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemPicLib::actionFinished() {
    ItemDefSwipe_2::actionFinished();
    engine().tweens().rotateLocal(gameObject(), {0.0f, 0.0f, targetRot}, TURN_DUR);
    enableInteraction(false);
}

} // namespace game
