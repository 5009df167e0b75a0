#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "interaction/puzzles/wires/WiresGame.h"
#include "locations/LocationCatalogue.h"
#include "locations/part1/arcade/ArcadeScene.h"
#include "locations/part1/arcade/Fightman.h"
#include "locations/part1/arcade/ItemLastArcade.h"
#include "locations/part1/arcade/ItemTitle.h"
#include "locations/part1/arcade/IteRobo.h"
#include "locations/part1/arcade/LocArcade.h"
#include "locations/part1/arcade/SkippingRope.h"
#include "platform/physics/Collider2D.h"
#include "support/ContentDriver.h"
#include "support/FindInTurn.h"
#include "support/ScreenChecks.h"
#include "support/StoryLocationFixture.h"

namespace {

using game::SwipeDirection;

// The arcade opened from the default map of the booted game, the story done up to the forest.
class ArcadeTest : public test::StoryLocationFixture<game::LocArcade> {
protected:
    void SetUp() override { open(game::LocName::Arcade, game::arcadeLayoutPath()); }
    int found() const { return StoryLocationFixture::found(game::LocName::Arcade); }

    void findRobot() {
        play.tap("Robot");
        ASSERT_TRUE(shown("WiresPanel"));
        auto& robot = item<game::IteRobo>("Robot");
        for (std::size_t i = 0; i < robot.answer.size(); ++i) {
            play.dragTo("Wire" + std::to_string(i), at("Target" + std::to_string(robot.answer[i])));
        }
        ASSERT_TRUE(robot.isActivated);
        EXPECT_FALSE(shown("WiresPanel"));
        play.tap("Robot");
    }
    void findTitle() {
        play.doubleTap("Title");
        h.runFor(0.8f);
        play.tap("Title");
    }
    void findCup() {
        use("Straw", "CupNoPipe");
        play.tap("Cup");
    }
    void findLabyrinth() {
        use("Screwdriver", "LabBg");
        ASSERT_TRUE(play.runUntil([&] { return shown("Labyrinth"); }, 3.0f));
        play.tap("Labyrinth");
    }
    void findFighter() {
        auto& machine = item<game::Fightman>("Fightman");
        play.tap("Fightman");
        while (machine.state != game::Fightman::GameState::gameOver) {
            ASSERT_TRUE(play.runUntil(
                [&] {
                    return machine.state == game::Fightman::GameState::gameOver ||
                           (machine.state == game::Fightman::GameState::playing &&
                            machine.curFaceIndex == static_cast<int>(machine.faces.size()) - 1);
                },
                5.0f));
            if (machine.state != game::Fightman::GameState::gameOver) {
                play.tap("Fightman");
            }
        }
        play.tap("Fighter");
    }
    void findGirl() {
        auto& rope = item<game::SkippingRope>("Rope");
        const float period = 1.0f / rope.ropeSpeed;
        play.tap("Rope");
        while (rope.state != game::SkippingRope::State::finish) {
            ASSERT_TRUE(play.runUntil([&] { return rope.isUp && period - rope.timer <= 0.35f; }, 3.0f));
            play.tap("Rope");
            ASSERT_TRUE(play.runUntil([&] { return !rope.isUp || !rope.enabled(); }, 2.0f));
        }
        play.tap("GirlFind");
    }
};

TEST_F(ArcadeTest, WalkthroughPlaysBothGamesFindsEverythingAndPullsTheVeil) {
    const test::FindSteps steps{
        {"Robot", [&] { findRobot(); }},     {"Title", [&] { findTitle(); }},
        {"Cup", [&] { findCup(); }},         {"Labyrinth", [&] { findLabyrinth(); }},
        {"Fighter", [&] { findFighter(); }}, {"Girl", [&] { findGirl(); }},
    };
    test::ScreenCheckOptions screen;
    screen.seenAs = test::seenAsIn(game::arcadeLayoutPath());
    EXPECT_SCREEN_OK(h, screen);
    test::findInTurn(
        h, steps, [&] { return found(); }, screen);
    ASSERT_TRUE(play.runUntil([&] { return clue; }, kLastItemShow + 1.0f));
    h.runFor(0.5f);
    auto& goal = item<game::ItemLastArcade>("Veil");
    play.swipe("Veil", SwipeDirection::left); // only a swipe right pulls it
    EXPECT_TRUE(goal.attachedCollider()->enabled());
    play.swipe("Veil", SwipeDirection::right);
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 6.0f));
    EXPECT_NEAR(gm->mainCamera->orthographicSize(), goal.camTargetOrthoSize, 0.01f);
    endsOnTheMap(game::LocName::Arcade);
}

TEST_F(ArcadeTest, TheRobotIsNotFoundBeforeItsWiresAndTheOverlaySkipSolvesThem) {
    auto& robot = item<game::IteRobo>("Robot");
    play.tap("Robot");
    EXPECT_EQ(found(), 0);
    EXPECT_FALSE(robot.isActivated);
    play.dragTo("Wire0", at("Target0")); // a wrong target
    EXPECT_FALSE(robot.isActivated);
    play.tap("MiniGameSkipButton");
    ASSERT_TRUE(play.runUntil([&] { return robot.isActivated; }, 3.0f));
    play.tap("Robot");
    EXPECT_EQ(found(), 1);
}

// The wires have no hint to show: their hint button costs nothing.
TEST_F(ArcadeTest, TheWiresHintButtonChargesNoHint) {
    game::ResourceManager::shared().setHintsCount(2);
    game::ResourceManager::shared().SaveHints();
    play.tap("Robot");
    play.tap("MiniGameHintButton");
    EXPECT_EQ(game::PlayerPrefs::GetInt(game::ResourceManager::HINTS_COUNT_KEY), 2);
    EXPECT_TRUE(shown("WiresPanel"));
}

TEST_F(ArcadeTest, TheTitleLightsOnlyAfterItsFlickerAndTheDogSnoresOnlyWhenRested) {
    auto& title = item<game::ItemTitle>("Title");
    play.tap("Title");
    EXPECT_EQ(found(), 0);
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
