/*
 * Feeds accelerometer readings to a shakeable item and checks when it counts, finishes and
 * reports. The listeners write their names into one list, so the order across different events can
 * be compared. Two timings matter: a minimum interval before a reading is taken, and a quiet time
 * after which the shaking counts as stopped and the count starts again. Most waits are 0.25 s or
 * more to get past the 0.2 s interval.
 */
#include "interaction/items/ItemDefShake.h"
#include "interaction/TouchScene.h"
#include "platform/input/PointerInput.h"

#include <gtest/gtest.h>

namespace {

class ShakeItemTest : public test::TouchScene {
protected:
    // Created with the fixture, before the listeners are attached, but not initialised: tests set
    // the target and thresholds first.
    game::ItemDefShake& jar = makeItem<game::ItemDefShake>("jar", {0, 0, 0});
    std::vector<std::string> events;
    int finished = 0;

    void SetUp() override {
        jar.OnShakeStarted += [this] { events.push_back("started"); };
        jar.OnShakeStopped += [this] { events.push_back("stopped"); };
        jar.OnShake += [this](glm::vec3) { events.push_back("shake"); };
        jar.actionFinishedCallback += [this] {
            events.push_back("finished");
            ++finished;
        };
    }
    // One frame with the reading.
    void shakeFrame(glm::vec3 acc) {
        e.system<plat::PointerInput>().accelerometer().inject(acc, 1);
        h.step();
    }
};

TEST_F(ShakeItemTest, OneStrongReadingFinishesATargetOfOne) {
    jar._shakeTargetAmount = 1;
    initialize(jar);
    h.runFor(0.25f); // past the first interval
    shakeFrame({4, 0, 0});
    // The target is reached while the first reading is being handled, so the finish and the stop
    // it causes come before the report of the shake itself.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished", "stopped", "shake"}));
    EXPECT_FALSE(collider(jar));
    // Disabled now: further readings do nothing.
    h.runFor(0.3f);
    shakeFrame({4, 0, 0});
    EXPECT_EQ(finished, 1);
}

TEST_F(ShakeItemTest, ReadingsCountFromTheThresholdOnAndNotBeforeTheInterval) {
    jar._shakeTargetAmount = 1;
    initialize(jar);
    shakeFrame({4, 0, 0}); // within 0.2 s of the set-up
    EXPECT_TRUE(events.empty());
    h.runFor(0.25f);
    shakeFrame({3.5f, 0, 0}); // below 3.6
    EXPECT_TRUE(events.empty());
    // No wait is needed here: the reading below the threshold did not restart the interval. The
    // strength also counts on an axis other than x.
    shakeFrame({0, 0, 3.6f}); // exactly the threshold counts
    EXPECT_EQ(finished, 1);
}

TEST_F(ShakeItemTest, DefaultTimingsResetTheCountBetweenShakesSoTwoAreNeverReached) {
    jar._shakeTargetAmount = 2;
    initialize(jar);
    for (int i = 0; i < 6; ++i) {
        h.runFor(0.25f);
        shakeFrame({5, 0, 0});
    }
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(jar.shakeCount(), 1);
    // Each gap of about 0.27 s outlasts the default stop time and resets the count. Six shakes
    // have five gaps, and the sixth leaves the count at 1.
    EXPECT_EQ(std::count(events.begin(), events.end(), "stopped"), 5);
}

TEST_F(ShakeItemTest, StopThresholdAboveTheIntervalLetsTheCountGrow) {
    jar._shakeTargetAmount = 3;
    // Now longer than the gaps, so the count runs 1, 2, 3 within a single shake and the start is
    // reported once.
    jar._shakeStopThreshold = 0.5f;
    initialize(jar);
    for (int i = 0; i < 3; ++i) {
        h.runFor(0.25f);
        shakeFrame({5, 0, 0});
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "started"), 1);
}

TEST_F(ShakeItemTest, TargetZeroOnlyReportsAndRealTimeRunsWhilePaused) {
    initialize(jar);
    // Halts scaled time, so the interval and the stop can pass only if they are measured in real
    // time.
    e.time().setTimeScale(0.0f);
    h.step(15); // 0.25 s of real time
    shakeFrame({5, 0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"started", "shake"}));
    h.step(10);
    EXPECT_EQ(events.back(), "stopped");
    EXPECT_FALSE(jar.shaking());
    EXPECT_EQ(finished, 0);
    e.time().setTimeScale(1.0f);
}

TEST_F(ShakeItemTest, NothingBeforeInitialisationOrWhileDisabled) {
    h.step();
    // Waits past the interval in both halves, so that timing cannot be the reason nothing is
    // reported.
    h.runFor(0.3f);
    shakeFrame({5, 0, 0});
    EXPECT_TRUE(events.empty());
    jar.InitializeItem(nullptr);
    jar.enableInteraction(false);
    h.runFor(0.3f);
    shakeFrame({5, 0, 0});
    EXPECT_TRUE(events.empty());
}

TEST_F(ShakeItemTest, ATouchDoesNotFinishOnADevice) {
    // With a target of 1, a single touch counted as a shake would be enough to finish.
    jar._shakeTargetAmount = 1;
    initialize(jar);
    jar.touchDown(glm::vec3(0.0f));
    EXPECT_EQ(finished, 0);
}

} // namespace
