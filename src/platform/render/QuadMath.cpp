/*
 * Places a flat local rectangle in the world through a transform and finds the axis-aligned box
 * around a set of points.
 */
#include "platform/render/QuadMath.h"

#include "platform/scene/Transform.h"

namespace plat {

std::array<glm::vec3, 4> QuadMath::worldCorners(const Transform& t, glm::vec2 lo, glm::vec2 hi) {
    return {t.transformPoint({lo.x, lo.y, 0}), t.transformPoint({hi.x, lo.y, 0}),
            t.transformPoint({hi.x, hi.y, 0}), t.transformPoint({lo.x, hi.y, 0})};
}

Bounds QuadMath::boundsOf(std::span<const glm::vec3> points) {
    if (points.empty()) {
        return {};
    }
    // Starting from a real point keeps the origin out: x values 2 and 6 give centre 4 and
    // half-size 2.
    glm::vec3 lo = points[0];
    glm::vec3 hi = points[0];
    for (const glm::vec3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

} // namespace plat
