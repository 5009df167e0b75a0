#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "playroom/runner/RunnerGame_PlayRoom.h"
#include "playroom/runner/RunnerSceneTest.h"
#include "support/ScreenChecks.h"

#include <gtest/gtest.h>

namespace {

using game::PlayRoom::RunnerForm;

class PlayRoomRunner : public test::RunnerSceneTest {
protected:
    test::ScoreHost* host = nullptr;
    game::PlayRoom::RunnerGame_PlayRoom* playRoom = nullptr;

    void SetUp() override {
        build(RunnerForm::PlayRoom);
        host = &e.createObject("TV").addComponent<test::ScoreHost>();
        playRoom = dynamic_cast<game::PlayRoom::RunnerGame_PlayRoom*>(game);
        ASSERT_NE(playRoom, nullptr);
    }
    void start() {
        game->StartGame(*host, {});
        h.step();
    }
};

TEST_F(PlayRoomRunner, RunnersStandThroughTheStartDelayThenRun) {
    EXPECT_FALSE(game->gameObject().activeSelf()); // hidden until its host starts it
    start();
    EXPECT_TRUE(game->gameObject().activeInHierarchy());
    EXPECT_EQ(radad().skAnim->currentAnimationName(), "radad_idle");
    EXPECT_FALSE(game->Platform()->isMoving);
    EXPECT_TRUE(e.findObject("TapToJump"));
    EXPECT_SCREEN_OK(h);
    h.runFor(0.5f);
    EXPECT_TRUE(game->Platform()->isMoving);
    EXPECT_EQ(radad().skAnim->currentAnimationName(), "radad_run");
    EXPECT_EQ(game->GetWaldoPlayer()->skAnim->currentAnimationName(), "waldo_run");
    EXPECT_SCREEN_OK(h);
}

TEST_F(PlayRoomRunner, ScoresAPointPerTenthOfASecond) {
    start();
    h.runFor(2.0f);
    // 2 s of frames: one point per tenth, give or take the frame that ends the wait.
    EXPECT_GE(host->score, 19);
    EXPECT_LE(host->score, 21);
    EXPECT_EQ(host->score, host->scoreMessages);
}

TEST_F(PlayRoomRunner, ACrashEndsTheRunOnceAfterTheCatch) {
    start();
    int finishedAt = -1;
    // Nobody taps: the first obstacle hits Radad.
    ASSERT_TRUE(h.runUntil([&] { return radad().isHitObstacle; }, 60 * 10));
    EXPECT_TRUE(game->isGameOver());
    EXPECT_FALSE(game->Platform()->isMoving);
    EXPECT_FALSE(game->GetWaldoPlayer()->gameObject().activeSelf());
    EXPECT_EQ(radad().skAnim->currentAnimationName(), "game_over_approach");
    EXPECT_EQ(host->finished, 0); // not before the catch is over
    const int scoreAtCrash = host->score;
    for (int i = 0; i < 90; ++i) {
        pointer.tapObject("TapArea"); // taps after the crash do nothing
        if (host->finished == 1 && finishedAt < 0) {
            finishedAt = i;
        }
    }
    EXPECT_EQ(host->finished, 1);
    EXPECT_GE(finishedAt, 0);
    EXPECT_EQ(radad().skAnim->currentAnimationName(), "game_over");
    EXPECT_FALSE(radad().isJumping);
    EXPECT_EQ(host->score, scoreAtCrash); // the score stopped with the crash
    EXPECT_FALSE(playRoom->isScoreRunning());
    EXPECT_SCREEN_OK(h);
}

TEST_F(PlayRoomRunner, RestartZeroesTheScoreAndRunsAtOnceAtNormalSpeed) {
    start();
    ASSERT_TRUE(h.runUntil([&] { return host->finished == 1; }, 60 * 15));
    ASSERT_GT(host->score, 0);
    game->Platform()->SetSpeed(9.0f); // as if it had sped up
    game->RestartGame();
    EXPECT_EQ(host->score, 0);
    h.step();
    EXPECT_TRUE(game->Platform()->isMoving); // no start delay on a restart
    EXPECT_FLOAT_EQ(game->Platform()->speed, 4.0f);
    EXPECT_TRUE(game->GetWaldoPlayer()->gameObject().activeSelf());
    ASSERT_TRUE(h.runUntil([&] { return host->finished == 2; }, 60 * 15));
    EXPECT_EQ(host->finished, 2); // the new run reports its own end
}

TEST_F(PlayRoomRunner, EveryTwoHundredFiftyPointsSpeedsTheGameUp) {
    start();
    h.runFor(0.6f);
    const float speed = game->Platform()->speed;
    const float min = game->currentObstacleFactory()->minObstaclesDist;
    const float skeleton = radad().GetSpineTimeScale();
    const float run = radad().runTimeScale;
    host->score = 248; // near the first level
    ASSERT_TRUE(h.runUntil([&] { return host->score == 250; }, 30));
    EXPECT_FLOAT_EQ(game->Platform()->speed, speed * 1.05f);
    EXPECT_FLOAT_EQ(game->currentObstacleFactory()->minObstaclesDist, min / 1.05f);
    EXPECT_FLOAT_EQ(radad().GetSpineTimeScale(), skeleton * 1.05f);
    EXPECT_FLOAT_EQ(radad().runTimeScale, run * 1.05f);
    h.step(6);
    EXPECT_FLOAT_EQ(game->Platform()->speed, speed * 1.05f); // once per level
}

TEST_F(PlayRoomRunner, AWellTimedTapClearsObstaclesAndObstaclesKeepComing) {
    start();
    const auto obstacles = [&] { return e.findObjectsOfType<game::PlayRoom::RunnerObstacle>(true).size(); };
    const std::size_t pooled = obstacles();
    playWell(12.0f, [&] { return host->finished > 0; });
    EXPECT_EQ(obstacles(), pooled); // obstacles are only shown and hidden, never made
    EXPECT_EQ(host->finished, 0);
    EXPECT_FALSE(radad().isHitObstacle);
    // More obstacles passed than were laid out at the start: each one leaving made a new one.
    EXPECT_GT(host->score, 100);
    EXPECT_NE(game->currentObstacleFactory()->GetLastObstacle(), nullptr);
    EXPECT_SCREEN_OK(h);
}

TEST_F(PlayRoomRunner, CloseStopsAndHides) {
    start();
    h.runFor(1.0f);
    playRoom->CloseGame();
    EXPECT_FALSE(game->gameObject().activeSelf());
    EXPECT_FALSE(game->Platform()->isMoving);
    EXPECT_EQ(game->inputClickCatcher->OnControlTriggered.Count({game, 0}), 0u);
}

TEST_F(PlayRoomRunner, CartridgeAnswers) {
    game::PlayRoom::IGamePlayProvider_Playroom& cartridge = *playRoom;
    EXPECT_EQ(cartridge.GetGameType(), game::PlayRoom::MiniGameType::RadadRunner);
    EXPECT_EQ(cartridge.GetGameNameForUI(), "DREAM RUNNER");
    EXPECT_EQ(cartridge.GetDurationInSecondsBetweenAd(), 120);
    EXPECT_TRUE(cartridge.GetBackgroundMusic().clip);
    EXPECT_EQ(game->GetGameName(), "RadadRunner");
}

class LocationRunner : public test::RunnerSceneTest {
protected:
    test::WaitingHost* host = nullptr;
    void SetUp() override {
        build(RunnerForm::Location);
        host = &e.createObject("Goal").addComponent<test::WaitingHost>();
        game->StartGame(*host, {});
        h.step();
    }
    // Radad has passed every obstacle of the finite run.
    bool passedAll() {
        auto* last = game->currentObstacleFactory()->GetLastObstacle();
        return last && last->transform().position().x < radad().transform().position().x - 1.0f;
    }
};

TEST_F(LocationRunner, PlayedWellToTheWinCondition) {
    game->SetAdditionalConditionToWinGame([this] { return passedAll(); });
    playWell(40.0f, [&] { return host->finished > 0; });
    EXPECT_EQ(host->finished, 1);
    EXPECT_FALSE(radad().isHitObstacle);
    // The game goes on until its host stops it; the condition still holds but fires no more.
    h.step(10);
    EXPECT_EQ(host->finished, 1);
    game->StopGame();
    EXPECT_FALSE(game->Platform()->isMoving);
    EXPECT_EQ(game->inputClickCatcher->OnControlTriggered.Count({game, 0}), 0u);
    game->ResetGameToStartState();
    EXPECT_EQ(game->Platform()->transform().position(), game->Platform()->originPos);
}

TEST_F(LocationRunner, ACrashFlashesRedAndStartsOverWithoutTellingTheHost) {
    game->SetAdditionalConditionToWinGame([this] { return passedAll(); });
    ASSERT_TRUE(h.runUntil([&] { return radad().isHitObstacle; }, 60 * 10));
    auto* red = game->redGameOverScreen.get();
    ASSERT_TRUE(h.runUntil([&] { return red->gameObject().activeSelf(); }, 120)); // after the catch
    h.runFor(0.6f);
    EXPECT_LE(red->color().a, 0.41f); // blinking, never above its blink alpha
    ASSERT_TRUE(h.runUntil([&] { return red->color().a > 0.99f; }, 120)); // then full red
    EXPECT_SCREEN_OK(h);
    // Then a fresh start under the fading red.
    ASSERT_TRUE(h.runUntil([&] { return running(); }, 120));
    EXPECT_FALSE(radad().isHitObstacle);
    EXPECT_GT(nextObstacleDistance(), 5.0f); // obstacles laid out afresh
    ASSERT_TRUE(h.runUntil([&] { return !red->gameObject().activeSelf(); }, 120));
    EXPECT_EQ(host->finished, 0);
    // And it can still be won.
    playWell(40.0f, [&] { return host->finished > 0; });
    EXPECT_EQ(host->finished, 1);
}

TEST_F(LocationRunner, TheWinConditionIsReadOnlyOnceSet) {
    int asked = 0;
    h.runFor(1.0f);
    game->SetAdditionalConditionToWinGame([&] {
        ++asked;
        return true;
    });
    h.step(3);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(host->finished, 1);
}

TEST_F(LocationRunner, SeveralStartsStillGiveOneJumpPerTap) {
    test::WaitingHost& again = *host;
    game->StartGame(again, {});
    game->StartGame(again, {});
    h.runFor(0.6f);
    EXPECT_EQ(game->inputClickCatcher->OnControlTriggered.Count({game, 0}), 3u);
    int jumps = 0;
    radad().skAnim->onStart.add([&](plat::TrackEntry& t) { jumps += t.animationName() == "radad_jump"; });
    pointer.tapObject("TapArea");
    EXPECT_EQ(jumps, 1);
    EXPECT_FALSE(e.findObject("TapToJump")); // the first tap hides the hint
}

} // namespace
