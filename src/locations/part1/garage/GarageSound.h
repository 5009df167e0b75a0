#pragma once

#include "platform/audio/AudioClip.h"

namespace plat {
class AudioSource;
}

namespace game {

class GarageSounds;
class Location;

// Plays a clip of the garage's sound set on a source (a one-shot when there is none); nothing
// outside the garage or when the clip is missing.
void playGarageSound(const Location* loc, plat::AudioSource* source, plat::AudioClipRef GarageSounds::*clip);

} // namespace game
