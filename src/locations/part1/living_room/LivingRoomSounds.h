#pragma once

#include "core/run/LocationSounds.h"
#include "data/Sound.h"

namespace game {

// The living room's own sounds.
class LivingRoomSounds : public LocationSounds {
public:
    SoundLocation catMeows;
    SoundLocation catPurrs;
    SoundLocation paperPop;
    SoundLocation wallpaperTear;
    SoundLocation grammoPlaying;
    SoundLocation tvSwitchON;
};

} // namespace game
