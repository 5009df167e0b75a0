/*
 * Turns a collider's outline into Box2D shapes held in world coordinates and answers point,
 * overlap and contact questions on them. A geometry is built in order: clear(), then addConvex()
 * for each piece or setCircle(), then finish(), which computes the bounds the queries test first.
 * Input that collapses is dropped, and if nothing usable arrives the empty flag stays set and the
 * queries answer false. isConvex() and triangulate() work on plain outlines, so a concave one can
 * be cut into pieces that addConvex() accepts.
 */
#include "platform/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// Shapes already hold world coordinates, so Box2D gets the identity wherever it asks for a
// transform.
b2Transform identity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}

float cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum: positive for counter-clockwise points, negative for clockwise, 0 for an empty
// list. The square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 and gives 1.
float signedArea(const std::vector<glm::vec2>& p) {
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        a += cross(p[i], p[(i + 1) % p.size()]);
    }
    return 0.5f * a;
}

// Needs a, b, c counter-clockwise; a point on the border counts as inside.
bool insideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return cross(b - a, p - a) >= 0.0f && cross(c - b, p - b) >= 0.0f && cross(a - c, p - c) >= 0.0f;
}

// Manifold of a against b with the normal from a to b.
bool collide(const b2Shape& a, const b2Shape& b, b2Manifold& m) {
    const b2Transform xf = identity();
    const bool aCircle = a.m_type == b2Shape::e_circle;
    const bool bCircle = b.m_type == b2Shape::e_circle;
    bool flipped = false;
    if (aCircle && bCircle) {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(&a), xf, static_cast<const b2CircleShape*>(&b),
                         xf);
    } else if (!aCircle && bCircle) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&a), xf,
                                  static_cast<const b2CircleShape*>(&b), xf);
    } else if (aCircle && !bCircle) {
        // Box2D's routine takes the polygon first, so a and b trade places and the normal comes
        // out from b to a. The false result tells contact() to swap the radii and turn the normal
        // round.
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&b), xf,
                                  static_cast<const b2CircleShape*>(&a), xf);
        flipped = true;
    } else {
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&a), xf,
                          static_cast<const b2PolygonShape*>(&b), xf);
    }
    return !flipped;
}

} // namespace

void ColliderGeometry::clear() {
    polygons.clear();
    isCircle = false;
    empty = true;
}

void ColliderGeometry::addConvex(const glm::vec2* pts, int count) {
    // Drop repeated points; Box2D's own hull would weld them and silently change the shape.
    std::vector<glm::vec2> p;
    for (int i = 0; i < count && p.size() < b2_maxPolygonVertices; ++i) {
        if (p.empty() || glm::distance(p.back(), pts[i]) > 1e-6f) {
            p.push_back(pts[i]);
        }
    }
    // An outline that repeats its first point at the end would otherwise leave a closing edge with
    // no usable direction.
    while (p.size() > 1 && glm::distance(p.front(), p.back()) <= 1e-6f) {
        p.pop_back();
    }
    if (p.size() < 3) {
        return;
    }
    const float area = signedArea(p);
    // Collinear points enclose no area and would spoil the division by total below; NaN slips past
    // the first test and is caught by the second.
    if (std::abs(area) < 1e-9f || !std::isfinite(area)) {
        return;
    }
    // The normals computed below point outward only for counter-clockwise order.
    if (area < 0.0f) {
        std::reverse(p.begin(), p.end());
    }
    b2PolygonShape shape;
    // Replaces Box2D's default polygon skin, so bounds and contacts follow the exact outline.
    shape.m_radius = 0.0f;
    shape.m_count = static_cast<int32>(p.size());
    glm::vec2 centroid{0.0f};
    float total = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 a = p[i];
        const glm::vec2 b = p[(i + 1) % p.size()];
        shape.m_vertices[i].Set(a.x, a.y);
        // The edge turned clockwise by 90 degrees: from (0,0) to (1,0) it gives (0,-1), which
        // points out of a counter-clockwise shape.
        glm::vec2 n = glm::vec2(b.y - a.y, a.x - b.x);
        const float len = glm::length(n);
        n = len > 0.0f ? n / len : glm::vec2(0.0f);
        shape.m_normals[i].Set(n.x, n.y);
        // The centroid is the area-weighted mean of a fan of triangles around p[0]; the first and
        // last of them are flat and add nothing.
        const float t = cross(a - p[0], b - p[0]) * 0.5f;
        centroid += t * (p[0] + a + b) / 3.0f;
        total += t;
    }
    centroid /= total;
    shape.m_centroid.Set(centroid.x, centroid.y);
    polygons.push_back(shape);
    empty = false;
}

void ColliderGeometry::setCircle(glm::vec2 centre, float radius) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(radius > 1e-6f) || !std::isfinite(radius)) {
        return;
    }
    isCircle = true;
    circle.m_p.Set(centre.x, centre.y);
    circle.m_radius = radius;
    empty = false;
}

// Has to run after the shapes are set: the queries read aabb and do not recompute it.
void ColliderGeometry::finish() {
    if (empty) {
        aabb.lowerBound.Set(0.0f, 0.0f);
        aabb.upperBound.Set(0.0f, 0.0f);
        return;
    }
    const b2Transform xf = identity();
    if (isCircle) {
        circle.ComputeAABB(&aabb, xf, 0);
        return;
    }
    polygons.front().ComputeAABB(&aabb, xf, 0);
    for (std::size_t i = 1; i < polygons.size(); ++i) {
        b2AABB more;
        polygons[i].ComputeAABB(&more, xf, 0);
        aabb.Combine(more);
    }
}

bool ColliderGeometry::containsPoint(glm::vec2 p) const {
    if (empty || p.x < aabb.lowerBound.x || p.x > aabb.upperBound.x || p.y < aabb.lowerBound.y ||
        p.y > aabb.upperBound.y) {
        return false;
    }
    const b2Vec2 q(p.x, p.y);
    const b2Transform xf = identity();
    if (isCircle) {
        return circle.TestPoint(xf, q) ||
               b2DistanceSquared(q, circle.m_p) <= circle.m_radius * circle.m_radius;
    }
    for (const b2PolygonShape& s : polygons) {
        // TestPoint is strict; a point on the edge counts as inside for the pointer.
        bool inside = true;
        for (int32 i = 0; i < s.m_count && inside; ++i) {
            inside = b2Dot(s.m_normals[i], q - s.m_vertices[i]) <= 0.0f;
        }
        if (inside) {
            return true;
        }
    }
    return false;
}

bool ColliderGeometry::aabbOverlaps(const ColliderGeometry& o) const {
    return !empty && !o.empty && b2TestOverlap(aabb, o.aabb);
}

bool ColliderGeometry::overlaps(const ColliderGeometry& o) const {
    if (!aabbOverlaps(o)) {
        return false;
    }
    const b2Transform xf = identity();
    // Visits a geometry's shapes and stops at the first one for which fn is true, so the nested
    // calls below end at the first overlapping pair.
    auto each = [](const ColliderGeometry& g, auto&& fn) {
        if (g.isCircle) {
            return fn(static_cast<const b2Shape&>(g.circle));
        }
        for (const b2PolygonShape& s : g.polygons) {
            if (fn(static_cast<const b2Shape&>(s))) {
                return true;
            }
        }
        return false;
    };
    return each(*this, [&](const b2Shape& a) {
        return each(o, [&](const b2Shape& b) { return b2TestOverlap(&a, 0, &b, 0, xf, xf); });
    });
}

bool ColliderGeometry::contact(const ColliderGeometry& o, Contact& out) const {
    if (!aabbOverlaps(o)) {
        return false;
    }
    const b2Transform xf = identity();
    bool found = false;
    auto shapes = [](const ColliderGeometry& g) {
        std::vector<const b2Shape*> v;
        if (g.isCircle) {
            v.push_back(&g.circle);
        } else {
            for (const b2PolygonShape& s : g.polygons) {
                v.push_back(&s);
            }
        }
        return v;
    };
    for (const b2Shape* a : shapes(*this)) {
        for (const b2Shape* b : shapes(o)) {
            b2Manifold m;
            const bool aFirst = collide(*a, *b, m);
            if (m.pointCount == 0) {
                continue;
            }
            b2WorldManifold wm;
            if (aFirst) {
                wm.Initialize(&m, xf, a->m_radius, xf, b->m_radius);
            } else {
                wm.Initialize(&m, xf, b->m_radius, xf, a->m_radius);
            }
            glm::vec2 n(wm.normal.x, wm.normal.y);
            if (!aFirst) {
                n = -n;
            }
            float sep = wm.separations[0];
            for (int i = 1; i < m.pointCount; ++i) {
                sep = std::min(sep, wm.separations[i]);
            }
            // The piece pair with the smallest separation wins, and its normal and points replace
            // the earlier ones together: after -0.02, a pair at -0.1 takes over. If no pair
            // touches, out is left as it came in.
            if (!found || sep < out.separation) {
                out.normal = n;
                out.separation = sep;
                out.points.clear();
                for (int i = 0; i < m.pointCount; ++i) {
                    out.points.emplace_back(wm.points[i].x, wm.points[i].y);
                }
            }
            found = true;
        }
    }
    return found;
}

// Compares the turning direction of the corners; flat ones are passed over. In the L-shape (0,0),
// (2,0), (2,1), (1,1), (1,2), (0,2) the corner at (1,1) gives -1 while the others are positive, so
// the answer is false.
bool isConvex(const std::vector<glm::vec2>& p) {
    int sign = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        const float z = cross(b - a, c - b);
        if (std::abs(z) < 1e-9f) {
            continue;
        }
        const int s = z > 0.0f ? 1 : -1;
        if (sign != 0 && s != sign) {
            return false;
        }
        sign = s;
    }
    return true;
}

// The result is a flat list with three points per triangle. Five points of a simple outline lose
// two ears, the remaining three go through the fan at the end, and 9 points come out.
std::vector<glm::vec2> triangulate(const std::vector<glm::vec2>& polygon) {
    std::vector<glm::vec2> p = polygon;
    if (signedArea(p) < 0.0f) {
        std::reverse(p.begin(), p.end());
    }
    std::vector<glm::vec2> out;
    std::size_t guard = 0;
    // A pass cuts one corner or ends the loop, so n points need at most n - 3 passes, well below
    // this cap.
    while (p.size() > 3 && guard++ < polygon.size() * polygon.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const glm::vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            if (cross(b - a, c - b) <= 0.0f) {
                continue; // reflex or flat corner
            }
            bool empty = true;
            for (std::size_t j = 0; j < p.size() && empty; ++j) {
                const glm::vec2 q = p[j];
                // Corners are recognised by value, so a repeat of a, b or c elsewhere in the
                // outline does not block the ear.
                if (q != a && q != b && q != c && insideTriangle(q, a, b, c)) {
                    empty = false;
                }
            }
            if (!empty) {
                continue;
            }
            out.insert(out.end(), {a, b, c});
            // Only the tip b goes, making a and c neighbours. The indices have shifted, so the
            // search starts again from the first corner.
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            break; // self-crossing outline: the rest is taken as a fan below
        }
    }
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        out.insert(out.end(), {p[0], p[i], p[i + 1]});
    }
    return out;
}

} // namespace plat
