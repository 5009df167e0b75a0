/*
 * Loops idle, and lets a click or a placed ring replace it with another clip; animCompleted hears
 * the clip endings and brings idle back.
 */
#include "locations/code_items/forest/CI_HedgehogControl.h"

#include "platform/anim/TrackEntry.h"

namespace game {

void CI_HedgehogControl::onStarted() {
    plat::SkeletonAnimation* sk = skAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, IDLE, true);
    clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animCompleted(e); });
}

void CI_HedgehogControl::hedgehogClicked() {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, CLICK, false);
    }
}

void CI_HedgehogControl::ringPlaced() {
    // Looped, but the first completion hands back to idle: one round of anger.
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, ANGRY, true);
    }
}

void CI_HedgehogControl::animCompleted(const plat::TrackEntry& e) {
    // Idle loops and completes again and again; without this return each round would restart it.
    if (e.animationName() == IDLE) {
        return;
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE, true);
    }
}

} // namespace game
