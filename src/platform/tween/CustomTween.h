#pragma once

#include "platform/tween/Tween.h"

#include <functional>

namespace plat {

// A tween whose start and value are given as functions: punches, shakes, jumps and paths.
class CustomTween final : public Tween {
public:
    struct Parts {
        std::function<bool(CustomTween&)> begin;             // read start values; false: cannot run
        std::function<void(CustomTween&, float, int)> apply; // eased fraction, loop
        std::function<double()> distance;                    // for speed-based tweens, else empty
    };

    CustomTween(Parts parts, float duration) : parts_(std::move(parts)) { setDurationInternal(duration); }

    using Tween::fireWaypoint;
    using Tween::loopType;
    using Tween::relative;

protected:
    bool begin() override { return !parts_.begin || parts_.begin(*this); }
    void apply(float eased, int loop) override { parts_.apply(*this, eased, loop); }
    double distance() const override { return parts_.distance ? parts_.distance() : 0.0; }
    bool allowsSpeedBased() const override { return static_cast<bool>(parts_.distance); }

private:
    Parts parts_;
};

} // namespace plat
