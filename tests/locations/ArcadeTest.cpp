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
#include "support/LocationFixture.h"

namespace {

using game::SwipeDirection;

// The arcade as the player reaches it: the story done up to the forest, opened from the map.
class ArcadeVisitTest : public test::LocationFixture {
protected:
    // Each wire goes to the target of its own colour.
    void connectTheWires() {
        for (int w = 0; layout().hasObject("Wire" + std::to_string(w)); ++w) {
            const plat::Color colour = layout().object("Wire" + std::to_string(w)).color;
            for (int t = 0; layout().hasObject("Target" + std::to_string(t)); ++t) {
                const std::string target = "Target" + std::to_string(t);
                if (layout().object(target).color == colour) {
                    play.dragTo("Wire" + std::to_string(w), play.at(target));
                }
            }
        }
    }
    // Hits the machine whenever the last face of its round shows, until the fighter is out.
    void beatTheMachine() {
        const std::string lastFace =
            layout().object("Face" + std::to_string(layout().numbered("Face") - 1)).picture;
        play.tap("Fightman"); // starts its round
        while (!play.shown("Fighter")) {
            ASSERT_TRUE(play.runUntil(
                [&] { return play.shown("Fighter") || play.pictureOf("FighterFace") == lastFace; }, 5.0f));
            if (play.shown("Fighter")) {
                break;
            }
            play.tap("Fightman");
            ASSERT_TRUE(play.runUntil(
                [&] { return play.shown("Fighter") || play.pictureOf("FighterFace") != lastFace; }, 5.0f));
        }
    }
    // Makes the girl jump as the rope swings up, so she is in the air when it comes down.
    void jumpTheRope() {
        const std::string up = layout().object("RopeUp").picture;
        play.tapNow("Rope"); // starts the game with a jump
        while (!play.shown("GirlFind")) {
            ASSERT_TRUE(
                play.runUntil([&] { return play.shown("GirlFind") || play.pictureOf("Rope") == up; }, 3.0f));
            if (play.shown("GirlFind")) {
                break;
            }
            h.runFor(0.45f);
            play.tapNow("Rope");
            ASSERT_TRUE(
                play.runUntil([&] { return play.shown("GirlFind") || play.pictureOf("Rope") != up; }, 3.0f));
        }
    }
    test::FindSteps everything() {
        return {
            {"Robot",
             [&] {
                 play.tap("Robot");
                 scopeScreenTo({"WiresPanel"});
                 connectTheWires();
                 scopeScreenTo({});
                 EXPECT_FALSE(play.shown("WiresPanel"));
                 play.tap("Robot");
             }},
            {"Title",
             [&] {
                 play.doubleTap("Title");
                 h.runFor(0.8f);
                 play.tap("Title");
             }},
            {"Cup",
             [&] {
                 use("Straw", "CupNoPipe");
                 play.tap("Cup");
             }},
            {"Labyrinth",
             [&] {
                 // The screwed-on plate is a picture a player recognises, not a dark square.
                 EXPECT_FALSE(play.pictureOf("LabBg").empty());
                 use("Screwdriver", "LabBg");
                 waitUntilShown("Labyrinth", 3.0f);
                 play.tap("Labyrinth");
             }},
            {"Fighter",
             [&] {
                 beatTheMachine();
                 play.tap("Fighter");
             }},
            {"GirlFind",
             [&] {
                 jumpTheRope();
                 play.tap("GirlFind");
             }},
        };
    }
    // Only a swipe to the right pulls the veil off the photo; the camera closes in on it and the
    // closing line is said.
    void pullTheVeil() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        h.runFor(0.5f);
        play.swipe("Veil", SwipeDirection::left);
        play.swipe("Veil", SwipeDirection::right);
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 6.0f));
        ASSERT_TRUE(play.closeSpeech());
    }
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
    ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
    scopeScreenToTheGoal();
    h.runFor(0.5f);
    auto& goal = item<game::ItemLastArcade>("Veil");
    play.swipe("Veil", SwipeDirection::left);
    EXPECT_TRUE(goal.attachedCollider()->enabled());
    play.swipe("Veil", SwipeDirection::right);
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 6.0f));
    EXPECT_NEAR(gm->mainCamera->orthographicSize(), goal.camTargetOrthoSize, 0.01f);
}

TEST_F(ArcadeTest, TheRobotIsNotFoundBeforeItsWiresAndTheOverlaySkipSolvesThem) {
    auto& robot = item<game::IteRobo>("Robot");
    play.tap("Robot");
    scopeScreenTo({"WiresPanel"});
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
