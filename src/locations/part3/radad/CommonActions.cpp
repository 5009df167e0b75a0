/*
 * Passes the clip given by the leaf's listener on to the sound manager.
 */
#include "locations/part3/radad/CommonActions.h"

#include "core/sound/SoundManager.h"

namespace game {

void CommonActions::OnSnailAppeared(const plat::AudioClipRef& clip) {
    SoundManager::PlaySound(clip, 1.0f);
}

} // namespace game
