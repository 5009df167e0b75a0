#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace plat {

struct SkeletonClip;

// The small motion a skeleton stand-in shows its clip with, so a player sees what it plays: a
// looping idle bobs slowly; a one-shot squashes, shakes, hops or tips over its duration; every
// event after the clip's start gives a short pulse. Applied about the picture's bottom centre, so
// feet stay down.
struct ClipMotion {
    enum class Kind { Auto, Still, Bob, Squash, Shake, Hop, Tip };

    glm::vec2 offset{0.0f}; // same units as the size given
    glm::vec2 scale{1.0f};
    float degrees = 0.0f; // counter-clockwise

    // What the motion depends on, whoever plays the clip (a skeleton's track, an animator's state).
    struct Clip {
        std::string_view name;
        float duration = 0.0f;
        bool loop = false;
        Kind kind = Kind::Auto;
    };

    // Auto: Bob for a looping clip, else one of Squash, Shake and Hop chosen by the clip's name.
    // time: into the clip's pass; played: seconds since it started, all passes.
    static ClipMotion shapeOf(const Clip& clip, float time, float played, glm::vec2 size);
    // The shape and a pulse after each of the clip's events.
    static ClipMotion of(const SkeletonClip& clip, bool loop, float animTime, float trackTime,
                         glm::vec2 size);
    // Grows the picture shortly after an event at eventTime (none for an event at the start);
    // time: into the pass of a looping clip, since the start of a one-shot (also while it holds).
    void pulse(float eventTime, float time);
    static std::optional<Kind> kindNamed(std::string_view name); // "still", "bob", ... ; empty: unknown

    // A point of the picture moved, about base.
    glm::vec3 apply(glm::vec3 point, glm::vec3 base) const;
    bool still() const { return offset == glm::vec2(0.0f) && scale == glm::vec2(1.0f) && degrees == 0.0f; }
};

} // namespace plat
