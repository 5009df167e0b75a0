/*
 * Plays a given sound entry, or warns and returns an empty handle when there is none, and wraps
 * two named sounds in methods without arguments for click bindings.
 */
#include "locations/part3/forest_edge/ForestEdgeAudioManager.h"

namespace game {

plat::Handle<plat::AudioSource> ForestEdgeAudioManager::PlaySound(const SoundDefaults* sound) {
    if (!sound) {
        plat::Log::warn(TAG, "no sound given to {}", gameObject().name());
        return {};
    }
    return play(*sound);
}

void ForestEdgeAudioManager::PlaySquirallSound() {
    playNamed(toString(SoundNames::Squirell));
}

void ForestEdgeAudioManager::PlayTreeSiderSound() {
    playNamed(toString(SoundNames::TreeSpiderClick));
}

} // namespace game
