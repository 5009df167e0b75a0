/*
 * Turns a time fraction into an eased fraction with closed formulas and keeps no state. Both
 * evaluate overloads end in one switch; the shorter only fills in default parameters. The ends are
 * settled before the switch, so its formulas see just 0 < t < 1. The In forms of bounce and
 * elastic are their Out helpers mirrored in time and value.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace plat {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each shifted so that its lowest point lies mid-arc. They meet
// at 1: at t = 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1.
// Changing one constant alone opens a jump between arcs.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic wave for t in (0, 1): decays towards 1 when out, grows from 0 when in.
float elasticOut(float t, float a, float p) {
    float s;
    // An amplitude between 0 and 1 would take asin out of its domain and give NaN, so it is raised
    // to 1. The shift s makes the wave start at 0: with a = 1 and p = 0.3, s is 0.075, the sine at
    // t = 0 is -1, and -1 + 1 = 0.
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        s = p / (2.0f * kPi) * std::asin(1.0f / a);
    }
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}

float elasticIn(float t, float a, float p) {
    return 1.0f - elasticOut(1.0f - t, a, p);
}

} // namespace

float Easing::evaluate(Ease ease, float t) {
    // The fourth parameter means amplitude for elastic curves and overshoot for the rest. The
    // range test relies on the three elastic values standing next to each other in the enum.
    return evaluate(ease, t,
                    ease >= Ease::InElastic && ease <= Ease::InOutElastic ? kDefaultAmplitude
                                                                          : kDefaultOvershoot,
                    kDefaultPeriod);
}

float Easing::evaluate(Ease ease, float t, float k, float period) {
    // The negated test catches NaN as well and gives 0.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    // Zero, negative and NaN periods all fall back to the default, since elasticOut divides by p.
    const float p = period > 0.0f ? period : kDefaultPeriod;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return outQuad(t);
    case Ease::InOutQuad:
        // The second half is the first one turned about (0.5, 0.5). At t = 0.75: -1.5 + 2 = 0.5,
        // squared 0.25, halved 0.125, so the result is 0.875. The cubic, quartic and quintic cases
        // work the same way.
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
    case Ease::InExpo:
        // Close to t = 0 this tends to 2^-10, about 0.001, and not to 0. The exact 0 comes from
        // the early return, so a tiny step remains there.
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
        // Negative while t < k / (k + 1), about 0.63 for the default overshoot; at t = 0.5 it is
        // about -0.088. Users of the result must accept values outside 0..1.
        return t * t * ((k + 1.0f) * t - k);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((k + 1.0f) * u + k) + 1.0f;
    }
    case Ease::InOutBack: {
        // Halving the result also halves the dip, so the overshoot is enlarged first. With the
        // default k, s is about 2.59 and the dip stays near 0.1, as in InBack.
        const float s = k * 1.525f;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return u * u * ((s + 1.0f) * u - s) / 2.0f;
        }
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
        return elasticIn(t, k, p);
    case Ease::OutElastic:
        return elasticOut(t, k, p);
    case Ease::InOutElastic:
        return t < 0.5f ? elasticIn(2.0f * t, k, p) / 2.0f : 0.5f + elasticOut(2.0f * t - 1.0f, k, p) / 2.0f;
    case Ease::InBounce:
        return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is not one of the enumerators, such as a cast integer; it
    // behaves as Linear.
    return t;
}

std::string_view Easing::name(Ease ease) {
    static constexpr std::string_view names[] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce",
    };
    // The table follows the order of the enum, so a new ease needs its name at the same position.
    // A negative value becomes a huge unsigned one, so the single upper bound check covers it too.
    const auto i = static_cast<std::size_t>(ease);
    return i < std::size(names) ? names[i] : "?";
}

} // namespace plat
