/*
 * Plays a looping idle and, on each click, one hop that returns to idle when it ends.
 */
#include "locations/code_items/school/CI_Skeleton.h"

namespace game {

void CI_Skeleton::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    plat::SkeletonAnimation* sk = skAnim.get();
    if (!sk) {
        return;
    }
    clips_.onEvery(*sk, [this](const plat::TrackEntry& e) {
        // Every clip end arrives here, so the idle loop's own ends must be filtered out.
        if (e.animationName() == HOP_HOP && skAnim) {
            skAnim->setAnimation(0, IDLE, true);
        }
    });
    sk->setAnimation(0, IDLE, true);
}

void CI_Skeleton::clicked() {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, HOP_HOP, false);
    }
}

} // namespace game
