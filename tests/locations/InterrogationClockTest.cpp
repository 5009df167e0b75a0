#include "interaction/InteractionScene.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part2/interrogation/ClockControl.h"
#include "locations/part2/interrogation/ItemClickIncrementor.h"
#include "platform/ui/TextMesh.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::ClockControl;
using game::ItemClickIncrementor;

// The wall clock alone: its two press-and-hold buttons, its numbers and the clock to collect.
class InterrogationClockTest : public test::InteractionScene {
protected:
    ClockControl* clock = nullptr;
    ItemClickIncrementor* hours = nullptr;
    ItemClickIncrementor* minutes = nullptr;
    game::ItemDefClick* collect = nullptr;
    plat::TextMesh* hourText = nullptr;
    plat::TextMesh* minuteText = nullptr;

    void SetUp() override {
        InteractionScene::SetUp();
        auto& puzzle = e.createObject("ClockPuzzle", root);
        puzzle.addComponent<plat::AudioSource>();
        clock = &puzzle.addComponent<ClockControl>();
        hours = &item<ItemClickIncrementor>("HourButton", {-1.5f, 0.0f}, &puzzle);
        minutes = &item<ItemClickIncrementor>("MinuteButton", {1.5f, 0.0f}, &puzzle);
        for (ItemClickIncrementor* b : {hours, minutes}) {
            b->initItselfAtStart = true;
        }
        collect = &item<game::ItemDefClick>("ClockCollect", {0.0f, 2.0f});
        hourText = &e.createObject("ClockHour", &puzzle).addComponent<plat::TextMesh>();
        minuteText = &e.createObject("ClockMinutes", &puzzle).addComponent<plat::TextMesh>();
        clock->incrementHours = hours;
        clock->incrementMinutes = minutes;
        clock->clockCollect = collect;
        clock->textHour = hourText;
        clock->textMinutes = minuteText;
        h.step();
    }

    // Presses the minute button, holds it for the seconds and lets go.
    void holdMinutes(float seconds) { pointer.hold({1.5f, 0.0f}, seconds); }
};

TEST_F(InterrogationClockTest, StartsAtNoughtWithTheClockToCollectHidden) {
    EXPECT_EQ(hourText->text(), "0");
    EXPECT_EQ(minuteText->text(), "0");
    EXPECT_FALSE(collect->gameObject().activeSelf());
}

// A press steps once at once; held, it steps again after 0.7 s and then every 0.1 s.
TEST_F(InterrogationClockTest, APressStepsOnceAndRepeatsOnlyAfterItHasBeenHeld) {
    struct Case {
        float held;
        int steps;
    };
    const std::vector<Case> cases{{0.05f, 1}, {0.4f, 1}, {0.65f, 1}, {0.76f, 2}, {1.05f, 5}, {1.25f, 7}};
    int total = 0;
    for (const Case& c : cases) {
        holdMinutes(c.held);
        h.runFor(0.3f);
        total += c.steps;
        EXPECT_EQ(clock->minutesCounter(), total) << "held " << c.held << " s";
    }
}

// Each press counts its own hold: short presses in a row never start a repeat, however little
// time lies between them.
TEST_F(InterrogationClockTest, ShortPressesInARowStepOnceEach) {
    for (float gap : {0.05f, 0.2f, 0.5f}) {
        const int before = clock->minutesCounter();
        holdMinutes(0.5f);
        h.runFor(gap);
        holdMinutes(0.5f);
        h.runFor(0.4f);
        EXPECT_EQ(clock->minutesCounter(), before + 2) << "gap " << gap << " s";
    }
}

// The hours run 0 to 12 and the minutes 0 to 60 before they wrap.
TEST_F(InterrogationClockTest, HoursWrapAfterTwelveAndMinutesAfterSixty) {
    std::vector<int> hoursSeen;
    for (int i = 0; i < 14; ++i) {
        pointer.tap({-1.5f, 0.0f});
        h.runFor(0.3f);
        hoursSeen.push_back(clock->hourCounter());
    }
    EXPECT_EQ(hoursSeen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1}));
    EXPECT_EQ(hourText->text(), "1");
    struct Case {
        int value, max, next;
    };
    for (const Case& c :
         std::vector<Case>{{59, 60, 60}, {60, 60, 0}, {11, 12, 12}, {12, 12, 0}, {0, 60, 1}}) {
        EXPECT_EQ(ClockControl::step(c.value, c.max), c.next) << c.value << "/" << c.max;
    }
}

// Seven hours and a held minute button reach 7:45, where the clock comes off the wall and the
// buttons stop for good.
TEST_F(InterrogationClockTest, SevenFortyFiveFreesTheClockAndStopsTheButtons) {
    for (int i = 0; i < ClockControl::TARGET_HOUR; ++i) {
        pointer.tap({-1.5f, 0.0f});
        h.runFor(0.3f);
    }
    EXPECT_FALSE(collect->gameObject().activeSelf());
    pointer.press({1.5f, 0.0f});
    ASSERT_TRUE(h.runUntil([&] { return clock->minutesCounter() == ClockControl::TARGET_MINUTES; }, 60 * 8));
    EXPECT_TRUE(clock->checkForTime());
    h.runFor(0.5f); // still held
    pointer.release();
    EXPECT_EQ(clock->minutesCounter(), ClockControl::TARGET_MINUTES);
    EXPECT_TRUE(minutes->isFinishedWorking());
    EXPECT_TRUE(collect->gameObject().activeSelf());
    EXPECT_FALSE(clock->gameObject().activeSelf());
}

} // namespace
