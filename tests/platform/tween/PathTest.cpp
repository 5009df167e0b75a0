/*
 * Checks curves first as bare geometry and then as something a tween moves an object along. The
 * geometry tests build a path from points and sample it by a fraction of its length, from 0 to 1.
 * The tween tests step a harness at 60 frames per second while a callback records the waypoint
 * indices it is given, so the order of the visits can be compared with the order of the points.
 */
#include "platform/tween/Path.h"

#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using plat::Path;
using plat::PathType;

void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(PathTest, CurvesPassThroughTheirWaypoints) {
    struct Case {
        const char* name;
        PathType type;
        // For the cubic curve the two lists differ: its first point is followed by groups of two
        // control points and an end point, so of its 7 points just numbers 0, 3 and 6 are
        // waypoints.
        std::vector<glm::vec3> points;
        std::vector<glm::vec3> waypoints;
    };
    const Case cases[] = {
        {"catmull-rom",
         PathType::CatmullRom,
         {{0, 0, 0}, {2, 3, 0}, {5, -1, 0}, {6, 4, 1}},
         {{0, 0, 0}, {2, 3, 0}, {5, -1, 0}, {6, 4, 1}}},
        {"bezier",
         PathType::CubicBezier,
         {{0, 0, 0}, {-1.2f, 1, 0}, {-0.7f, 3, 0}, {4, 4, 0}, {5, 4, 0}, {6, 2, 0}, {6, 0, 0}},
         {{0, 0, 0}, {4, 4, 0}, {6, 0, 0}}},
        {"linear", PathType::Linear, {{0, 0, 0}, {2, 3, 0}, {5, -1, 0}}, {{0, 0, 0}, {2, 3, 0}, {5, -1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = Path::make(c.type, c.points, 10);
        ASSERT_TRUE(path);
        ASSERT_EQ(path->waypointCount(), c.waypoints.size());
        // Below the first fraction, 0, so that the strict comparison also holds for the first
        // waypoint.
        float prev = -1.0f;
        for (std::size_t i = 0; i < c.waypoints.size(); ++i) {
            const float f = path->waypointFraction(i);
            EXPECT_GT(f, prev);
            prev = f;
            expectNear(path->pointAt(f), c.waypoints[i]);
        }
        EXPECT_FLOAT_EQ(path->waypointFraction(0), 0.0f);
        EXPECT_FLOAT_EQ(path->waypointFraction(c.waypoints.size() - 1), 1.0f);
        // Walked by distance: equal fractions cover about equal lengths.
        const float step = path->length() / 50.0f;
        for (int k = 0; k < 50; ++k) {
            const float d = glm::length(path->pointAt((k + 1) / 50.0f) - path->pointAt(k / 50.0f));
            EXPECT_NEAR(d, step, step * 0.25f);
        }
    }
}

TEST(PathTest, StraightLineLengthAndBadInput) {
    auto line = Path::make(PathType::CatmullRom, {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    ASSERT_TRUE(line);
    // The legs are 3 and 4 long, but the curve does not keep to the sharp corner, hence the wide
    // tolerance.
    EXPECT_NEAR(line->length(), 7.0f, 0.3f);
    EXPECT_FALSE(Path::make(PathType::CatmullRom, {{0, 0, 0}}));
    // Straight segments: the corner is not rounded and the halfway point lies on the first leg.
    auto corner = Path::make(PathType::Linear, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->length(), 8.0f, 1e-4f);
    expectNear(corner->pointAt(0.25f), {2, 0, 0});
    // 0.75 of 8 units is 6: the whole first leg of 4 and 2 more up the second.
    expectNear(corner->pointAt(0.75f), {4, 2, 0});
    // A cubic path takes 1 + 3n points, so three are refused.
    EXPECT_FALSE(Path::make(PathType::CubicBezier, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
}

TEST(PathTest, PathTweenVisitsWaypointsInOrderAndEndsOnTheLast) {
    test::Harness h;
    auto& go = h.engine().createObject("o");
    go.transform().setPosition({1, 1, 0});
    std::vector<int> visited;
    std::vector<glm::vec3> at;
    const std::vector<glm::vec3> points{{3, 1, 0}, {3, 4, 0}, {0, 4, 0}};
    h.engine().tweens().path(go, points, 1.0f).setEase(plat::Ease::Linear).onWaypoint([&](int i) {
        visited.push_back(i);
        at.push_back(go.transform().position());
    });
    h.step(61);
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3}));
    expectNear(go.transform().position(), points.back());
    for (std::size_t i = 0; i < at.size(); ++i) {
        // Index 0 is the place the object started from, so a later index i belongs to points[i -
        // 1]. The straight legs add up to 2 + 3 + 3 = 8 units in one second, about 0.13 a frame.
        const glm::vec3 waypoint = i == 0 ? glm::vec3(1, 1, 0) : points[i - 1];
        EXPECT_LT(glm::length(at[i] - waypoint), 0.15f); // within a frame's travel
    }
}

TEST(PathTest, SpeedBasedYoyoPathTurnsBackAtBothEnds) {
    test::Harness h;
    auto& parent = h.engine().createObject("p");
    parent.transform().setPosition({10, 0, 0});
    auto& go = h.engine().createObject("o", &parent);
    std::vector<int> visited;
    // A straight local path of length 2 at 4 units per second: half a second each way.
    plat::TweenRef t = h.engine()
                           .tweens()
                           .pathLocal(go, {{1, 0, 0}, {2, 0, 0}}, 4.0f)
                           .setSpeedBased()
                           .setEase(plat::Ease::Linear)
                           .setLoops(-1, plat::LoopType::Yoyo)
                           .onWaypoint([&](int i) { visited.push_back(i); });
    h.step(30);
    EXPECT_NEAR(go.transform().localPosition().x, 2.0f, 1e-3f);
    // Local x 2 under a parent at x 10 gives world x 12.
    EXPECT_NEAR(go.transform().position().x, 12.0f, 1e-3f);
    EXPECT_NEAR(t.duration(), 0.5f, 0.02f);
    h.step(30);
    EXPECT_NEAR(go.transform().localPosition().x, 0.0f, 1e-3f);
    // The far end, 2, is reported once although the path turns there.
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_TRUE(t.isActive());
}

} // namespace
