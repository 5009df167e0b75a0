#pragma once

#include "platform/tween/Ease.h"

#include <string_view>

namespace plat {

// Evaluates the easing curves on a time fraction in 0..1.
class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr float kDefaultAmplitude = 1.0f;
    static constexpr float kDefaultPeriod = 0.3f;

    // With the default overshoot, amplitude and period.
    static float evaluate(Ease ease, float t);
    // overshootOrAmplitude: the overshoot of Back curves, the amplitude of Elastic ones (below 1
    // reads as 1); period: of Elastic curves, 0 for the default. Other curves ignore both.
    static float evaluate(Ease ease, float t, float overshootOrAmplitude, float period);
    static std::string_view name(Ease ease);

    // The game's default curve, inline for the tween step.
    static float outQuad(float t) {
        if (!(t > 0.0f)) {
            return 0.0f;
        }
        return t >= 1.0f ? 1.0f : 1.0f - (1.0f - t) * (1.0f - t);
    }
};

} // namespace plat
