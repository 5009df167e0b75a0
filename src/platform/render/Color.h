/*
 * A plain colour value with per-channel arithmetic; nothing here clamps, so results can leave the
 * 0 to 1 range.
 */
#pragma once

#include <glm/glm.hpp>

namespace plat {

// Red, green, blue and alpha in 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
    // Alpha is blended like the other channels. A t outside 0 to 1 extrapolates: from 0 to 1 with
    // t 1.5 gives 1.5.
    static Color lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    glm::vec4 toVec4() const { return {r, g, b, a}; }
};

} // namespace plat
