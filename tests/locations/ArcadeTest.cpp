/*
 * Plays the arcade location through simulated taps, swipes and drags, and checks the stored find
 * mask, item flags and colliders that result. The two visit tests hand the list of finds and a
 * closing action to playThrough, once for a first visit and once for a replay. The other tests use
 * a derived fixture that has already opened the location and started play, so each begins at its
 * first gesture and looks at one item's rules.
 */
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "interaction/puzzles/wires/WiresGame.h"
#include "locations/part1/arcade/Fightman.h"
#include "locations/part1/arcade/ItemLastArcade.h"
#include "locations/part1/arcade/ItemTitle.h"
#include "locations/part1/arcade/IteRobo.h"
#include "locations/part1/arcade/LocArcade.h"
#include "locations/part1/arcade/SkippingRope.h"
#include "platform/physics/Collider2D.h"
#include "support/ArcadeSteps.h"

namespace {

using game::SwipeDirection;

// The arcade as the player reaches it: the story done up to the forest, opened from the map.
class ArcadeVisitTest : public test::ArcadeSteps {
protected:
    test::FindSteps everything() { return arcadeFinds(); }
};

TEST_F(ArcadeVisitTest, WalkthroughPlaysBothGamesFindsEverythingAndPullsTheVeil) {
    playThrough(game::LocName::Arcade, test::Visit::first, everything(), [&] { pullTheVeil(); });
}

TEST_F(ArcadeVisitTest, TheCompletedArcadeIsPlayedAgainToThePhoto) {
    playThrough(game::LocName::Arcade, test::Visit::replay, everything(), [&] { pullTheVeil(); });
}

// The first visit, started.
class ArcadeTest : public ArcadeVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::Arcade);
        startPlay();
    }
};

TEST_F(ArcadeTest, OnlyASwipeRightPullsTheVeilAndTheCameraClosesInOnThePhoto) {
    findInTurn(everything());
    // The clue activates some time after the last find, so the wait allows one second beyond
    // kLastItemShow before the veil is touched.
    ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
    scopeScreenToTheGoal();
    h.runFor(0.5f);
    auto& goal = item<game::ItemLastArcade>("Veil");
    play.swipe("Veil", SwipeDirection::left);
    // The collider must still be enabled after the wrong swipe, or the swipe to the right could
    // not land.
    EXPECT_TRUE(goal.attachedCollider()->enabled());
    play.swipe("Veil", SwipeDirection::right);
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 6.0f));
    EXPECT_NEAR(gm->mainCamera->orthographicSize(), goal.camTargetOrthoSize, 0.01f);
}

TEST_F(ArcadeTest, TheRobotIsNotFoundBeforeItsWiresAndTheOverlaySkipSolvesThem) {
    auto& robot = item<game::IteRobo>("Robot");
    play.tap("Robot");
    scopeScreenTo({"WiresPanel"});
    // The first tap only brings up the wires: the mask stays 0 until the robot is activated and
    // tapped again, which sets bit 0 and makes it 1.
    EXPECT_EQ(storedMask(), 0);
    EXPECT_FALSE(robot.isActivated);
    play.dragTo("Wire0", at("Target0")); // a wrong target
    EXPECT_FALSE(robot.isActivated);
    play.tap("MiniGameSkipButton");
    ASSERT_TRUE(play.runUntil([&] { return robot.isActivated; }, 3.0f));
    scopeScreenTo({});
    play.tap("Robot");
    EXPECT_EQ(storedMask(), 1);
}

// The wires have no hint to show: their hint button costs nothing.
TEST_F(ArcadeTest, TheWiresHintButtonChargesNoHint) {
    game::ResourceManager::shared().setHintsCount(2);
    // Saved before the tap because the check reads the stored count, not the one in memory; a
    // charged and saved hint would leave less than 2.
    game::ResourceManager::shared().SaveHints();
    play.tap("Robot");
    scopeScreenTo({"WiresPanel"});
    play.tap("MiniGameHintButton");
    EXPECT_EQ(game::PlayerPrefs::GetInt(game::ResourceManager::HINTS_COUNT_KEY), 2);
    EXPECT_TRUE(shown("WiresPanel"));
}

TEST_F(ArcadeTest, TheTitleLightsOnlyAfterItsFlickerAndTheDogSnoresOnlyWhenRested) {
    auto& title = item<game::ItemTitle>("Title");
    play.tap("Title");
    // A single tap finds nothing; the title needs a double tap.
    EXPECT_EQ(storedMask(), 0);
    play.doubleTap("Title");
    EXPECT_FALSE(title.isActivated); // flickering
    h.runFor(0.8f);
    EXPECT_TRUE(title.isActivated);
    EXPECT_TRUE(shown("TitleLit"));

    play.doubleTap("Dog");
    EXPECT_FALSE(item<game::ItemInter>("Dog").attachedCollider()->enabled());
    h.runFor(1.2f + 2.1f); // the squeeze and the snore
    EXPECT_TRUE(item<game::ItemInter>("Dog").attachedCollider()->enabled());
}

} // namespace
