/*
 * Checks the geometry of the box, circle and polygon colliders and how they enter and leave the
 * physics world. A table of shapes is run through one test body that builds the collider and asks
 * it about points inside and outside, with the scale, rotation, offset and parent of its object
 * applied. The remaining tests change the object or the collider directly and expect point queries
 * to follow at once, without a frame being stepped. Setters given bad values must keep the old
 * value and log one line.
 */
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "support/Harness.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using plat::GameObject;

// One row of the table: build adds a collider to a fresh object and may also change its transform,
// and the points are in world space.
struct ShapeCase {
    const char* what;
    std::function<void(GameObject&)> build; // object at the origin
    std::vector<glm::vec2> inside, outside;
};

// GoogleTest finds this by its name and argument type; without it a failing row would be printed
// as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.what;
}

class ShapeTable : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTable, PointsInsideAndOutside) {
    test::Harness h;
    h.engine().addSystem<plat::PhysicsWorld>(h.engine());
    GameObject& go = h.engine().createObject("Shape");
    GetParam().build(go);
    // Looking the collider up by its base class lets the same body serve each shape.
    auto* c = go.getComponent<plat::Collider2D>();
    ASSERT_NE(c, nullptr);
    for (glm::vec2 p : GetParam().inside) {
        EXPECT_TRUE(c->overlapPoint(p)) << p.x << ", " << p.y;
    }
    for (glm::vec2 p : GetParam().outside) {
        EXPECT_FALSE(c->overlapPoint(p)) << p.x << ", " << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTable,
    ::testing::Values(ShapeCase{"box",
                                [](GameObject& g) {
                                    // A size of 2 by 1 reaches 1 and 0.5 from the centre, so the
                                    // corner (1, 0.5) lies exactly on the edge and counts as
                                    // inside.
                                    g.addComponent<plat::BoxCollider2D>().setSize({2, 1});
                                },
                                {{0, 0}, {0.99f, 0.49f}, {1, 0.5f}},
                                {{1.01f, 0}, {0, 0.51f}}},
                      ShapeCase{"box rotated 45 degrees",
                                [](GameObject& g) {
                                    g.addComponent<plat::BoxCollider2D>();
                                    // The unit box becomes a diamond reaching about 0.707 along
                                    // each axis: 0.65 is inside and 0.75 is not. The point (0.45,
                                    // 0.45) would be inside the unrotated box, but its coordinates
                                    // add up to 0.9, past the slanted edge.
                                    g.transform().setEulerAngles({0, 0, 45});
                                },
                                {{0.65f, 0}, {0, -0.65f}},
                                {{0.45f, 0.45f}, {0.75f, 0}}},
                      ShapeCase{"box with offset and parent scale",
                                [](GameObject& g) {
                                    GameObject& parent = g.engine().createObject("Parent");
                                    parent.transform().setLocalScale({2, 3, 1});
                                    parent.transform().setPosition({1, 0, 0});
                                    // With false the child keeps its local values and takes on the
                                    // parent's scale and position. The offset of 1 is doubled and
                                    // added to the parent's x of 1, so the centre is at (3, 0).
                                    // The unit box becomes 2 by 3 and covers x from 2 to 4 and y
                                    // from -1.5 to 1.5.
                                    g.transform().setParent(&parent.transform(), false);
                                    g.addComponent<plat::BoxCollider2D>().setOffset({1, 0});
                                },
                                {{3, 0}, {3.9f, 1.4f}, {2.1f, -1.4f}},
                                {{1.9f, 0}, {3, 1.6f}}},
                      ShapeCase{"box flattened to zero width is never hit",
                                [](GameObject& g) {
                                    g.addComponent<plat::BoxCollider2D>();
                                    // With no width there is no area, so even the centre is a
                                    // miss.
                                    g.transform().setLocalScale({0, 1, 1});
                                },
                                {},
                                {{0, 0}}},
                      ShapeCase{"circle grows with the larger scale",
                                [](GameObject& g) {
                                    g.addComponent<plat::CircleCollider2D>().setRadius(1);
                                    // The larger factor, 2, applies in both directions, so the
                                    // shape stays a circle of radius 2. The point (1.5, 1.5) is
                                    // about 2.12 from the centre and falls outside.
                                    g.transform().setLocalScale({1, 2, 1});
                                },
                                {{1.9f, 0}, {0, -1.9f}},
                                {{1.5f, 1.5f}, {2.1f, 0}}},
                      ShapeCase{"concave L polygon",
                                [](GameObject& g) {
                                    // The point (1.5, 1.5) lies within the bounds but in the
                                    // notch, so a test against the bounds alone would wrongly
                                    // accept it.
                                    g.addComponent<plat::PolygonCollider2D>().setPoints(
                                        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
                                },
                                {{0.5f, 0.5f}, {1.5f, 0.5f}, {0.5f, 1.5f}},
                                {{1.5f, 1.5f}, {-0.1f, 0.5f}}},
                      ShapeCase{"clockwise convex polygon with many points",
                                [](GameObject& g) {
                                    std::vector<glm::vec2> pts;
                                    for (int i = 0; i < 20; ++i) {
                                        // The minus sign makes the points run clockwise. They lie
                                        // on the unit circle, so (0.75, 0.75), about 1.06 from the
                                        // centre, is outside.
                                        const float a = -static_cast<float>(i) * 2.0f * 3.14159265f / 20.0f;
                                        pts.emplace_back(std::cos(a), std::sin(a));
                                    }
                                    g.addComponent<plat::PolygonCollider2D>().setPoints(pts);
                                },
                                {{0, 0}, {0.9f, 0}, {-0.6f, 0.6f}, {0, -0.9f}},
                                {{1.01f, 0}, {0.75f, 0.75f}}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "box rotated
        // 45 degrees" becomes "box_rotated_45_degrees". The names must also stay distinct after
        // the replacement.
        std::string n = info.param.what;
        for (char& ch : n) {
            // The cast matters because isalnum is undefined for a negative char.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return n;
    });

TEST(Collider, FollowsItsObjectAndReportsBounds) {
    test::Harness h;
    h.engine().addSystem<plat::PhysicsWorld>(h.engine());
    GameObject& go = h.engine().createObject("Box");
    auto& box = go.addComponent<plat::BoxCollider2D>();
    box.setSize({2, 4});
    // The z of 3 has no effect on the point queries and appears only in the centre of the bounds.
    go.transform().setPosition({5, 1, 3});
    EXPECT_TRUE(box.overlapPoint({5.9f, 2.9f}));
    const plat::Bounds b = box.bounds();
    EXPECT_NEAR(b.center.x, 5, 1e-5f);
    EXPECT_NEAR(b.center.y, 1, 1e-5f);
    EXPECT_NEAR(b.center.z, 3, 1e-5f);
    // Extents are half sizes: 2 by 4 gives 1 and 2.
    EXPECT_NEAR(b.extents.x, 1, 1e-5f);
    EXPECT_NEAR(b.extents.y, 2, 1e-5f);
    // The box now covers x from -1 to 1, so the point that was a hit before the move is a miss,
    // with no step in between.
    go.transform().translate({-5, 0, 0});
    EXPECT_FALSE(box.overlapPoint({5.9f, 2.9f}));
    EXPECT_TRUE(box.overlapPoint({0.9f, 2.9f}));
    // The new width reaches 2 from the centre, which brings 1.9 inside.
    box.setSize({4, 4});
    EXPECT_TRUE(box.overlapPoint({1.9f, 2.9f}));
}

TEST(Collider, SettersTurnAwayBadValues) {
    test::Harness h;
    GameObject& go = h.engine().createObject("Bad");
    auto& box = go.addComponent<plat::BoxCollider2D>();
    auto& circle = go.addComponent<plat::CircleCollider2D>();
    auto& poly = go.addComponent<plat::PolygonCollider2D>();
    // The polygon's default outline is remembered here, so the check below does not depend on what
    // it is.
    const auto points = poly.points();
    plat::Log::clearRecent();
    box.setSize({NAN, 1});
    box.setSize({-1, 1});
    box.setOffset({0, INFINITY});
    circle.setRadius(-2);
    circle.setRadius(NAN);
    // Two points enclose no area. The next call has enough points, but one bad coordinate turns
    // the whole list away.
    poly.setPoints({{0, 0}, {1, 1}});
    poly.setPoints({{0, 0}, {1, 0}, {NAN, 1}});
    EXPECT_EQ(box.size(), glm::vec2(1));
    EXPECT_EQ(box.offset(), glm::vec2(0));
    EXPECT_EQ(circle.radius(), 0.5f);
    EXPECT_EQ(poly.points(), points);
    // Seven bad calls were made above, and each must leave exactly one line.
    const auto lines = plat::Log::recent();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("turned away") != std::string::npos; }),
              7);
}

TEST(Collider, JoinsTheWorldOnlyWhileEnabledAndActive) {
    test::Harness h;
    auto& world = h.engine().addSystem<plat::PhysicsWorld>(h.engine());
    GameObject& go = h.engine().createObject("Box");
    auto& box = go.addComponent<plat::BoxCollider2D>();
    EXPECT_EQ(world.colliders().size(), 1u);
    box.setEnabled(false);
    // The box sits on the origin, so an empty answer means that the world no longer sees it.
    EXPECT_TRUE(world.overlapPoint({0, 0}).empty());
    box.setEnabled(true);
    go.setActive(false);
    EXPECT_TRUE(world.overlapPoint({0, 0}).empty());
    go.setActive(true);
    EXPECT_EQ(world.overlapPoint({0, 0}).size(), 1u);
    // A clone gets a collider of its own.
    GameObject& copy = h.engine().clone(go);
    // The copy lies in the same place and is found without a step, which shows that it joined the
    // world on its own.
    EXPECT_EQ(world.overlapPoint({0, 0}).size(), 2u);
    EXPECT_NE(copy.getComponent<plat::Collider2D>(), &box);
    h.engine().destroy(copy);
    h.step();
    EXPECT_EQ(world.colliders().size(), 1u);
}

TEST(Collider, AWorldInstalledLateFindsEnabledColliders) {
    test::Harness h;
    h.engine().createObject("A").addComponent<plat::BoxCollider2D>();
    GameObject& off = h.engine().createObject("Off");
    off.addComponent<plat::BoxCollider2D>();
    off.setActive(false);
    // The world is added after the objects, so it has to find the existing colliders itself. The
    // one on the inactive object is left out until that object is switched on.
    auto& world = h.engine().addSystem<plat::PhysicsWorld>(h.engine());
    EXPECT_EQ(world.colliders().size(), 1u);
    off.setActive(true);
    EXPECT_EQ(world.colliders().size(), 2u);
}

} // namespace
