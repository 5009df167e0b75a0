/*
 * Turns on a finished swipe and then uncovers the hand object. Initialize hides the hand and sets
 * the reaction to TURN, which shows it and returns to the passive clip.
 */
#include "locations/part1/school/ItemGlobe.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemGlobe::Initialize(Location* loc) {
    ItemDefSwipe::Initialize(loc);
    plat::SkeletonAnimation* sk = skAnim.get();
    if (sk) {
        sk->setAnimation(0, PASSIVE, true);
    }
    if (sk) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) {
            if (e.animationName() != TURN) {
                return;
            }
            if (ItemDefClick* h = hand.get()) {
                h->gameObject().setActive(true);
            }
            if (skAnim) {
                skAnim->setAnimation(0, PASSIVE, false);
            }
        });
    }
    if (ItemDefClick* h = hand.get()) {
        h->gameObject().setActive(false);
    }
}

// One turn only: interaction stays off afterwards, as the reaction does not restore it.
void ItemGlobe::actionFinished() {
    ItemDefSwipe::actionFinished();
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, TURN, false);
    }
    enableInteraction(false);
}

} // namespace game
