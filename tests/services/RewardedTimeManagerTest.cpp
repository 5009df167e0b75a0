/*
 * Checks the cool-down between two rewarded ads: its events, its count, and how it survives pauses
 * and restarts through two stored values, the seconds left and the time of saving. CoolDownRun is
 * one start of the game with its own harness, clock and preferences. Its constructor brings up the
 * remote delay, store() may then plant saved values, and startManager() comes last because the
 * manager restores its state as it starts. After that wait() moves the count, while advancing the
 * clock alone stands for time spent away.
 */
#include "services/RewardedTimeManager.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/time/ClockService.h"
#include "platform/time/TestWallClock.h"
#include "services/FirebaseControl.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::RewardedTimeManager;

// Each run's clock starts here, in whole seconds since 1970, so saved times can be written as
// kStart plus or minus a few seconds.
constexpr std::int64_t kStart = 1'700'000'000;

// One run of the game: the remote services started with a given delay, a settable clock, and the
// cool-down manager with its events recorded.
struct CoolDownRun {
    test::GameHarness h;
    plat::TestWallClock& clock = h.engine().system<plat::ClockService>().useTestClock(
        plat::DateTime::fromUnixMicroseconds(kStart * 1'000'000, plat::DateTime::Kind::Utc));
    plat::Prefs& prefs = h.engine().system<plat::Prefs>();
    RewardedTimeManager* manager = nullptr;
    std::vector<std::string> events;

    explicit CoolDownRun(int delay) {
        h.engine().system<plat::RemoteConfigService>().setServerValues({{"REWARDED_AD_DELAY", delay}});
        h.engine().createObject("FirebaseControl").addComponent<game::FirebaseControl>();
        h.step(10);
    }

    void startManager() {
        manager = &h.engine().createObject("RewardedTimeManager").addComponent<RewardedTimeManager>();
        // The handlers are attached before the first step, so what the manager raises during its
        // first frames is recorded too.
        manager->OnRewardedBecameUnavailable += [this] { events.push_back("unavailable"); };
        manager->OnRewardedBecameAvailable += [this] { events.push_back("available"); };
        manager->OnTimeTick += [this](int s) { events.push_back(std::to_string(s)); };
        h.step(2);
    }

    // Has to be called before startManager(), or the manager has already started without these
    // values.
    void store(int left, const std::string& lastTime) {
        prefs.setInt(RewardedTimeManager::TIME_LEFT_KEY, left);
        prefs.setString(RewardedTimeManager::LAST_TIME_ENTERED_KEY, lastTime);
    }
    // The default of -1 tells a key that was never written from a stored 0.
    int storedLeft() const { return prefs.getInt(RewardedTimeManager::TIME_LEFT_KEY, -1); }
    std::string storedTime() const { return prefs.getString(RewardedTimeManager::LAST_TIME_ENTERED_KEY); }
    std::int64_t now() const { return clock.utcNow().secondsSinceEpoch(); }
    // Wall clock and game time move together.
    void wait(float seconds) {
        // The clock jumps first, so code that reads it during the following frames sees the end of
        // the wait.
        clock.advance(plat::TimeSpan::fromSeconds(seconds));
        h.runFor(seconds);
    }
};

TEST(RewardedTimeManagerTest, AFreeHintBlocksTheNextForTheRemoteDelayThenStoresTheEnd) {
    CoolDownRun run(2);
    run.startManager();
    EXPECT_TRUE(run.manager->CanUseRewarded());
    EXPECT_EQ(run.manager->TimeLeft(), 0);

    run.manager->RewardedAdUsed();
    EXPECT_FALSE(run.manager->CanUseRewarded());
    EXPECT_FLOAT_EQ(run.manager->TimeLeftPercent(), 1.0f);
    run.wait(1.05f);
    // The starting value 2 gives no tick; the first one comes after a second, with 1 left.
    EXPECT_EQ(run.events, (std::vector<std::string>{"unavailable", "1"}));
    EXPECT_FALSE(run.manager->CanUseRewarded());
    run.wait(1.0f);
    // After 2.05 s the count reaches 0, and that tick comes before the event that frees the
    // button.
    EXPECT_EQ(run.events, (std::vector<std::string>{"unavailable", "1", "0", "available"}));
    EXPECT_TRUE(run.manager->CanUseRewarded());
    // The end is saved as well, so a later start finds nothing left to count.
    EXPECT_EQ(run.storedLeft(), 0);
    EXPECT_EQ(run.storedTime(), std::to_string(run.now()));
}

// No FirebaseControl is created here, so no remote delay arrives. Both events still come, in their
// usual order and within the call itself, as no frame runs between RewardedAdUsed() and the check.
TEST(RewardedTimeManagerTest, WithoutRemoteServicesTheCountOfZeroEndsAtOnce) {
    test::GameHarness h;
    auto& manager = h.engine().createObject("RewardedTimeManager").addComponent<RewardedTimeManager>();
    std::vector<std::string> events;
    manager.OnRewardedBecameUnavailable += [&] { events.push_back("unavailable"); };
    manager.OnRewardedBecameAvailable += [&] { events.push_back("available"); };
    h.runFor(3.5f);
    manager.RewardedAdUsed();
    EXPECT_EQ(events, (std::vector<std::string>{"unavailable", "available"}));
    EXPECT_TRUE(manager.CanUseRewarded());
}

struct RestoreCase {
    const char* label;
    int storedLeft;
    std::string storedTime; // "" leaves the key out; "now+N" is relative to the start
    // Kept apart from expectLeft because the two can differ: with 1 s left the manager reports 1
    // but does not block the ad.
    bool expectCount;
    int expectLeft;
};

std::string relative(const std::string& t) {
    // Text that does not begin with "now" goes through unchanged, which lets the broken save times
    // reach the manager as they are.
    if (t.rfind("now", 0) != 0) {
        return t;
    }
    // "now-15" gives kStart - 15, and std::stoll also takes the plus sign of "now+500". A bare
    // "now" is handled apart because std::stoll throws on an empty string.
    return std::to_string(kStart + (t == "now" ? 0 : std::stoll(t.substr(3))));
}

TEST(RewardedTimeManagerTest, AStoredCoolDownGoesOnFromTheClock) {
    // The time away is subtracted first and the result is then held between 0 and the delay of 60.
    // So 40 saved 15 s ago gives 25, and the int ceiling saved 10 s ago still gives 60, not 50. A
    // save time that can't be used, or lies ahead of the clock, counts as no time away, so 30
    // stays 30. The int floor must end at 0 and not wrap round to a large positive count.
    const std::vector<RestoreCase> cases = {
        {"nothing stored", 0, "", false, 0},
        {"restart 15 s after a quit with 40 left", 40, "now-15", true, 25},
        {"restart 39 s later: 1 left is not counted", 40, "now-39", false, 1},
        {"long gone", 40, "now-4000", false, 0},
        {"clock set back: the save time is taken as now", 30, "now+500", true, 30},
        {"time left above the delay is cut to it", 100000, "now", true, 60},
        {"negative time left", -50, "now", false, 0},
        {"save time that is not a number", 30, "12abc", true, 30},
        {"save time out of range", 30, "99999999999999999999999", true, 30},
        {"empty save time", 30, " ", true, 30},
        {"save time at the 64-bit floor", 30, "-9223372036854775808", true, 30},
        {"save time at the 64-bit ceiling", 30, "9223372036854775807", true, 30},
        {"save time before 1970", 30, "-1", true, 30},
        {"time left at the int ceiling", 2147483647, "now-10", true, 60},
        {"time left at the int floor", -2147483647 - 1, "now-10", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new run for each row, so no stored value or running count carries over from the row
        // before.
        CoolDownRun run(60);
        if (!c.storedTime.empty()) {
            run.store(c.storedLeft, relative(c.storedTime));
        }
        run.startManager();
        EXPECT_EQ(run.manager->TimeLeft(), c.expectLeft);
        EXPECT_EQ(run.manager->CanUseRewarded(), !c.expectCount);
        if (c.expectCount) {
            // One tick later the value must have dropped by one, which shows that the count runs
            // and was not merely restored.
            run.wait(1.05f);
            EXPECT_EQ(run.manager->TimeLeft(), c.expectLeft - 1);
        }
    }
}

TEST(RewardedTimeManagerTest, APauseLongerThanTheRemainderEndsTheCoolDownOnResume) {
    CoolDownRun run(40);
    run.startManager();
    run.manager->RewardedAdUsed();
    run.wait(5.05f);
    ASSERT_EQ(run.manager->TimeLeft(), 35);

    // Pausing saves the count and the time at once, in case the game never comes back from the
    // background.
    run.h.engine().pause(true);
    EXPECT_EQ(run.storedLeft(), 35);
    EXPECT_EQ(run.storedTime(), std::to_string(run.now()));
    // Only the wall clock moves, since no frames run while the game is away.
    run.clock.advance(plat::TimeSpan::fromSeconds(100));
    // Drops the events from before the pause. The 100 s away exceed the 35 left, so the resume
    // gives "available" alone, with no tick of 0 before it.
    run.events.clear();
    run.h.engine().pause(false);
    run.h.step();
    EXPECT_EQ(run.events, (std::vector<std::string>{"available"}));
    EXPECT_TRUE(run.manager->CanUseRewarded());
    EXPECT_EQ(run.storedLeft(), 0);
}

TEST(RewardedTimeManagerTest, AShortPauseResumesTheCountWithTheTimeAwaySubtracted) {
    CoolDownRun run(40);
    run.startManager();
    run.manager->RewardedAdUsed();
    run.h.engine().pause(true);
    run.clock.advance(plat::TimeSpan::fromSeconds(10));
    run.h.engine().pause(false);
    run.h.step();
    // No second was counted before the pause, so the full 40 less the 10 away leaves 30.
    EXPECT_EQ(run.manager->TimeLeft(), 30);
    EXPECT_FALSE(run.manager->CanUseRewarded());
}

TEST(RewardedTimeManagerTest, ACoolDownGoesOnAcrossARestart) {
    int left = 0;
    std::string time;
    {
        CoolDownRun first(40);
        first.startManager();
        first.manager->RewardedAdUsed();
        first.wait(10.05f);
        first.h.engine().quit();
        // Read out before the block ends, because the run and its preferences go out of scope
        // there.
        left = first.storedLeft();
        time = first.storedTime();
    }
    EXPECT_EQ(left, 30);
    // The clock stands at kStart + 10.05 s, and the saved time drops the fraction.
    EXPECT_EQ(time, std::to_string(kStart + 10));

    CoolDownRun second(40);
    // The second run's clock begins at kStart again, so 25 s are needed to get 15 s past the save
    // at kStart + 10. The 30 s left then become 15.
    second.clock.advance(plat::TimeSpan::fromSeconds(25)); // 15 s after the quit
    second.store(left, time);
    second.startManager();
    EXPECT_EQ(second.manager->TimeLeft(), 15);
    EXPECT_FALSE(second.manager->CanUseRewarded());
}

TEST(RewardedTimeManagerTest, ASecondManagerRemovesItself) {
    CoolDownRun run(40);
    run.startManager();
    auto& other = run.h.engine().createObject("Another");
    other.addComponent<RewardedTimeManager>();
    run.h.step();
    // Only the extra component goes; its game object stays and the first manager remains the
    // shared one.
    EXPECT_EQ(other.getComponent<RewardedTimeManager>(), nullptr);
    EXPECT_EQ(RewardedTimeManager::shared(), run.manager);
}

} // namespace
