/*
 * Loops one clip from the start, then plays a second clip once on the same track when the double
 * click finishes.
 */
#include "locations/code_items/forest/CI_Skunk.h"

namespace game {

void CI_Skunk::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (plat::SkeletonAnimation* sk = anim.get()) {
        sk->setAnimation(0, "animation", true);
    }
}

void CI_Skunk::actionFinished() {
    ItemDefDoubleClicked::actionFinished();
    if (plat::SkeletonAnimation* sk = anim.get()) {
        sk->setAnimation(0, "animation2", false);
    }
}

} // namespace game
