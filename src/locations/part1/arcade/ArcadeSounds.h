/*
 * Holds the clips that buildArcade fills in and that the hall's components fetch through
 * arcadeSoundsOf when they start or are initialized.
 */
#pragma once

#include "core/run/LocationSounds.h"
#include "platform/audio/AudioClip.h"

namespace game {

// The arcade's own clips.
class ArcadeSounds : public LocationSounds {
public:
    plat::AudioClipRef fightManHit;
    plat::AudioClipRef fightManWrongHit;
    plat::AudioClipRef fightManWin;
    plat::AudioClipRef girlJumps;
    plat::AudioClipRef girlWin;
    plat::AudioClipRef metalFlap;
    plat::AudioClipRef robotEnablingSound;
    plat::AudioClipRef clothMovingUmbrella;
};

} // namespace game
