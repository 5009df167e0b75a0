/*
 * Moves the scaled and unscaled clocks forward together from one frame time.
 */
#include "platform/time/Time.h"

#include "platform/log/Log.h"

#include <cmath>

namespace plat {

void Time::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::warn("TIME", "time scale {} turned away", scale);
        return;
    }
    timeScale_ = scale;
}

void Time::advance(float unscaledDt) {
    if (!std::isfinite(unscaledDt) || unscaledDt < 0.0f) {
        // A bad frame time counts as zero: the frame is still counted, and neither clock runs
        // backward or turns into NaN.
        unscaledDt = 0.0f;
    }
    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    unscaledTime_ += unscaledDt;
    time_ += deltaTime_;
    ++frameCount_;
}

} // namespace plat
