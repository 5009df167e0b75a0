/*
 * Keeps a creature idling between clicks: start plays the idle clip and registers the reaction
 * that brings it back, while click only switches the clip and relies on that reaction.
 */
#include "locations/code_items/forest/IdleAfterClick.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/scene/Handle.h"

namespace game {

void IdleAfterClick::start(plat::SkeletonAnimation* sk, bool loopIdle) {
    if (!sk) {
        return;
    }
    sk->setAnimation(0, "idle", loopIdle);
    plat::Handle<plat::SkeletonAnimation> skeleton(sk);
    // Whatever loopIdle was, the idle that follows a click loops.
    clips_.onEvery(*sk, [skeleton](const plat::TrackEntry& e) {
        if (plat::SkeletonAnimation* s = skeleton.get(); s && e.animationName() == "click") {
            s->setAnimation(0, "idle", true);
        }
    });
}

void IdleAfterClick::click(plat::SkeletonAnimation* sk) {
    if (sk) {
        sk->setAnimation(0, "click", false);
    }
}

} // namespace game
