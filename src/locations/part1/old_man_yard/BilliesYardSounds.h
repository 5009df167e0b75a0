/*
 * Gathers the yard's clip references in one set, so that an item can name its clip by member
 * pointer, as ItemLeaves does with leavesBlowing.
 */
#pragma once

#include "core/run/LocationSounds.h"
#include "platform/audio/AudioClip.h"

namespace game {

// The clips the old man's yard plays.
class BilliesYardSounds : public LocationSounds {
public:
    plat::AudioClipRef racoonSadSound;
    plat::AudioClipRef lawnMowerSTART;
    plat::AudioClipRef lawnMowerIDLE;
    plat::AudioClipRef lawnMowerMOVE;
    plat::AudioClipRef moleDizzy;
    plat::AudioClipRef leavesBlowing;
    plat::AudioClipRef clothMovingUmbrella;
    plat::AudioClipRef waterFlowing;
    plat::AudioClipRef garageDoor;
};

} // namespace game
