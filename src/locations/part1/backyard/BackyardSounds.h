#pragma once

#include "core/run/LocationSounds.h"
#include "data/Sound.h"

namespace game {

// The backyard's own sounds.
class BackyardSounds : public LocationSounds {
public:
    SoundLocation gooseVoice;
    SoundLocation gooseWrongClick;
    SoundLocation layingEgg;
    SoundLocation wheatScattered;
    SoundLocation dogAngry;
    SoundLocation dogHappy;
    SoundLocation squirrelLoughs;
    SoundLocation chairSound;

    // Every location sound here plays on the location source at once.
    static void play(const SoundLocation& sound);
};

} // namespace game
