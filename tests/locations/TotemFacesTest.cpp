#include "locations/part3/radad/TotemFaces.h"

#include "platform/time/Random.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::TotemFaces;

TEST(TotemFacesTest, FacesWrapAtBothEnds) {
    struct Case {
        int value;
        int faces;
        int shown;
    };
    const Case cases[] = {
        {3, 3, 0}, {-1, 3, 2}, {0, 3, 0}, {2, 3, 2}, {1, 3, 1}, {4, 4, 0}, {-1, 4, 3}, {2, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TotemFaces::wrap(c.value, c.faces), c.shown) << c.value << " of " << c.faces;
    }
}

// Every start lies in 1..count-1, so an all-zero target is never met at the start.
TEST(TotemFacesTest, StartsAvoidTheFirstFaceOnEverySegment) {
    for (int count : {2, 3, 4, 5}) {
        plat::Random random(static_cast<std::uint32_t>(count * 17));
        for (int round = 0; round < 50; ++round) {
            const std::vector<int> starts = TotemFaces::startStates(count, random);
            ASSERT_EQ(starts.size(), static_cast<std::size_t>(count));
            for (int s : starts) {
                EXPECT_GE(s, 1) << count;
                EXPECT_LE(s, count - 1) << count;
            }
            EXPECT_FALSE(TotemFaces::matches(starts, std::vector<int>(static_cast<std::size_t>(count), 0)));
        }
    }
    plat::Random random(1);
    EXPECT_EQ(TotemFaces::startStates(1, random), std::vector<int>{0});
    EXPECT_TRUE(TotemFaces::startStates(0, random).empty());
}

TEST(TotemFacesTest, ASegmentNeedsAFaceForEveryStartTheCountCanDraw) {
    EXPECT_TRUE(TotemFaces::enoughFaces(3, 3));
    EXPECT_TRUE(TotemFaces::enoughFaces(5, 3));
    EXPECT_FALSE(TotemFaces::enoughFaces(2, 3)); // a start of 2 would wrap to 0
    EXPECT_FALSE(TotemFaces::enoughFaces(1, 3));
}

TEST(TotemFacesTest, WholeOnlyWhenEverySegmentShowsItsFace) {
    EXPECT_TRUE(TotemFaces::matches({0, 2, 1}, {0, 2, 1}));
    EXPECT_FALSE(TotemFaces::matches({0, 2, 2}, {0, 2, 1}));
    EXPECT_FALSE(TotemFaces::matches({0, 2}, {0, 2, 1}));
}

} // namespace
