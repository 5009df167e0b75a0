/*
 * Opens the curtain on a downward swipe, ignoring other directions, and makes the cap behind it
 * clickable.
 */
#include "locations/part2/interrogation/ManCapControl.h"

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ManCapControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    setShown(curtain, true);
}

void ManCapControl::swiped(SwipeDirection dir) {
    if (dir != SwipeDirection::down) {
        return;
    }
    enableInteraction(false);
    if (ItemDefClick* c = cap.get()) {
        // The cap can be clicked as soon as the curtain starts to move, not when it arrives.
        c->enableInteraction(true);
    }
    if (plat::GameObject* c = curtain.get()) {
        // InBack pulls the curtain slightly the opposite way before it travels to curtainTopPos.
        engine().tweens().moveLocalY(*c, curtainTopPos, OPEN_DUR).setEase(plat::Ease::InBack, OPEN_OVERSHOOT);
    }
    actionFinished();
}

} // namespace game
