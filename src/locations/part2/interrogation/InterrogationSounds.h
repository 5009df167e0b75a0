/*
 * Adds this room's clip references to the shared LocationSounds set. LocInterrogation owns the
 * instance, and the room's components fetch it through GetLocationSounds, passing a null clip when
 * no set is found.
 */
#pragma once

#include "core/run/LocationSounds.h"
#include "platform/audio/AudioClip.h"

namespace game {

// The interrogation room's own clips.
class InterrogationSounds : public LocationSounds {
public:
    plat::AudioClipRef cassetteOpen;
    plat::AudioClipRef walkingManSound;
    plat::AudioClipRef oldManLaughingSound;
    plat::AudioClipRef oldManDrinkingSound;
    plat::AudioClipRef oldManSurprisingSound;
    plat::AudioClipRef oldManSayingNoSound;
    plat::AudioClipRef oldManSayingYesSound;
    plat::AudioClipRef detectorSwitchOn;
    plat::AudioClipRef detectorTrue;
    plat::AudioClipRef detectorFalse;
};

} // namespace game
