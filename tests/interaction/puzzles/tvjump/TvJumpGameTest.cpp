#include "core/progress/DataManager.h"
#include "core/progress/ResourceManager.h"
#include "devtools/testscenes/LocTvJumpTest.h"
#include "devtools/testscenes/TestScenes.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/tvjump/ItemJoyStick.h"
#include "interaction/puzzles/tvjump/MiniGame.h"
#include "interaction/puzzles/tvjump/MiniPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/AnalyticsService.h"
#include "support/ContentDriver.h"
#include "support/MainSceneBoot.h"
#include "support/ScreenChecks.h"
#include "support/SpeechDriver.h"
#include "support/TestSceneRun.h"
#include "ui/map/MapMenu.h"
#include "ui/narrative/CharacterNarrativeController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using game::ItemJoyStick;
using game::MiniGame;
using game::MiniPlayer;

// The TV jump test room booted as the game boots, its opening line closed and the joystick up in
// its play pose with the overlay shown.
class TvJumpGameTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    test::ContentDriver driver{h};
    MiniGame* game = nullptr;
    MiniPlayer* figure = nullptr;
    ItemJoyStick* joy = nullptr;
    game::CharacterNarrativeController* speech = nullptr;
    game::LocTvJumpTest* room = nullptr;

    // Every press holds the figure under the hanging blocks and over the standing ones.
    static constexpr float kPressBelow = -0.4f;

    void SetUp() override {
        room = dynamic_cast<game::LocTvJumpTest*>(test::openTestScene(h, game::TestScenes::TV_JUMP));
        ASSERT_NE(room, nullptr);
        speech = e.findObjectOfType<game::CharacterNarrativeController>(true);
        ASSERT_TRUE(test::SpeechDriver(h).closeSpeech());
        game = room->gameObject().getComponentInChildren<MiniGame>(true);
        figure = room->gameObject().getComponentInChildren<MiniPlayer>(true);
        joy = room->gameObject().getComponentInChildren<ItemJoyStick>(true);
        ASSERT_TRUE(game && figure && joy);
        ASSERT_TRUE(h.runUntil([&] { return game->ui && game->ui->gameObject().activeInHierarchy(); }));
        plat::Log::clearRecent();
    }

    float figureY() const { return figure->transform().localPosition().y; }
    float floorX() const { return game->floor->transform().localPosition().x; }
    glm::vec2 velocity() const { return figure->rb->velocity(); }

    int plays(const std::string& clip) const {
        const auto& played = e.system<plat::AudioSystem>().played();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
    }
    int events(const std::string& name) const {
        const auto& all = e.system<plat::AnalyticsService>().events();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& ev) { return ev.name == name; }));
    }

    // A press of the joystick, one frame down and one up.
    void press() { driver.pointer().tapObject("JoyStick"); }

    // Presses whenever the figure falls below the line; true at the win, false at a loss.
    bool play(float pressBelow) {
        press();
        for (int frame = 0; frame < 60 * 15; ++frame) {
            if (game->isFinishReached()) {
                return true;
            }
            if (game->isGameOverEffect()) {
                return false;
            }
            if (figureY() < pressBelow && velocity().y < 0.0f) {
                press();
            } else {
                h.step();
            }
        }
        ADD_FAILURE() << "the run neither ended nor was lost";
        return false;
    }
};

TEST_F(TvJumpGameTest, JumpingOverEveryBlockToTheFlagWinsAndEndsTheLocation) {
    EXPECT_SCREEN_OK(h);
    EXPECT_EQ(test::touchProblem(h, joy->gameObject()), "");
    EXPECT_TRUE(joy->isPlayable && joy->isOnTop);
    EXPECT_EQ(figure->rb->bodyType(), plat::BodyType2D::Kinematic); // still until the first press

    int finished = 0;
    figure->OnGameFinishedEvent.addListener([&] { ++finished; });
    ASSERT_TRUE(play(kPressBelow));

    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(figure->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(floorX(), game->endPos);
    EXPECT_EQ(plays("miniGameStart"), 1);
    EXPECT_EQ(plays("miniGameWin"), 1);
    EXPECT_EQ(plays("miniGameLose"), 0);
    EXPECT_EQ(events("mini_game_started"), 1);
    EXPECT_EQ(events("mini_game_finished"), 1);

    // The host puts the joystick back; the overlay goes at once.
    EXPECT_FALSE(joy->isPlayable);
    EXPECT_FALSE(game->ui->gameObject().activeSelf());
    // Nothing the figure touches after the finish loses the run.
    figure->onTriggerEnter2D(*e.findObject("Block1")->getComponent<plat::Collider2D>());
    EXPECT_FALSE(game->isGameOverEffect());

    ASSERT_TRUE(test::locationEndsToTheMap(h, *speech, *room));
    EXPECT_TRUE(game::DataManager::IsLocationCompleted(game::LocName::BedRoom));
}

TEST_F(TvJumpGameTest, TouchingTheGroundFlashesRedIgnoresPressesAndStartsTheRunAgain) {
    // One press, then none: the figure falls onto the ground.
    ASSERT_FALSE(play(-100.0f));
    EXPECT_EQ(plays("miniGameLose"), 1);
    auto* red = game->redScreen.get();
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(red->gameObject().activeSelf());
    EXPECT_EQ(red->currentStateName(), MiniGame::RED_ANIM);
    EXPECT_EQ(figure->rb->bodyType(), plat::BodyType2D::Kinematic);
    EXPECT_SCREEN_OK(h);

    // Presses during the flash do nothing.
    const float lostAt = floorX();
    const int startsBefore = events("mini_game_started");
    h.runFor(0.3f);
    press();
    h.runFor(0.3f);
    EXPECT_EQ(figure->rb->bodyType(), plat::BodyType2D::Kinematic);
    EXPECT_EQ(velocity(), glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(floorX(), lostAt);
    EXPECT_LT(figure->sr->color().a, 1.0f); // fading

    // After a second all stands at the start again.
    ASSERT_TRUE(h.runUntil([&] { return !game->isGameOverEffect(); }, 60));
    EXPECT_FALSE(red->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(floorX(), game->startPos);
    EXPECT_EQ(glm::vec2(figure->transform().localPosition()), figure->initPos);
    EXPECT_EQ(figure->sr->color(), plat::Color::white());
    EXPECT_FALSE(game->isGameStarted());

    // The next press runs again, and this time the figure makes it.
    ASSERT_TRUE(play(kPressBelow));
    EXPECT_EQ(events("mini_game_started"), startsBefore + 1);
    EXPECT_EQ(plays("miniGameLose"), 1);
}

TEST_F(TvJumpGameTest, TheSpaceKeyJumpsLikeTheJoystick) {
    driver.pointer().pressKey("Space");
    h.step();
    EXPECT_TRUE(game->isGameStarted());
    EXPECT_EQ(figure->rb->bodyType(), plat::BodyType2D::Dynamic);
    EXPECT_GT(velocity().y, 0.0f);
    const float before = figureY();
    h.runFor(0.2f);
    driver.pointer().pressKey("Space");
    h.step();
    // Each press gives the same lift: the speed is not added to what was left.
    EXPECT_NEAR(velocity().y, figure->force - 9.81f * 2 * h.kFrameTime, 0.2f);
    EXPECT_GT(figureY(), before);
}

TEST_F(TvJumpGameTest, TheOverlaysSkipWinsLikeTheFinishOnceWhateverIsPressedAfter) {
    press();
    h.runFor(0.3f);
    ASSERT_TRUE(game->isGameStarted());
    int finished = 0;
    figure->OnGameFinishedEvent.addListener([&] { ++finished; });
    game::ResourceManager& counts = game::ResourceManager::shared();
    const int skips = counts.SkipsCount();
    ASSERT_GT(skips, 0);
    driver.tap("MiniGameSkipButton");
    EXPECT_EQ(counts.SkipsCount(), skips - 1); // the overlay pays, the game does not
    EXPECT_TRUE(game->isFinishReached());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(figure->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(floorX(), game->endPos);
    EXPECT_EQ(plays("miniGameWin"), 1);
    EXPECT_EQ(events("mini_game_finished"), 1);

    game->OnSkipClicked(); // a second skip, or the finish behind it
    press();
    h.runFor(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(plays("miniGameWin"), 1);
    EXPECT_FLOAT_EQ(floorX(), game->endPos);
}

TEST_F(TvJumpGameTest, TheOverlaysRestartLosesTheRunAndItsHintCostsNothing) {
    game::ResourceManager& counts = game::ResourceManager::shared();
    const int hints = counts.HintsCount();
    driver.tap("MiniGameHintButton");
    EXPECT_EQ(counts.HintsCount(), hints); // the run has no hint to pay for

    press();
    h.runFor(0.5f);
    ASSERT_TRUE(game->isGameStarted());
    driver.tap("MiniGameRestartButton");
    EXPECT_TRUE(game->isGameOverEffect() || !game->isGameStarted());
    ASSERT_TRUE(h.runUntil([&] { return !game->isGameOverEffect(); }, 90));
    EXPECT_FLOAT_EQ(floorX(), game->startPos);
    EXPECT_EQ(glm::vec2(figure->transform().localPosition()), figure->initPos);
    EXPECT_EQ(plays("miniGameLose"), 1);
}

TEST_F(TvJumpGameTest, ASkipDuringTheRedFlashEndsTheFlashAndWins) {
    ASSERT_FALSE(play(-100.0f));
    game->OnSkipClicked();
    EXPECT_TRUE(game->isFinishReached());
    EXPECT_FALSE(game->redScreen->gameObject().activeSelf());
    h.runFor(1.5f); // the flash's end does not bring the run back
    EXPECT_TRUE(game->isFinishReached());
    EXPECT_FLOAT_EQ(floorX(), game->endPos);
}

TEST_F(TvJumpGameTest, PutDownTheJoystickComesBackUpOnAPressWithoutAJump) {
    // A touch beside the television puts the joystick down; the overlay goes at once.
    driver.pointer().tap({-7.0f, -2.0f});
    EXPECT_FALSE(joy->isOnTop);
    EXPECT_FALSE(game->ui->gameObject().activeSelf());
    h.runFor(0.6f);

    press();
    EXPECT_TRUE(joy->isOnTop);
    EXPECT_FALSE(game->isGameStarted()); // it only came up
    // The overlay shows when the joystick has arrived, not before.
    h.runFor(1.4f);
    EXPECT_FALSE(game->ui->gameObject().activeSelf());
    h.runFor(0.2f);
    EXPECT_TRUE(game->ui->gameObject().activeSelf());
    EXPECT_EQ(joy->transform().localPosition(), joy->playLocPosition);
}

} // namespace
