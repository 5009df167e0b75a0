#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace plat {

// An axis-aligned rectangle in screen pixels, and the set operations masks need: clipping to
// the union of masks, or to what lies outside them, as lists of disjoint rectangles.
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    ScreenRect intersect(const ScreenRect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const ScreenRect&) const = default;

    // This rectangle minus another: up to four disjoint pieces.
    std::vector<ScreenRect> minus(const ScreenRect& cut) const;
    // The union of rectangles as disjoint pieces.
    static std::vector<ScreenRect> unionOf(const std::vector<ScreenRect>& rects);
    // The area minus every rectangle, as disjoint pieces.
    static std::vector<ScreenRect> outside(const ScreenRect& area, const std::vector<ScreenRect>& rects);
};

} // namespace plat
