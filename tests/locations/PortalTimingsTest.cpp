#include "locations/part3/reunion/PortalTimings.h"

#include "platform/time/Random.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using game::Part_3::_13_Reunion::PortalTimings;

struct Case {
    const char* name;
    float portalDuration;
    float lowest;  // every gap at least
    float highest; // every gap at most
    float stays;   // what the final wait adds to the longest gap
};

// The gaps between portals and the wait after the last, over a row of draws.
TEST(PortalTimingsTest, GapsStayInTheirRangeAndTheFinalWaitIsTheLongestPlusThePortalTime) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"one second", 1.0f, 0.2f, 0.35f, 1.0f},
        {"two seconds", 2.0f, 0.2f, 0.7f, 2.0f},
        // Too short for the range: the shortest gap, never a gap below it or an inverted range.
        {"shorter than the shortest gap", 0.3f, 0.2f, 0.2f, 0.3f},
        {"zero", 0.0f, 0.2f, 0.2f, 0.0f},
        {"negative", -1.0f, 0.2f, 0.2f, 0.0f},
        {"not a number", nan, 0.2f, 0.2f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::Random random(7);
        PortalTimings timings(random, c.portalDuration);
        float longest = 0.0f;
        for (int i = 0; i < 50; ++i) {
            const float gap = timings.nextGap();
            EXPECT_GE(gap, c.lowest);
            EXPECT_LE(gap, c.highest);
            longest = std::max(longest, gap);
            EXPECT_FLOAT_EQ(timings.longestGap(), longest);
        }
        EXPECT_FLOAT_EQ(timings.finalWait(), longest + c.stays);
    }
}

TEST(PortalTimingsTest, BeforeAnyPortalTheFinalWaitIsThePortalTimeAlone) {
    plat::Random random(3);
    PortalTimings timings(random, 1.0f);
    EXPECT_FLOAT_EQ(timings.longestGap(), 0.0f);
    EXPECT_FLOAT_EQ(timings.finalWait(), 1.0f);
}

} // namespace
