/*
 * Restarts the wobble from the setup pose, so a click in mid-wobble does not keep the half-played
 * pose.
 */
#include "locations/code_items/backyard/CI_ItemChair.h"

#include "core/sound/SoundManager.h"

namespace game {

void CI_ItemChair::doubleClicked() {
    if (auto* sk = skAnim.get()) {
        sk->setToSetupPose();
        sk->setAnimation(0, WOBBLE, false);
    }
    SoundManager::shared().playLocationSound(chairSound, 0.0f);
}

} // namespace game
