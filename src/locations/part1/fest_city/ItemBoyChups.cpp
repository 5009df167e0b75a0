/*
 * Switches one animation track between a looping idle, a one-shot answer to clicks that returns to
 * the idle through the completion event, and a final one-shot on activation.
 */
#include "locations/part1/fest_city/ItemBoyChups.h"

namespace game {

void ItemBoyChups::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, no_chups_idle, true);
        plat::Handle<ItemBoyChups> self(this);
        completion_.set(sk, &plat::SkeletonAnimation::onComplete, [self](plat::TrackEntry& e) {
            if (ItemBoyChups* boy = self.get()) {
                boy->animEnded(e);
            }
        });
    }
}

void ItemBoyChups::clicked() {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, no_anim, false);
    }
}

void ItemBoyChups::animEnded(plat::TrackEntry& entry) {
    // Only the click answer leads back to the idle; the chups animation must not, or its ending
    // would be undone.
    if (entry.animationName() != no_anim) {
        return;
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, no_chups_idle, true);
    }
}

void ItemBoyChups::activateItemFunctionality() {
    enableInteraction(false);
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, chups, false);
    }
}

} // namespace game
