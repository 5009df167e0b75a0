/*
 * Describes a circle to the shared geometry as a world centre and one scaled radius.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/log/Log.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace plat {

void CircleCollider2D::setRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0f) {
        Log::warn("PHYSICS", "circle collider radius {} turned away on {}", radius, gameObject().name());
        return;
    }
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::buildGeometry(ColliderGeometry& out, const glm::mat4& m) const {
    // Columns 0 and 1 are the scaled x and y axes, so their lengths are the scales: with 2 and 3,
    // a radius of 0.5 becomes 1.5.
    const float scale = std::max(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
    out.setCircle(glm::vec2(m[3]), radius_ * scale);
}

} // namespace plat
