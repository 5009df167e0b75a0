/*
 * Turns a size into four world-space corners, with the setter marking the cached shape stale after
 * each accepted change.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/log/Log.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace plat {

void BoxCollider2D::setSize(glm::vec2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f) {
        Log::warn("PHYSICS", "box collider size ({}, {}) turned away on {}", size.x, size.y,
                  gameObject().name());
        return;
    }
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::buildGeometry(ColliderGeometry& out, const glm::mat4& m) const {
    // m already contains the offset, so the corners lie around the local origin: size (2, 1) spans
    // (-1, -0.5) to (1, 0.5). Sending each corner through the full matrix keeps rotation and
    // uneven scale.
    const glm::vec2 h = size_ * 0.5f;
    glm::vec2 corners[4];
    const glm::vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) {
        corners[i] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
    }
    out.addConvex(corners, 4);
}

} // namespace plat
