#include "platform/audio/AudioClip.h"

#include <cmath>

namespace plat {

AudioClip::AudioClip(std::string name, float duration)
    : name_(std::move(name)), duration_(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f) {}

} // namespace plat
