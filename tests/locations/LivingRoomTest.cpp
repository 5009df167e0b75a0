#include "core/progress/DataManager.h"
#include "locations/part1/living_room/ItemBoxWithPapers.h"
#include "locations/part1/living_room/ItemCat.h"
#include "locations/part1/living_room/ItemClock.h"
#include "platform/anim/SkeletonAnimation.h"
#include "support/LivingRoomSteps.h"
#include "ui/narrative/NarrativeCloud.h"

namespace {

using game::SwipeDirection;

// The living room as the player reaches it: the backyard done, opened from the default map.
class LivingRoomVisitTest : public test::LivingRoomSteps {
protected:
    // The opening line closed; the mother answers in her cloud, which is closed too.
    void openingDone() {
        startPlay();
        ASSERT_TRUE(play.shown("MomCloud"));
        ASSERT_TRUE(play.closeCloud("MomCloud"));
    }
    test::FindSteps everything() { return livingRoomFinds(); }
};

TEST_F(LivingRoomVisitTest, WalkthroughFindsEverythingByGesturesAndEndsWithTheBoyOnTV) {
    playThrough(game::LocName::LivingRoom, test::Visit::first, everything(), [&] { theBoyOnTV(); });
}

TEST_F(LivingRoomVisitTest, TheCompletedLivingRoomIsPlayedAgainToTheBoyOnTV) {
    playThrough(game::LocName::LivingRoom, test::Visit::replay, everything(), [&] { theBoyOnTV(); });
}

// The first visit, opened and shown up to its opening line.
class LivingRoomTest : public LivingRoomVisitTest {
protected:
    void SetUp() override { open(game::LocName::LivingRoom); }
    game::NarrativeCloud& cloud(const std::string& name) { return item<game::NarrativeCloud>(name); }
};

// The location starts when the sheriff's line closes, while the mother's answer still shows.
TEST_F(LivingRoomTest, PlayStartsWhileTheMotherStillSpeaks) {
    bool started = false;
    location<game::Location>()->locStartedCallback.add([&] { started = true; });
    EXPECT_FALSE(cloud("MomCloud").isOpened());
    startPlay();
    EXPECT_TRUE(started);
    EXPECT_TRUE(cloud("MomCloud").isOpened());
}

TEST_F(LivingRoomTest, TheBoxTakesOnlyUpwardSwipesAndTheLastPaperFreesTheTarget) {
    openingDone();
    auto& box = item<game::ItemBoxWithPapers>("BoxWithPapers");
    for (SwipeDirection d : {SwipeDirection::down, SwipeDirection::left, SwipeDirection::right}) {
        play.swipe("BoxWithPapers", d);
    }
    EXPECT_EQ(box.ind, 0);
    play.swipe("BoxWithPapers", SwipeDirection::up);
    play.swipe("BoxWithPapers", SwipeDirection::up);
    EXPECT_FALSE(touchable("TargetPaper"));
    play.swipe("BoxWithPapers", SwipeDirection::up);
    EXPECT_EQ(box.ind, 3);
    EXPECT_TRUE(touchable("TargetPaper"));
    EXPECT_FALSE(touchable("BoxWithPapers"));
}

TEST_F(LivingRoomTest, SixClicksTurnTheHandToHalfPastAndTheSeventhCollectsTheClock) {
    openingDone();
    auto& clock = item<game::ItemClock>("Clock");
    for (int i = 0; i < 6; ++i) {
        play.tap("Clock");
    }
    EXPECT_NEAR(clock.minuteHand->transform().localEulerAngles().z, 180.0f, 0.01f); // -180
    EXPECT_EQ(storedMask(), 0);
    play.tap("Clock");
    EXPECT_EQ(storedMask(), 1 << 5);
}

// A click on the cat during one of its clips is ignored until that clip (or a loop's first pass)
// has ended; then it protests again.
TEST_F(LivingRoomTest, TheCatProtestsOnlyWhenNotBusy) {
    openingDone();
    auto& cat = item<game::ItemCat>("Cat");
    auto& sk = item<plat::SkeletonAnimation>("Cat");
    ASSERT_TRUE(play.runUntil([&] { return !cat.isBusy; }, 3.0f)); // the first pass of sleep
    play.tap("Cat");
    EXPECT_EQ(sk.currentAnimationName(), cat.WRONG);
    EXPECT_TRUE(cat.isBusy);
    ASSERT_TRUE(play.runUntil([&] { return sk.currentAnimationName() == cat.SLEEP; }, 2.0f));
    EXPECT_TRUE(cat.isBusy);
    play.tap("Cat"); // during sleep's first pass
    EXPECT_EQ(sk.currentAnimationName(), cat.SLEEP);
}

TEST_F(LivingRoomTest, TheCassetteCannotBeMovedWhileTheCatSleepsOnIt) {
    openingDone();
    EXPECT_FALSE(touchable("Cassette"));
    EXPECT_FALSE(touchable("BoyInTV"));
}

} // namespace
