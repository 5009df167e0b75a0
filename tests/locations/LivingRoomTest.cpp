#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "locations/LocationCatalogue.h"
#include "locations/part1/living_room/ItemBoxWithPapers.h"
#include "locations/part1/living_room/ItemCat.h"
#include "locations/part1/living_room/ItemClock.h"
#include "locations/part1/living_room/LivingRoomScene.h"
#include "locations/part1/living_room/LocLivingRoom.h"
#include "platform/physics/Collider2D.h"
#include "support/ContentDriver.h"
#include "support/LocationPlayFixture.h"
#include "support/ScreenChecks.h"
#include "support/SpeechDriver.h"

namespace {

using game::SwipeDirection;

// The living room loaded from the asset store by its key and started as a map starts it.
class LivingRoomTest : public test::LocationPlayFixture<game::LocLivingRoom> {
protected:
    void SetUp() override {
        LocationPlayFixture::SetUp();
        startLocation("LivingRoom", game::livingRoomLayoutPath());
    }

    game::NarrativeCloud& cloud(const std::string& name) { return item<game::NarrativeCloud>(name); }

    // The opening line closed; the mother's cloud is closed too, so it covers nothing.
    void openingDone() {
        ASSERT_TRUE(play.closeSpeech());
        ASSERT_TRUE(cloud("MomCloud").isOpened());
        ASSERT_TRUE(test::SpeechDriver(h).closeCloud(cloud("MomCloud")));
    }
    void findClock() {
        for (int i = 0; i < 7; ++i) {
            play.tap("Clock");
        }
    }
};

TEST_F(LivingRoomTest, WalkthroughFindsEverythingByGesturesAndEndsWithTheBoyOnTV) {
    openingDone();
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"Cap",
         [&] {
             play.swipe("BackPack", SwipeDirection::up);
             play.tap("Cap");
         }},
        {"BookFloor",
         [&] {
             play.tap("BookOnTable");
             play.tap("BookFloor");
         }},
        {"TargetPaper",
         [&] {
             for (int i = 0; i < 3; ++i) {
                 play.swipe("BoxWithPapers", SwipeDirection::up);
             }
             h.runFor(0.8f); // the last paper's jump
             play.tap("TargetPaper");
         }},
        {"Medal",
         [&] {
             play.drag("Key", "Shelf");
             h.runFor(0.3f);
             play.tap("Medal");
         }},
        {"GrammNotes",
         [&] {
             play.drag("Disk", "GrammNotes");
             h.runFor(0.3f);
             play.tap("GrammNotes");
         }},
        {"Clock", [&] { findClock(); }},
        {"Ticket",
         [&] {
             play.swipe("Wallpaper", SwipeDirection::up);
             h.runFor(0.9f);
             play.tap("Ticket");
         }},
        {"Money",
         [&] {
             play.swipe("PictureOverMoney", SwipeDirection::left); // its second direction
             h.runFor(0.9f);
             play.tap("Money");
         }},
    };
    test::ScreenCheckOptions screen;
    screen.seenAs = test::seenAsIn(game::livingRoomLayoutPath());
    EXPECT_SCREEN_OK(h, screen);
    bool clue = false;
    loc->OnClueActivated.add([&](game::Location*) { clue = true; });
    int mask = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].second();
        mask |= 1 << i;
        EXPECT_EQ(found(), mask) << steps[i].first;
        if (i + 1 == steps.size()) {
            ASSERT_TRUE(play.runUntil([&] { return clue; }, kLastItemShow + 1.0f));
            // The cat purrs, then walks off the screen and is gone, leaving the cassette free.
            EXPECT_TRUE(item<game::ItemCat>("Cat").gameObject().activeSelf());
            ASSERT_TRUE(
                play.runUntil([&] { return !item<game::ItemCat>("Cat").gameObject().activeSelf(); }, 8.0f));
            screen.scope = {&loc->gameObject(), &bar->lastItem->gameObject()};
        } else {
            h.runFor(2.5f); // the found effect over
        }
        SCOPED_TRACE(std::string("after the ") + steps[i].first);
        EXPECT_SCREEN_OK(h, screen);
    }
    EXPECT_TRUE(touchable("Cassette"));
    play.drag("Cassette", "BoyInTV");
    EXPECT_FALSE(item<game::ItemInter>("Cassette").gameObject().activeSelf());
    EXPECT_EQ(item<plat::SkeletonAnimation>("BoyInTV").currentAnimationName(), "animation");
    EXPECT_TRUE(plat::Log::contains("ANALYTICS cassette_put_in_TV"));
    ASSERT_TRUE(cloud("BoyCloud").isOpened());
    EXPECT_FALSE(game::DataManager::IsLocationCompleted(game::LocName::LivingRoom));
    ASSERT_TRUE(test::SpeechDriver(h).closeCloud(cloud("BoyCloud")));
    // The closing exchange: the sheriff, the mother, the sheriff's closing line.
    ASSERT_TRUE(play.closeSpeech());
    ASSERT_TRUE(cloud("MomCloud").isOpened());
    EXPECT_FALSE(speech->isOpened());
    ASSERT_TRUE(test::SpeechDriver(h).closeCloud(cloud("MomCloud")));
    EXPECT_FALSE(game::DataManager::IsLocationCompleted(game::LocName::LivingRoom));
    ASSERT_TRUE(play.closeSpeech());
    EXPECT_EQ(found(), 255);
    EXPECT_TRUE(game::DataManager::IsLocationCompleted(game::LocName::LivingRoom));
    EXPECT_TRUE(maps->gameObject().activeSelf());
}

// The location starts when the sheriff's line closes, while the mother's answer still shows.
TEST_F(LivingRoomTest, PlayStartsWhileTheMotherStillSpeaks) {
    bool started = false;
    loc->locStartedCallback.add([&] { started = true; });
    EXPECT_FALSE(cloud("MomCloud").isOpened());
    ASSERT_TRUE(play.closeSpeech());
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
    EXPECT_EQ(found(), 0);
    play.tap("Clock");
    EXPECT_EQ(found(), 1 << 5);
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
