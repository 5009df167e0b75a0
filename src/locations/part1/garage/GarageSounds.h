/*
 * Plain clip references with no logic: the scene builder fills them, and players choose one by
 * pointer to member, so a renamed field affects both.
 */
#pragma once

#include "core/run/LocationSounds.h"
#include "platform/audio/AudioClip.h"

namespace game {

// The clips the garage plays.
class GarageSounds : public LocationSounds {
public:
    plat::AudioClipRef racoonSadSound;
    plat::AudioClipRef racoonLoughSound;
    plat::AudioClipRef racoonHideSound;
    plat::AudioClipRef garageClueStart;
    plat::AudioClipRef garageBillyArrest;
    plat::AudioClipRef garageDoor;
    plat::AudioClipRef metalCapSound;
};

} // namespace game
