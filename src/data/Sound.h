#pragma once

#include "platform/audio/AudioClip.h"

namespace game {

// A clip with its volume.
struct Sound {
    plat::AudioClipRef clip;
    float volume = 1.0f;
};
// Played on the common source.
struct SoundCommon : Sound {};
// Played on a location source or as background music.
struct SoundLocation : Sound {};

} // namespace game
