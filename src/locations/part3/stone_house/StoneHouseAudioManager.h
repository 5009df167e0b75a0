#pragma once

#include "locations/kit/LocationAudioManager.h"
#include "locations/part3/stone_house/StoneHouseSound.h"
#include "locations/part3/stone_house/StoneHouseSoundNames.h"

#include <string_view>

namespace game {

// The stone house's effect sounds by name.
class StoneHouseAudioManager
    : public LocationAudioManager<StoneHouseAudioManager, StoneHouseSound, StoneHouseSoundNames> {
public:
    using SoundNames = StoneHouseSoundNames;
    using LocationAudioManager::PlaySound;

    static std::string_view nameOf(SoundNames name) { return toString(name); }

    // Plays the listed entry of the record's name (the record itself only names it).
    plat::Handle<plat::AudioSource> PlaySound(const StoneHouseSound& sound) { return playNamed(sound.name); }
};

} // namespace game
