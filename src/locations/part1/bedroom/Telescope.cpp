#include "locations/part1/bedroom/Telescope.h"

#include "platform/scene/GameObject.h"

namespace game {

void Telescope::Initialize(Location* loc) {
    ItemDefSwipe::Initialize(loc);
    skAnim = gameObject().getComponent<plat::SkeletonAnimation>();
    if (ItemDefClick* star = starItemDef.get()) {
        star->gameObject().setActive(false);
    }
}

void Telescope::swiped(SwipeDirection dir) {
    if ((dir != SwipeDirection::right && dir != SwipeDirection::left) || isPlaced()) {
        return;
    }
    ItemDefSwipe::swiped(dir);
    plat::SkeletonAnimation* sk = skAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, TURN_ANIM, false);
    // One handler, and the star shown once: a second turn must not bring back a star already
    // found and flown to the bar.
    if (isStarHandlerAdded_) {
        return;
    }
    isStarHandlerAdded_ = true;
    plat::Handle<Telescope> self(this);
    sk->onComplete.add([self](plat::TrackEntry& e) {
        Telescope* t = self.get();
        if (!t || e.animationName() != TURN_ANIM || t->isStarShown_) {
            return;
        }
        if (ItemDefClick* star = t->starItemDef.get()) {
            t->isStarShown_ = true;
            t->startRoutine(star->showCoin(SHOW_STAR_DELAY));
        }
    });
}

} // namespace game
