/*
 * Answers the title's double click by starting its tilt, ending its own touches and enabling the
 * crown at once, without waiting for the 0.7 s turn to finish.
 */
#include "locations/part2/laboratory/CrownControl.h"

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void CrownControl::titleDoubleCLicked() {
    if (plat::GameObject* t = title.get()) {
        engine().tweens().rotateLocal(*t, {0.0f, 0.0f, TILT}, TILT_DUR).setEase(plat::Ease::InCubic);
        if (auto* item = t->getComponent<ItemInter>()) {
            item->enableInteraction(false);
        }
    }
    if (ItemDefClick* c = crown.get()) {
        c->enableInteraction(true);
    }
}

} // namespace game
