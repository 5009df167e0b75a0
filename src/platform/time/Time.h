#pragma once

#include <cstdint>

namespace plat {

// The game's clocks. They advance once at the start of a frame, so "now" is the same everywhere
// inside it. The scaled clock follows timeScale (0 freezes scaled waits and tweens).
class Time {
public:
    double time() const { return time_; }                 // scaled seconds since start
    float deltaTime() const { return deltaTime_; }        // scaled frame time
    double unscaledTime() const { return unscaledTime_; } // real seconds since start
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale); // negative, NaN and infinite values are turned away
    std::uint64_t frameCount() const { return frameCount_; }

    void advance(float unscaledDt);

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    std::uint64_t frameCount_ = 0;
};

} // namespace plat
