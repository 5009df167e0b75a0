#include "core/progress/DataManager.h"
#include "interaction/items/ItemInter.h"
#include "locations/part1/living_room/ItemBoxWithPapers.h"
#include "locations/part1/living_room/ItemCat.h"
#include "locations/part1/living_room/ItemClock.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "support/LocationFixture.h"
#include "ui/narrative/NarrativeCloud.h"

namespace {

using game::SwipeDirection;

// The living room as the player reaches it: the backyard done, opened from the default map.
class LivingRoomVisitTest : public test::LocationFixture {
protected:
    // The opening line closed; the mother answers in her cloud, which is closed too.
    void openingDone() {
        startPlay();
        ASSERT_TRUE(play.shown("MomCloud"));
        ASSERT_TRUE(play.closeCloud("MomCloud"));
    }
    test::FindSteps everything() {
        return {
            {"Cap",
             [&] {
                 ASSERT_TRUE(play.closeCloud("MomCloud")); // her answer to the opening line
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
            {"Clock",
             [&] {
                 for (int i = 0; i < 7; ++i) {
                     play.tap("Clock");
                 }
             }},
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
    }
    // A speech cloud draws over every item of the scene, the picture swung aside included.
    void expectCloudOverTheScene(const std::string& cloud) {
        ASSERT_TRUE(play.runUntil([&] { return play.shown(cloud); }, 5.0f)) << cloud;
        auto key = [](const plat::Renderer& r) {
            return std::pair{plat::SortingLayers::indexOf(r.sortingLayerName()), r.sortingOrder()};
        };
        const plat::GameObject& root = item<game::ItemInter>("PictureOverMoney").gameObject();
        const auto* picture = root.getComponent<plat::Renderer>();
        ASSERT_NE(picture, nullptr);
        const auto* holder = e.findObject(cloud);
        ASSERT_NE(holder, nullptr);
        for (const plat::Renderer* r : holder->getComponentsInChildren<plat::Renderer>()) {
            EXPECT_GT(key(*r), key(*picture)) << test::pathOf(r->gameObject());
        }
    }
    // The cat purrs, then walks off the screen and is gone, leaving the cassette free; on the TV
    // the boy speaks, then the sheriff, the mother and the sheriff's closing line.
    void theBoyOnTV() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        EXPECT_TRUE(play.shown("Cat"));
        ASSERT_TRUE(play.runUntil([&] { return !play.shown("Cat"); }, 8.0f));
        play.drag("Cassette", "BoyInTV");
        EXPECT_FALSE(play.shown("Cassette"));
        EXPECT_TRUE(plat::Log::contains("ANALYTICS cassette_put_in_TV"));
        expectCloudOverTheScene("BoyCloud");
        ASSERT_TRUE(play.closeCloud("BoyCloud"));
        ASSERT_TRUE(play.closeSpeech());
        expectCloudOverTheScene("MomCloud");
        ASSERT_TRUE(play.closeCloud("MomCloud"));
        ASSERT_TRUE(play.closeSpeech());
    }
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
