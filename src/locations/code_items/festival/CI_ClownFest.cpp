/*
 * Trades clicks for a looping spin, then restores them and reuses the base class's end-of-click
 * handling.
 */
#include "locations/code_items/festival/CI_ClownFest.h"

namespace game {

void CI_ClownFest::startedRotating() {
    enableInteraction(false);
    if (plat::SkeletonAnimation* sk = skAnim()) {
        sk->setAnimation(0, ROTATE, true);
    }
}

void CI_ClownFest::stopRotating() {
    enableInteraction(true);
    clickAnimEnded();
}

} // namespace game
