/*
 * Guards the two playback values callers can write, keeping non-finite numbers out of the entry's
 * clock.
 */
#include "platform/anim/TrackEntry.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace plat {

void TrackEntry::setTimeScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::warn("SKELETON", "time scale {} of '{}' turned away", scale, name_);
        return;
    }
    timeScale_ = scale;
    // An entry that has not moved yet is repositioned: with a 2 second clip, -1 starts it at 2.0.
    if (trackTime_ == 0.0 && completions_ == 0) {
        animTime_ = scale < 0.0f ? duration_ : 0.0;
    }
}

void TrackEntry::setAnimationTime(float seconds) {
    if (!std::isfinite(seconds)) {
        Log::warn("SKELETON", "animation time {} of '{}' turned away", seconds, name_);
        return;
    }
    animTime_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(duration_));
    holding_ = false;
}

} // namespace plat
