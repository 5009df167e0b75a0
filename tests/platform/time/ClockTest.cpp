/*
 * Checks a stopwatch and the wall clocks without sleeping: time moves when the harness steps
 * frames, when a captured variable changes or when a test clock is told to move. Each test follows
 * one instance through a series of calls, so an expectation depends on the calls before it. The
 * last test reaches the clock through the engine's service, where a replaced clock must show in
 * what the service reports.
 */
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/time/ClockService.h"
#include "platform/time/Stopwatch.h"
#include "platform/time/SystemWallClock.h"
#include "platform/time/TestWallClock.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using plat::DateTime;
using plat::TimeSpan;

TEST(StopwatchTest, ReadsTheEngineClockFrameByFrame) {
    test::Harness h;
    auto sw = plat::Stopwatch::startNew();
    EXPECT_TRUE(sw.isRunning());
    // The figures put one step at 1/60 s: 30 steps read 0.5 s, and the 60 steps taken while
    // stopped add nothing.
    h.step(30);
    EXPECT_NEAR(sw.elapsedSeconds(), 0.5, 1e-6);
    EXPECT_EQ(sw.elapsedMilliseconds(), 500);
    sw.stop();
    h.step(60);
    EXPECT_EQ(sw.elapsedMilliseconds(), 500); // stopped time does not count
    sw.start();
    sw.start(); // a second start changes nothing
    h.step(15);
    EXPECT_EQ(sw.elapsedMilliseconds(), 750);
    // It reads real time: a frozen game clock does not stop it.
    h.engine().time().setTimeScale(0.0f);
    h.step(15);
    EXPECT_EQ(sw.elapsedMilliseconds(), 1000);
    // restart() zeroes the reading and keeps running, so 6 steps read 100 ms. reset() zeroes it
    // and stops, so 6 more leave it at exactly 0.
    sw.restart();
    EXPECT_EQ(sw.elapsedMilliseconds(), 0);
    h.step(6);
    EXPECT_EQ(sw.elapsedMilliseconds(), 100);
    sw.reset();
    EXPECT_FALSE(sw.isRunning());
    h.step(6);
    EXPECT_EQ(sw.elapsedSeconds(), 0.0);
}

TEST(StopwatchTest, TakesAnySourceOfSeconds) {
    double now = 100.0;
    // The lambda captures now by reference, so assigning to now moves the clock. 2.25 is exact in
    // binary, which allows EXPECT_EQ on doubles.
    plat::Stopwatch sw([&] { return now; });
    EXPECT_EQ(sw.elapsedSeconds(), 0.0);
    sw.start();
    now = 102.25;
    EXPECT_EQ(sw.elapsedSeconds(), 2.25);
    EXPECT_EQ(sw.elapsedMilliseconds(), 2250);
    sw.stop();
    now = 200.0;
    EXPECT_EQ(sw.elapsedSeconds(), 2.25);
}

TEST(WallClockTest, TestClockMovesOnlyWhenTold) {
    plat::TestWallClock clock(*DateTime::parseIso8601("2024-01-05T21:59:40Z"), TimeSpan::fromHours(2));
    EXPECT_EQ(clock.utcNow().toIso8601(), "2024-01-05T21:59:40Z");
    EXPECT_EQ(clock.now().toIso8601(), "2024-01-05T23:59:40");
    EXPECT_EQ(clock.now().kind(), DateTime::Kind::Local);
    clock.advance(TimeSpan::fromSeconds(20));
    EXPECT_EQ(clock.now().toIso8601(), "2024-01-06T00:00:00");
    clock.set(*DateTime::parseIso8601("2024-01-05T23:59:50")); // local, at the clock's offset
    EXPECT_EQ(clock.utcNow().toIso8601(), "2024-01-05T21:59:50Z");
    // A new offset keeps the UTC instant and shifts only the local reading: 21:59:50 less 5 hours
    // is 16:59:50.
    clock.setLocalOffset(TimeSpan::fromHours(-5));
    EXPECT_EQ(clock.now().toIso8601(), "2024-01-05T16:59:50");
}

TEST(WallClockTest, SystemClockAgreesWithItself) {
    plat::SystemWallClock clock;
    const auto utc = clock.utcNow();
    EXPECT_EQ(utc.kind(), DateTime::Kind::Utc);
    EXPECT_GT(utc.year(), 2020);
    EXPECT_EQ(clock.now().kind(), DateTime::Kind::Local);
    // The clock is read again here, so the gap is not exactly zero; duration() drops its sign.
    EXPECT_LT((clock.now().toUtc() - utc).duration(), TimeSpan::fromMinutes(1));
}

TEST(WallClockTest, EngineServiceIsReplaceable) {
    test::Harness h;
    auto& service = h.engine().addSystem<plat::ClockService>();
    EXPECT_NE(dynamic_cast<const plat::SystemWallClock*>(&service.wallClock()), nullptr);
    auto& test = service.useTestClock(*DateTime::parseIso8601("2024-01-05T23:59:50Z"));
    EXPECT_EQ(plat::Engine::current().system<plat::ClockService>().utcNow().toIso8601(),
              "2024-01-05T23:59:50Z");
    test.advance(TimeSpan::fromSeconds(5));
    EXPECT_EQ(service.now().toIso8601(), "2024-01-05T23:59:55");

    plat::Log::clearRecent();
    // Null is refused and the current clock stays in place, so the reference test remains usable.
    service.setWallClock(nullptr);
    EXPECT_TRUE(plat::Log::contains("turned away"));
    EXPECT_EQ(&service.wallClock(), &test);
}

} // namespace
