/*
 * Builds a role's placeholder tone as float samples, one segment after another, from a fixed list
 * of pitch glides and pauses. Each segment gets its own phase and its own fade at both ends, so
 * segments can be joined without matching their waves.
 */
#include "platform/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plat {

namespace {
// A sine gliding from one pitch to another; silence when both are 0.
struct Segment {
    float fromHz;
    float toHz;
    float seconds;
    float decay; // per second, for a struck rather than held sound
};

std::vector<Segment> segmentsOf(ClipRole role) {
    switch (role) {
    case ClipRole::Found:
        return {{880.0f, 880.0f, 0.08f, 6.0f}, {1320.0f, 1320.0f, 0.16f, 8.0f}};
    case ClipRole::Wrong:
        return {{170.0f, 160.0f, 0.09f, 2.0f}, {0.0f, 0.0f, 0.04f, 0.0f}, {160.0f, 150.0f, 0.10f, 2.0f}};
    case ClipRole::Button:
        return {{1200.0f, 1100.0f, 0.05f, 40.0f}};
    case ClipRole::Swipe:
        return {{300.0f, 1500.0f, 0.16f, 4.0f}};
    case ClipRole::Drop:
        return {{420.0f, 110.0f, 0.13f, 14.0f}};
    case ClipRole::None:
    case ClipRole::Music:
        break;
    }
    return {};
}
} // namespace

std::vector<float> ToneSynth::samples(ClipRole role, int sampleRate) {
    std::vector<float> out;
    if (sampleRate <= 0) {
        return out;
    }
    const float rate = static_cast<float>(sampleRate);
    const float edge = 0.003f * rate; // short ramps at both ends keep the speaker from clicking
    for (const Segment& s : segmentsOf(role)) {
        const auto n = static_cast<std::size_t>(s.seconds * rate);
        const bool silent = s.fromHz <= 0.0f && s.toHz <= 0.0f;
        double phase = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / rate;
            const float u = static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(n, 1));
            // A pause still writes its samples, or the second buzz of Wrong would follow the first
            // without a gap.
            if (silent) {
                out.push_back(0.0f);
                continue;
            }
            const float hz = s.fromHz + (s.toHz - s.fromHz) * u;
            // The phase is summed sample by sample because the pitch changes on the way; this
            // keeps the wave unbroken through a glide.
            phase += 2.0 * std::numbers::pi * hz / rate;
            // The smallest of the three wins: at 48000 Hz the edge is about 144 samples, so sample
            // 0 has gain 0 and sample 72 about 0.5.
            const float ramp =
                std::min({1.0f, static_cast<float>(i) / edge, static_cast<float>(n - i) / edge});
            const float env = ramp * std::exp(-s.decay * t);
            out.push_back(kPeak * env * static_cast<float>(std::sin(phase)));
        }
    }
    return out;
}

} // namespace plat
