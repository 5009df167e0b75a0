/*
 * Tells whether a recorded draw covers a point, going from cheap tests to exact ones: the clip
 * rectangle, the bounding box, then the triangles.
 */
#include "platform/backend/null/DrawRecord.h"

namespace plat {

namespace {
// Positive when p lies on one side of the line a to b, negative on the other, 0 on it: (0,0),
// (4,0) and (1,1) give 4.
float cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool inTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 p) {
    const float d1 = cross(a, b, p);
    const float d2 = cross(b, c, p);
    const float d3 = cross(c, a, p);
    const bool negative = d1 < 0.0f || d2 < 0.0f || d3 < 0.0f;
    const bool positive = d1 > 0.0f || d2 > 0.0f || d3 > 0.0f;
    // Mixed signs mean outside. This works for either winding, and a point on an edge counts as
    // inside.
    return !(negative && positive);
}
} // namespace

bool DrawRecord::covers(glm::vec2 p) const {
    if (clip &&
        (p.x < static_cast<float>(clip->x) || p.y < static_cast<float>(clip->y) ||
         p.x >= static_cast<float>(clip->x + clip->w) || p.y >= static_cast<float>(clip->y + clip->h))) {
        return false;
    }
    if (p.x < min.x || p.y < min.y || p.x > max.x || p.y > max.y) {
        return false;
    }
    // Text, or a record without points, is judged by its box alone.
    if (kind == Kind::Text || points.empty()) {
        return true;
    }
    const auto n = static_cast<int>(points.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        // Triangles with an index out of range are passed over, so points is never read outside
        // its bounds.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            continue;
        }
        if (inTriangle(points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)],
                       points[static_cast<std::size_t>(c)], p)) {
            return true;
        }
    }
    return false;
}

} // namespace plat
