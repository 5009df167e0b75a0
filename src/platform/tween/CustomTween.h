#pragma once

#include "platform/tween/Tween.h"

#include <functional>

namespace plat {

// A tween whose start and value are given as functions: punches, shakes, jumps and paths.
class CustomTween final : public Tween {
public:
    struct Behaviour {
        std::function<bool(CustomTween&)> begin;             // read start values; false: cannot run
        std::function<void(CustomTween&, float, int)> apply; // eased fraction, loop
        std::function<double()> distance;                    // for speed-based tweens, else empty
    };

    CustomTween(Behaviour fns, float duration) : fns_(std::move(fns)) { setDurationInternal(duration); }

    using Tween::fireWaypoint;
    using Tween::loopType;
    using Tween::relative;

protected:
    bool begin() override { return !fns_.begin || fns_.begin(*this); }
    void apply(float eased, int loop) override { fns_.apply(*this, eased, loop); }
    double distance() const override { return fns_.distance ? fns_.distance() : 0.0; }
    bool allowsSpeedBased() const override { return static_cast<bool>(fns_.distance); }

private:
    Behaviour fns_;
};

} // namespace plat
