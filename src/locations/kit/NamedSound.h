#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

#include <string>

namespace game {

// One sound of a location's audio manager: its key, clip and settings, and the audio source the
// manager made for it (none until the manager has taken the entry).
struct NamedSound {
    std::string name;
    plat::AudioClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    plat::Handle<plat::AudioSource> source;
};

} // namespace game
