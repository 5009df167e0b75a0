#pragma once

// Internal to the platform: with BroadPhase.h the only headers that show Box2D, included by
// physics sources.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <glm/glm.hpp>
#include <vector>

namespace plat {

// A collider's shape in world units: convex polygon pieces or one circle.
struct ColliderGeometry {
    std::vector<b2PolygonShape> polygons;
    bool isCircle = false;
    b2CircleShape circle;
    b2AABB aabb{};
    bool empty = true; // degenerate (zero scale, collapsed points): never hit, never in contact

    void clear();
    void addConvex(const glm::vec2* points, int count); // any winding, at most 8 points
    void setCircle(glm::vec2 centre, float radius);
    void finish(); // computes the bounds

    bool containsPoint(glm::vec2 p) const;
    bool overlaps(const ColliderGeometry& other) const;
    bool aabbOverlaps(const ColliderGeometry& other) const;

    // The deepest contact of this against other: normal from this to other, separation < 0 when
    // overlapping; false when the shapes do not touch.
    struct Contact {
        glm::vec2 normal{0.0f};
        float separation = 0.0f;
        std::vector<glm::vec2> points;
    };
    bool contact(const ColliderGeometry& other, Contact& out) const;
};

// Splits a simple polygon (any winding) into triangles by ear clipping.
std::vector<glm::vec2> triangulate(const std::vector<glm::vec2>& polygon);
bool isConvex(const std::vector<glm::vec2>& polygon);

} // namespace plat
