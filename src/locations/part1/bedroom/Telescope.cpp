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
    // The star shown once: a second turn must not bring back a star already found and flown to
    // the bar.
    clips_.once(*sk, TURN_ANIM, [this] {
        if (ItemDefClick* star = starItemDef.get(); star && !isStarShown_) {
            isStarShown_ = true;
            startRoutine(star->showCoin(SHOW_STAR_DELAY));
        }
    });
}

} // namespace game
