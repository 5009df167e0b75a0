/*
 * Gives a clip a finite, non-negative length and picks what is heard: its file first, then the
 * role's tone, then silence.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

namespace plat {

AudioClip::AudioClip(std::string name, float duration, ClipRole role)
    : name_(std::move(name)), duration_(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f),
      role_(role) {}

AudioClip::Voice AudioClip::voice() const {
    if (hasFile_) {
        return Voice::File;
    }
    return clipRoleHasTone(role_) ? Voice::Tone : Voice::Silent;
}

} // namespace plat
