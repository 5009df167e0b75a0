/*
 * Gives the value tween one set of operations for each type it animates. ValueTween converts with
 * in() once at the start and for the end value, does its arithmetic in Storage, and converts back
 * with out() on each write.
 */
#pragma once

#include "platform/render/Color.h"

#include <cmath>
#include <glm/glm.hpp>

namespace plat {

// What a generic value tween can animate, and how its arithmetic is done.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    using Storage = float;
    static Storage in(float v) { return v; }
    static float out(Storage v) { return v; }
    // Measures the change from start to end, so the sign is dropped: a move from 5 to 2 has length
    // 3.
    static double length(Storage v) { return std::abs(v); }
    static bool finite(float v) { return std::isfinite(v); }
};

template <>
struct TweenValue<glm::vec2> {
    using Storage = glm::vec2;
    static Storage in(glm::vec2 v) { return v; }
    static glm::vec2 out(Storage v) { return v; }
    static double length(Storage v) { return glm::length(v); }
    static bool finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
};

template <>
struct TweenValue<glm::vec3> {
    using Storage = glm::vec3;
    static Storage in(glm::vec3 v) { return v; }
    static glm::vec3 out(Storage v) { return v; }
    static double length(Storage v) { return glm::length(v); }
    static bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

template <>
struct TweenValue<Color> {
    using Storage = glm::vec4;
    // The sums and scaling of a tween are done on a four-part vector, alpha included.
    static Storage in(const Color& c) { return c.toVec4(); }
    static Color out(Storage v) { return {v.r, v.g, v.b, v.a}; }
    // Alpha counts like the other channels: fading opaque white to transparent white has length 1.
    static double length(Storage v) { return glm::length(v); }
    static bool finite(const Color& c) {
        return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
    }
};

// TweenValue is only declared for other types, so naming Storage fails there and the type is
// rejected at the call.
template <class T>
concept TweenableValue = requires {
    typename TweenValue<T>::Storage;
};

} // namespace plat
