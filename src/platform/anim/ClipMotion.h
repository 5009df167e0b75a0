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

    // Auto: Bob for a looping clip, else one of Squash, Shake and Hop chosen by the clip's name.
    static ClipMotion of(const SkeletonClip& clip, bool loop, float animTime, float trackTime,
                         glm::vec2 size);
    static std::optional<Kind> kindNamed(std::string_view name); // "still", "bob", ... ; empty: unknown

    // A point of the picture moved, about base.
    glm::vec3 apply(glm::vec3 point, glm::vec3 base) const;
    bool still() const { return offset == glm::vec2(0.0f) && scale == glm::vec2(1.0f) && degrees == 0.0f; }
};

} // namespace plat
