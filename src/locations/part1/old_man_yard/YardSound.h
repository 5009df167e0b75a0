#pragma once

#include "platform/audio/AudioClip.h"

namespace plat {
class AudioSource;
}

namespace game {

class BilliesYardSounds;
class Location;

// Plays a clip of the yard's sound set on a source; nothing outside the yard or when the
// clip is missing.
void playYardSound(const Location* loc, plat::AudioSource* source,
                   plat::AudioClipRef BilliesYardSounds::*clip, bool loop = false);

} // namespace game
