/*
 * Checks the event countdown against an end time taken from the settings. Countdown sets a test
 * clock, creates the manager and records the text of each tick; run() then moves clock and frames
 * together. The clock must be set before the manager is created, because a start at or after the
 * end never ticks.
 */
#include "services/XmasEventTimeManager.h"

#include "platform/scene/Engine.h"
#include "platform/time/ClockService.h"
#include "platform/time/TestWallClock.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::XmasEventTimeManager;

// The countdown on a test clock that moves with the frames.
struct Countdown {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    plat::TestWallClock& clock =
        e.system<plat::ClockService>().useTestClock({}, plat::TimeSpan::fromHours(3));
    XmasEventTimeManager* manager = nullptr;
    std::vector<std::string> ticks;

    void startAt(const char* localNow) {
        clock.set(*plat::DateTime::parseIso8601(localNow));
        manager = &e.createObject("XmasEventTimeManager").addComponent<XmasEventTimeManager>();
        manager->OnTimerTick += [this](const std::string& left) { ticks.push_back(left); };
    }
    void run(float seconds) {
        // The clock moves by one frame before each step, so the manager never sees it jump over a
        // second.
        for (float t = 0.0f; t < seconds; t += test::Harness::kFrameTime) {
            clock.advance(plat::TimeSpan::fromSeconds(test::Harness::kFrameTime));
            h.step();
        }
    }
};

TEST(XmasEventTimeManagerTest, TheEndComesFromTheSettingsOnTheLocalClock) {
    Countdown c;
    c.startAt("2024-01-05T23:59:49");
    EXPECT_EQ(c.manager->END_TIME.toIso8601(), "2024-01-05T23:59:50");
    EXPECT_FALSE(c.manager->IsTimeOver(*plat::DateTime::parseIso8601("2024-01-05T23:59:49.999")));
    // The end itself already counts as over.
    EXPECT_TRUE(c.manager->IsTimeOver(*plat::DateTime::parseIso8601("2024-01-05T23:59:50")));
}

TEST(XmasEventTimeManagerTest, StartedAfterTheEndNeverTicks) {
    Countdown c;
    c.startAt("2024-01-05T23:59:50");
    c.run(5.0f);
    EXPECT_TRUE(c.ticks.empty());
    EXPECT_FALSE(c.manager->isTicking());
}

TEST(XmasEventTimeManagerTest, ACountdownTicksEachSecondDownToZeroThenStops) {
    Countdown c;
    c.startAt("2024-01-05T23:59:46.500");
    c.run(10.0f);
    // 3.5 s remain at the start and fractions are dropped, so the ticks read 3, 2, 1 and 0 at half
    // a second left. The last 0 comes once the end is reached.
    EXPECT_EQ(c.ticks,
              (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "00:00:00", "00:00:00"}));
    EXPECT_FALSE(c.manager->isTicking());
}

TEST(XmasEventTimeManagerTest, DaysShowOnlyWhileAWholeDayIsLeft) {
    Countdown c;
    c.startAt("2024-01-03T20:55:44");
    c.h.step();
    ASSERT_FALSE(c.ticks.empty());
    // From 3 January 20:55:44 to 5 January 23:59:50 is 2 days, 3 hours, 4 minutes and 6 seconds.
    EXPECT_EQ(c.ticks.front(), "02:03:04:06");
    EXPECT_TRUE(c.manager->isTicking());
}

} // namespace
