#pragma once

#include "platform/audio/AudioClip.h"

namespace game {

// The spoken recording of a line.
struct VoiceOverSound {
    plat::AudioClipRef VoiceOverClip;
    float Volume = 1.0f;
};

} // namespace game
