#pragma once

#include "core/run/LocationSounds.h"
#include "platform/audio/AudioClip.h"

namespace game {

// The school's own sounds: plain clips.
class SchoolSounds : public LocationSounds {
public:
    plat::AudioClipRef birdClick;
    plat::AudioClipRef singingSinger;
    plat::AudioClipRef spongeSound;
    plat::AudioClipRef skeletonSound;
    plat::AudioClipRef schoolLocStart;
};

} // namespace game
