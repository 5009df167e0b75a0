/*
 * Puts a tweened move between an accepted swipe and the item's completion. The base class checks
 * the direction and calls actionFinished, which is overridden here to play the sound, block
 * interaction and start the move. When the move ends, moveEnded either completes the item through
 * ItemInter or slides it back and lets it be swiped again.
 */
#include "interaction/swipe/ItemMovedAfterSwiped.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
// The slide back takes this share of dur: with dur at 1, it lasts 0.3.
constexpr float kMoveBackShare = 0.3f;
} // namespace

void ItemMovedAfterSwiped::Initialize(Location* loc) {
    ItemDefSwipe_2::Initialize(loc); // captures the origin's local position too
    // destPoint has only x and y, so the item keeps its own local z.
    destPos_ = {destPoint.x, destPoint.y, transform().localPosition().z};
    isSwipeSoundPlayed_ = false;
}

void ItemMovedAfterSwiped::swiped(SwipeDirection dir) {
    // Stored before the base call, which may start the move whose end passes this direction to the
    // condition.
    swipedDirection_ = dir;
    ItemDefSwipe_2::swiped(dir);
}

void ItemMovedAfterSwiped::playActionFinishedSound() {
    if (!isSwipeSoundPlayed_) {
        ItemDefSwipe_2::playActionFinishedSound();
    }
}

void ItemMovedAfterSwiped::actionFinished() {
    playActionFinishedSound();
    // From here until moveEnded finishes, further calls to playActionFinishedSound stay silent,
    // including any made during completion.
    isSwipeSoundPlayed_ = true;
    enableInteraction(false);
    OnStartMoving.invoke();
    plat::Handle<ItemMovedAfterSwiped> self(this);
    engine().tweens().moveLocal(gameObject(), destPos_, dur).setEase(ease).onComplete([self] {
        if (ItemMovedAfterSwiped* item = self.get()) {
            item->moveEnded();
        }
    });
}

void ItemMovedAfterSwiped::moveEnded() {
    // An empty condition counts as consent.
    if (!additionalConditionForCompletion.empty() &&
        !additionalConditionForCompletion.invoke(true, swipedDirection_)) {
        enableInteraction(true);
        engine().tweens().moveLocal(gameObject(), originLocPos(), kMoveBackShare * dur);
    } else {
        // Named explicitly, since the plain call would reach the override above and start the move
        // again.
        ItemInter::actionFinished();
    }
    isSwipeSoundPlayed_ = false;
}

} // namespace game
