/*
 * Checks how platforms are laid out in a row, how they slide back and forth, and how a run answers
 * taps and contacts. Each slot starts where the last one's area ends, and the area beyond the
 * platform's width is its room to slide. The run keeps state between calls: a jump needs a landing
 * before the next, and the floor blocks everything until Reset.
 */
#include "playroom/platformer/PlatformRow.h"

#include "playroom/platformer/PlatformerRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::PlayRoom::Games::Platformer::PlatformerRun;
using game::PlayRoom::Games::Platformer::PlatformRow;

TEST(PlatformRowTest, TheFirstStandsStillAndEachNextSlidesOverHalfToAllOfItsWidth) {
    const PlatformRow::Slot first = PlatformRow::First(-3.0f, 2.0f);
    EXPECT_FLOAT_EQ(first.start, -3.0f);
    EXPECT_FLOAT_EQ(first.area, 2.1f);
    EXPECT_FLOAT_EQ(first.speed, 0.0f);
    struct Case {
        float extra;
        float area;
    };
    // The extra is a share of the width held between 0.5 and 1: 0.75 gives 2 + 0.75 * 2 = 3.5,
    // while 0.2 counts as 0.5 and 1.4 as 1.
    const std::vector<Case> cases{{0.5f, 3.0f}, {0.75f, 3.5f}, {1.0f, 4.0f}, {0.2f, 3.0f}, {1.4f, 4.0f}};
    for (const Case& c : cases) {
        const PlatformRow::Slot next = PlatformRow::Next(first, 2.0f, c.extra, 0.5f);
        EXPECT_FLOAT_EQ(next.start, first.start + first.area) << c.extra;
        EXPECT_FLOAT_EQ(next.area, c.area) << c.extra;
        EXPECT_FLOAT_EQ(next.MovingGap(), c.area - 2.0f) << c.extra;
        EXPECT_FLOAT_EQ(next.speed, 0.5f);
    }
}

TEST(PlatformRowTest, APlatformRunsUpItsGapAndBackDown) {
    struct Case {
        float t;
        float length;
        float at;
    };
    // A travel of 2.25 over 1 is one trip up and back plus 0.25; a zero length must give 0.
    const std::vector<Case> cases{{0.0f, 1.0f, 0.0f}, {0.4f, 1.0f, 0.4f}, {1.0f, 1.0f, 1.0f},
                                  {1.5f, 1.0f, 0.5f}, {2.0f, 1.0f, 0.0f}, {2.25f, 1.0f, 0.25f},
                                  {3.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(PlatformRow::PingPong(c.t, c.length), c.at, 1e-5f) << c.t << " over " << c.length;
    }
    const PlatformRow::Slot slot{2.0f, 3.0f, 0.5f, 2.0f};
    // The gap is 3 - 2 = 1, so a travel of 1.5 turns back to 0.5 and the position is 2 + 0.5.
    EXPECT_NEAR(PlatformRow::SlidePosition(slot, 1.5f), 2.5f, 1e-5f);
}

TEST(PlatformRowTest, TheFigureJumpsOnlyFromAPlatformAndTheFloorEndsEverything) {
    struct Step {
        const char* what; // "tap" or a contact tag
        // Compared only for taps; the contact is compared only for the other steps.
        bool jumps;
        PlatformerRun::Contact contact;
    };
    using C = PlatformerRun::Contact;
    const std::vector<Step> steps{
        {"tap", true, C::Nothing},     {"tap", false, C::Nothing}, // not again in the air
        {"Player", false, C::Nothing},                             // another tag changes nothing
        {"Block", false, C::Platform}, {"tap", true, C::Nothing},  {"Block", false, C::Platform},
        {"Block", false, C::Platform}, // landing again on the same one is another point
        {"tap", true, C::Nothing},     {"Floor", false, C::Floor}, {"Block", false, C::Nothing},
        {"Floor", false, C::Nothing},  {"tap", false, C::Nothing},
    };
    PlatformerRun run;
    run.Reset();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (std::string(s.what) == "tap") {
            EXPECT_EQ(run.Tap(), s.jumps) << "step " << i;
        } else {
            EXPECT_EQ(run.Touch(s.what), s.contact) << "step " << i << " " << s.what;
        }
    }
    EXPECT_TRUE(run.IsOver());
    run.Reset();
    EXPECT_FALSE(run.IsOver());
    // Reset also allows a jump at once, with no landing needed first.
    EXPECT_TRUE(run.Tap());
}

} // namespace
