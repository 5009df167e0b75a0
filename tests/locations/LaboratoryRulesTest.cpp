/*
 * Checks two pieces of laboratory arithmetic without opening a scene: the meter reading worked out
 * from two points and a range, and the control points of the dynamite's flight. Both tests walk a
 * table of cases under a trace that names the failing row. The flight test also feeds its points
 * to the platform's path builder, so the format the tween expects is covered along with the
 * numbers.
 */
#include "locations/part2/laboratory/DynamiteFlight.h"
#include "locations/part2/laboratory/RadiationReading.h"
#include "platform/tween/Path.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using game::RadiationReading;

// In rows with inZone set, needle and volume are not compared, so the -81 and -90 there only show
// where the formula would lead.
struct ReadingCase {
    std::string what;
    glm::vec3 sign;
    glm::vec3 source;
    float maxDist;
    float closeness;
    bool inZone;
    float needle;
    float volume;
};

// Closeness is 1 - distance / maxDist on x and y, the needle 90 - 180 * closeness, the volume
// closeness / 0.9 up to 1. In the halfway row the distance is 2.5 of 5: closeness 0.5, needle 0,
// volume about 0.56. Below zero closeness the needle stays at 90.
TEST(RadiationReadingTest, TheMeterReadsTheSignsDistanceToTheSource) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<ReadingCase> cases{
        {"beyond maxDist: the needle rests, the clicks are silent",
         {7, 0, 0},
         {0, 0, 0},
         5,
         -0.4f,
         false,
         90,
         0},
        {"at maxDist", {0, 5, 0}, {0, 0, 0}, 5, 0, false, 90, 0},
        {"halfway", {1.5f, 2, 0}, {0, 0, 0}, 5, 0.5f, false, 0, 0.5f / 0.9f},
        {"just outside the zone: loudest, needle at -72", {3.5f, 1, 0}, {3, 1, 0}, 5, 0.9f, false, -72, 1},
        {"inside the zone", {3.25f, 1, 0}, {3, 1, 0}, 5, 0.95f, true, -81, 1},
        {"on the source", {2, 2, 0}, {2, 2, 0}, 5, 1, true, -90, 1},
        {"depth is ignored", {2, 2, 4}, {2, 2, -3}, 5, 1, true, -90, 1},
        {"a smaller camera shrinks the range", {0, 2, 0}, {0, 0, 0}, 2.5f, 0.2f, false, 54, 0.2f / 0.9f},
        {"no range measures nothing", {0, 0, 0}, {0, 0, 0}, 0, 0, false, 90, 0},
        {"a range that is no number measures nothing", {0, 0, 0}, {0, 0, 0}, nan, 0, false, 90, 0},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RadiationReading r = RadiationReading::of(c.sign, c.source, c.maxDist);
        EXPECT_NEAR(r.closeness, c.closeness, 1e-4f);
        EXPECT_EQ(r.inZone, c.inZone);
        if (!c.inZone) {
            // Inside the zone the meter leaves needle and volume where they were.
            EXPECT_NEAR(r.needleAngle, c.needle, 1e-3f);
            EXPECT_NEAR(r.volume, c.volume, 1e-4f);
        }
        // These hold for rows inside the zone too, and for the zero and NaN ranges, where a plain
        // division would spread NaN into the angle and the volume.
        EXPECT_TRUE(std::isfinite(r.needleAngle));
        EXPECT_TRUE(std::isfinite(r.volume));
    }
}

struct FlightCase {
    glm::vec3 from;
    glm::vec3 to;
};

TEST(DynamiteFlightTest, TheStickArcsFromWhereItWasLetGoOntoTheHatch) {
    const std::vector<FlightCase> cases{
        {{-1.0f, -0.3f, 0.0f}, {-0.1f, -0.9f, 0.0f}},
        {{2.0f, 1.0f, 0.0f}, {-3.0f, 0.5f, 0.0f}},
        {{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 2.0f}},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
        const std::vector<glm::vec3> points = game::dynamiteFlightPoints(c.from, c.to);
        ASSERT_EQ(points.size(), 3u) << "one cubic segment: two controls and its end";
        EXPECT_EQ(points[0], c.from + glm::vec3(0.7f, -0.2f, 0.0f))
            << "out to the right and down from the start";
        EXPECT_EQ(points[1], c.to + glm::vec3(0.5f, 0.3f, 0.0f))
            << "in from above and to the right of the end";
        EXPECT_EQ(points[2], c.to) << "it lands on the hatch";
        // The flight points leave out the start, so it is put in front: four points make one cubic
        // segment.
        std::vector<glm::vec3> path{c.from};
        path.insert(path.end(), points.begin(), points.end());
        const auto curve = plat::Path::make(plat::PathType::CubicBezier, path, 10);
        ASSERT_TRUE(curve.has_value()) << "the path tween takes the points";
        EXPECT_LT(glm::length(curve->pointAt(0.0f) - c.from), 1e-4f);
        EXPECT_LT(glm::length(curve->pointAt(1.0f) - c.to), 1e-4f);
    }
}

} // namespace
