#pragma once

#include "core/run/LocationSounds.h"
#include "data/Sound.h"

namespace game {

// The police room's own sounds.
class PoliceRoomSounds : public LocationSounds {
public:
    SoundLocation phoneRings;
    SoundLocation paperCrumbled;
    SoundLocation paperThrown;
};

} // namespace game
