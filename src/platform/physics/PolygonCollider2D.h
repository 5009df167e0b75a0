#pragma once

#include "platform/physics/Collider2D.h"

#include <vector>

namespace plat {

// A simple polygon (convex or not, either winding) in local units around the offset. Concave
// outlines are cut into triangles; a self-crossing outline is accepted but only approximated.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    // Fewer than three points, or any NaN or infinity, is turned away.
    void setPoints(std::vector<glm::vec2> points);

protected:
    void buildGeometry(ColliderGeometry& out, const glm::mat4& toWorld) const override;

private:
    std::vector<glm::vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace plat
