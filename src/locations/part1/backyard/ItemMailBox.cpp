/*
 * When the swipe is finished, locks the box and unlocks the letter, which moves and scales to its
 * target over the same kLetterOut, already touchable on the way.
 */
#include "locations/part1/backyard/ItemMailBox.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemMailBox::actionFinished() {
    ItemDefSwipe::actionFinished();
    enableInteraction(false);
    if (ItemInter* l = letter.get()) {
        l->enableInteraction(true);
        auto& tweens = engine().tweens();
        tweens.moveLocal(l->gameObject(), {destPos, 0.0f}, kLetterOut);
        tweens.scale(l->gameObject(), letterDestScale, kLetterOut);
    }
}

} // namespace game
