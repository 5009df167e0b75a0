/*
 * Keeps a checked outline in local units and turns it into convex pieces for the physics shapes.
 * buildGeometry moves the points through the matrix first, so convexity is judged on the
 * transformed outline. Small convex outlines go out whole, larger ones as a fan, and the rest as
 * triangles.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/log/Log.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace plat {

void PolygonCollider2D::setPoints(std::vector<glm::vec2> points) {
    // One flag covers both count and coordinates; on refusal the previous outline stays and
    // shapeChanged is not called.
    bool finite = points.size() >= 3;
    for (glm::vec2 p : points) {
        finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
    }
    if (!finite) {
        Log::warn("PHYSICS", "polygon collider points turned away on {} ({} points)", gameObject().name(),
                  points.size());
        return;
    }
    points_ = std::move(points);
    shapeChanged();
}

void PolygonCollider2D::buildGeometry(ColliderGeometry& out, const glm::mat4& m) const {
    std::vector<glm::vec2> world;
    world.reserve(points_.size());
    for (glm::vec2 p : points_) {
        world.emplace_back(m * glm::vec4(p, 0.0f, 1.0f));
    }
    if (isConvex(world)) {
        // A fan of pieces that share the first point stays convex and fits Box2D's eight.
        if (world.size() <= b2_maxPolygonVertices) {
            out.addConvex(world.data(), static_cast<int>(world.size()));
            return;
        }
        // Stepping by two less than the limit makes neighbours share an edge: ten points give 0-7,
        // then 0, 7, 8, 9.
        for (std::size_t i = 1; i + 1 < world.size(); i += b2_maxPolygonVertices - 2) {
            glm::vec2 piece[b2_maxPolygonVertices];
            int n = 0;
            piece[n++] = world[0];
            for (std::size_t j = i; j < world.size() && n < b2_maxPolygonVertices; ++j) {
                piece[n++] = world[j];
            }
            out.addConvex(piece, n);
        }
        return;
    }
    const std::vector<glm::vec2> tris = triangulate(world);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        out.addConvex(&tris[i], 3);
    }
}

} // namespace plat
