#pragma once

#include "locations/kit/LocationAudioManager.h"
#include "locations/part3/forest_edge/ForestEdgeSoundNames.h"
#include "locations/part3/forest_edge/SoundDefaults.h"

#include <string_view>

namespace game {

// The forest edge's effect sounds by name.
class ForestEdgeAudioManager
    : public LocationAudioManager<ForestEdgeAudioManager, SoundDefaults, ForestEdgeSoundNames> {
public:
    using SoundNames = ForestEdgeSoundNames;
    using LocationAudioManager::PlaySound;

    static std::string_view nameOf(SoundNames name) { return toString(name); }

    // Plays the entry itself: one the manager never took has no source and stays silent.
    plat::Handle<plat::AudioSource> PlaySound(const SoundDefaults* sound);
    // Bound to the squirrel's and the tree spider's clicks.
    void PlaySquirallSound();
    void PlayTreeSiderSound();
};

} // namespace game
