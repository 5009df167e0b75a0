/*
 * Turns the playing position of a clip into a small offset, scale and turn, and moves picture
 * points by it. of() takes the clip's own kind, or autoKind's pick for Auto, evaluates that curve
 * and multiplies in a pulse for events just passed; apply() then moves one point by the result.
 * Nothing is kept between calls, so equal inputs give equal motion.
 */
#include "platform/anim/ClipMotion.h"

#include "platform/anim/SkeletonClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace plat {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBobPeriod = 2.4f; // seconds: slow, whatever the idle's length
constexpr float kBobHeight = 0.03f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseGrowth = 0.12f;

ClipMotion::Kind autoKind(const SkeletonClip& clip, bool loop) {
    if (loop) {
        return ClipMotion::Kind::Bob;
    }
    // FNV-1a of the name: stable, and neighbouring clips of one skeleton mostly differ.
    std::uint32_t h = 2166136261u;
    // Unsigned bytes keep characters above 127 from widening to negative values, and the unsigned
    // product wraps by definition, so a name gives the same kind on every run.
    for (unsigned char ch : clip.name) {
        h = (h ^ ch) * 16777619u;
    }
    static constexpr std::array<ClipMotion::Kind, 3> kOneShots = {
        ClipMotion::Kind::Squash, ClipMotion::Kind::Shake, ClipMotion::Kind::Hop};
    return kOneShots[h % kOneShots.size()];
}
} // namespace

std::optional<ClipMotion::Kind> ClipMotion::kindNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Kind>, 7> kNames = {{{"auto", Kind::Auto},
                                                                                 {"still", Kind::Still},
                                                                                 {"bob", Kind::Bob},
                                                                                 {"squash", Kind::Squash},
                                                                                 {"shake", Kind::Shake},
                                                                                 {"hop", Kind::Hop},
                                                                                 {"tip", Kind::Tip}}};
    for (const auto& [n, k] : kNames) {
        if (n == name) {
            return k;
        }
    }
    return std::nullopt;
}

ClipMotion ClipMotion::of(const SkeletonClip& clip, bool loop, float animTime, float trackTime,
                          glm::vec2 size) {
    ClipMotion m;
    const Kind kind = clip.motion == Kind::Auto ? autoKind(clip, loop) : clip.motion;
    // Progress through the clip. A clip without length counts as finished, which also avoids the
    // division by zero.
    const float p = clip.duration > 0.0f ? std::clamp(animTime / clip.duration, 0.0f, 1.0f) : 1.0f;
    const float arc = std::sin(kPi * p); // 0 at both ends, 1 halfway
    switch (kind) {
    case Kind::Bob:
        // Runs on trackTime, which grows on through the passes, so the bob does not jump when a
        // short loop restarts. It rises from 0 to 3% of the height at 1.2 s and is back at 2.4 s.
        m.offset.y = kBobHeight * size.y * (0.5f - 0.5f * std::cos(2.0f * kPi * trackTime / kBobPeriod));
        break;
    case Kind::Squash:
        m.scale = {1.0f + 0.12f * arc, 1.0f - 0.2f * arc};
        break;
    case Kind::Shake: {
        // Four full swings that shrink to nothing at the end of the clip.
        const float wave = std::sin(2.0f * kPi * 4.0f * p) * (1.0f - p);
        m.offset.x = 0.05f * size.x * wave;
        m.degrees = 5.0f * wave;
        break;
    }
    case Kind::Hop:
        m.offset.y = 0.25f * size.y * arc;
        m.scale = {1.0f - 0.05f * arc, 1.0f + 0.05f * arc};
        break;
    case Kind::Tip:
        // Fast at first, then slower: halfway through, 0.75 of the turn is done, -13.5 degrees.
        // Unlike the other one-shots it stays turned at the end.
        m.degrees = -18.0f * (1.0f - (1.0f - p) * (1.0f - p));
        break;
    case Kind::Auto:
    case Kind::Still:
        break;
    }
    for (const SkeletonEvent& e : clip.events) {
        if (e.time <= 0.0f) {
            continue; // marks the start of the clip, not a moment in it
        }
        const float since = animTime - e.time;
        // The pulse peaks halfway: 0.15 s after the event the scale is multiplied by 1.12. Pulses
        // that overlap multiply.
        if (since >= 0.0f && since < kPulseSeconds) {
            m.scale *= 1.0f + kPulseGrowth * std::sin(kPi * since / kPulseSeconds);
        }
    }
    return m;
}

glm::vec3 ClipMotion::apply(glm::vec3 point, glm::vec3 base) const {
    // Scale, then turn, then offset, the first two about base, so base itself moves by the offset
    // alone.
    const glm::vec2 d = (glm::vec2(point) - glm::vec2(base)) * scale;
    const float r = degrees * kPi / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    const glm::vec2 turned{c * d.x - s * d.y, s * d.x + c * d.y};
    return {glm::vec2(base) + offset + turned, point.z};
}

} // namespace plat
