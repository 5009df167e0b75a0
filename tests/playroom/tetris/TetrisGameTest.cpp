#include "platform/input/PointerInput.h"
#include "platform/log/Log.h"
#include "playroom/tetris/TetrisBoard.h"
#include "playroom/tetris/TetrisRoom.h"

#include <vector>

namespace {

using game::Direction;
using game::Pair;
using game::TetrisGameState;
using game::TetrisTileType;

class TetrisGameTest : public test::TetrisRoom {
protected:
    std::vector<Pair> cells() {
        std::vector<Pair> out;
        for (const auto& t : shape()->tiles()) {
            out.push_back(shape()->GetTileBoardPos(t));
        }
        return out;
    }
    int anchorRow() { return shape()->pos().i; }
    float stepTime() { return game->tetrisData->shapeMoveTime; }
    float fastStepTime() { return game->tetrisData->shapeFastMoveTime; }
    game::TetrisBoard& board() { return *game->tetrisBoard; }
    plat::Color cellColour(int i, int j) { return board().GetBoardItem({i, j})->sr->color(); }
    plat::Color colourOf(TetrisTileType type) {
        return game->tetrisData->GetTetrisItemDataByType(type)->color;
    }
    // Frames until the anchor row changes.
    int framesToNextStep() {
        const int row = anchorRow();
        int frames = 0;
        while (shape() && anchorRow() == row && frames < 600) {
            h.step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TetrisGameTest, StartedByItsHostTheLineFallsAtOnceThenOneRowPerStep) {
    EXPECT_EQ(game->gameState(), TetrisGameState::IDLE);
    EXPECT_EQ(game->gameplayListener(), host);
    EXPECT_EQ(game->GetGameType(), game::PlayRoom::MiniGameType::Tetris);
    EXPECT_EQ(game->GetGameName(), "Tetris");
    EXPECT_EQ(cells(), (std::vector<Pair>{{0, 4}, {0, 3}, {0, 5}})) << "the first step is taken at once";
    // The view draws the falling line in its colours over empty cells.
    for (const auto& t : shape()->tiles()) {
        const Pair p = shape()->GetTileBoardPos(t);
        EXPECT_EQ(cellColour(p.i, p.j), colourOf(t.Type())) << p.toString();
    }
    EXPECT_EQ(cellColour(5, 0), colourOf(TetrisTileType::none));
    EXPECT_SCREEN_OK(h);

    const int frames = framesToNextStep();
    EXPECT_NEAR(frames * test::Harness::kFrameTime, stepTime(), 2 * test::Harness::kFrameTime);
}

TEST_F(TetrisGameTest, HoldingTheDownButtonShortensTheWaitsFromTheNextStepOn) {
    framesToNextStep(); // in step with the falling loop
    driver.pointer().pressObject("DownButton");
    EXPECT_FLOAT_EQ(game->currentWaitForStep(), fastStepTime());
    // The wait in progress still runs its normal length; the next ones are short.
    framesToNextStep();
    const int fast = framesToNextStep();
    EXPECT_NEAR(fast * test::Harness::kFrameTime, fastStepTime(), 2 * test::Harness::kFrameTime);
    driver.pointer().release();
    EXPECT_FLOAT_EQ(game->currentWaitForStep(), stepTime());
    framesToNextStep();
    const int normal = framesToNextStep();
    EXPECT_NEAR(normal * test::Harness::kFrameTime, stepTime(), 2 * test::Harness::kFrameTime);
}

TEST_F(TetrisGameTest, KeysAndButtonsMoveTurnAndDropTheLineAndTheFirstKeyOfAFrameWins) {
    const int row = anchorRow();
    key("Left");
    EXPECT_EQ(shape()->pos(), (Pair{row, 3}));
    driver.click(element("RightButton"));
    driver.click(element("RightButton"));
    EXPECT_EQ(shape()->pos(), (Pair{row, 5}));
    driver.click(element("LeftButton"));
    EXPECT_EQ(shape()->pos().j, 4);
    // Left and right in one frame: only the first in the order left, right, space, A counts.
    auto& input = driver.pointer().input();
    input.keyChanged("Right", true);
    input.keyChanged("Left", true);
    h.step();
    input.keyChanged("Right", false);
    input.keyChanged("Left", false);
    h.step();
    EXPECT_EQ(shape()->pos().j, 3);
    key("A");
    EXPECT_EQ(shape()->rotationIndex(), 1);
    driver.click(element("RotateButton"));
    EXPECT_EQ(shape()->rotationIndex(), 2);
    for (int n = 0; n < 6; ++n) {
        key("Left"); // stops at the wall
    }
    EXPECT_EQ(shape()->pos().j, 1);
    clearPlayed();
    key("Space");
    EXPECT_EQ(shape(), nullptr);
    EXPECT_EQ(game->gameState(), TetrisGameState::REMOVING);
    EXPECT_NE(logic().GetTile(13, 0), nullptr);
    EXPECT_NE(logic().GetTile(13, 2), nullptr);
    EXPECT_EQ(cellColour(13, 1), colourOf(logic().GetTile(13, 1)->Type()));
    EXPECT_EQ(plays("tetrisPlace"), 1);
    // A removal that finds nothing takes only the place sound; the next line follows the wait.
    ASSERT_TRUE(stepUntil([&] { return game->gameState() == TetrisGameState::IDLE; }));
    ASSERT_TRUE(stepUntil([&] { return shape() != nullptr; }));
    EXPECT_EQ(plays("tetrisDestroy"), 0);
    driver.click(element("DropButton"));
    EXPECT_NE(logic().GetTile(13, 4), nullptr) << "the drop button drops";
    EXPECT_SCREEN_OK(h);
}

// The down button held (0.07 s steps) while the place sound (0.3 s) plays: the fall wait ends
// inside the sound wait. Nothing may start, fall or be removed twice in that overlap.
TEST_F(TetrisGameTest, TheLandingRaceNeitherStartsALineNorRemovesTwiceWhileTheLandingSettles) {
    ASSERT_LT(fastStepTime(), game->placeSound->duration());
    for (int i = 11; i <= 13; ++i) {
        put(i, 0, TetrisTileType::red);
    }
    std::vector<std::vector<TetrisTileType>> hooked;
    board().OnTilesDestroyed = [&](const game::TetrisAreas& areas) -> plat::Routine {
        std::vector<TetrisTileType> colours;
        for (const auto& [type, set] : areas) {
            colours.push_back(type);
        }
        hooked.push_back(colours);
        co_return;
    };
    driver.pointer().pressObject("DownButton");
    clearPlayed();
    ASSERT_TRUE(stepUntil([&] { return shape() == nullptr; })) << "the line lands on the floor";
    EXPECT_EQ(game->gameState(), TetrisGameState::REMOVING) << "not idle from the landing frame on";
    for (int j = 3; j <= 5; ++j) {
        EXPECT_NE(logic().GetTile(13, j), nullptr);
    }
    const double landed = h.engine().time().time();
    for (int frames = 0; game->gameState() != TetrisGameState::IDLE && frames < 600; ++frames) {
        h.step();
        EXPECT_EQ(shape(), nullptr) << "frame " << frames << ": no line starts before the removal ended";
        key("Space"); // drop pressed all through the removal
    }
    // The place sound, the blink and its wait, the half second before the next search.
    EXPECT_GE(h.engine().time().time() - landed, game->placeSound->duration() + 1.5f);
    EXPECT_EQ(plays("tetrisDestroy"), 1);
    EXPECT_EQ(hooked, (std::vector<std::vector<TetrisTileType>>{{TetrisTileType::red}}));
    for (int i = 11; i <= 13; ++i) {
        EXPECT_EQ(logic().GetTile(i, 0), nullptr) << "row " << i;
    }
    for (int j = 3; j <= 5; ++j) {
        EXPECT_NE(logic().GetTile(13, j), nullptr) << "the landed line stays, column " << j;
    }
    // Idle, with no line yet: a drop now has nothing to drop.
    ASSERT_EQ(shape(), nullptr);
    key("Space");
    EXPECT_EQ(game->gameState(), TetrisGameState::IDLE);
    EXPECT_EQ(plays("tetrisPlace"), 1) << "no second landing";
    ASSERT_TRUE(stepUntil([&] { return shape() != nullptr; }));
    driver.pointer().release();
}

TEST_F(TetrisGameTest, TwoColoursGoInOnePassAndARunMadeByTheFallGoesHalfASecondLater) {
    // Red and green runs at once; the blue tile over the red column falls onto two blue tiles.
    for (int i = 11; i <= 13; ++i) {
        put(i, 8, TetrisTileType::red);
    }
    put(10, 8, TetrisTileType::blue);
    put(13, 6, TetrisTileType::blue);
    put(13, 7, TetrisTileType::blue);
    for (int i = 10; i <= 12; ++i) {
        put(i, 6, TetrisTileType::green);
    }
    std::vector<std::vector<TetrisTileType>> hooked;
    std::vector<double> hookTimes;
    bool blinkingBeforeTheHook = false;
    board().OnTilesDestroyed = [&](const game::TetrisAreas& areas) -> plat::Routine {
        std::vector<TetrisTileType> colours;
        for (const auto& [type, set] : areas) {
            colours.push_back(type);
            for (const auto& tile : set) {
                blinkingBeforeTheHook =
                    blinkingBeforeTheHook || board().GetBoardItem(tile->Pos())->isBlinking();
            }
        }
        hooked.push_back(colours);
        hookTimes.push_back(h.engine().time().time());
        co_return;
    };
    for (int n = 0; n < 4; ++n) {
        key("Left");
    }
    clearPlayed();
    key("Space");
    ASSERT_TRUE(stepUntil([&] { return hooked.size() == 1; }));
    EXPECT_EQ(hooked[0], (std::vector<TetrisTileType>{TetrisTileType::green, TetrisTileType::red}));
    EXPECT_EQ(plays("tetrisDestroy"), 1) << "one sound for both colours";
    h.step();
    EXPECT_FALSE(blinkingBeforeTheHook) << "the host's hook runs before the cells blink";
    // Both colours blink together in the old view: down to half alpha in a seventh of the blink,
    // seven legs ending faded, then full alpha in the colour the cell had.
    game::TetrisItem& red = *board().GetBoardItem({11, 8});
    EXPECT_TRUE(red.isBlinking());
    EXPECT_TRUE(board().GetBoardItem({10, 6})->isBlinking());
    h.runFor(1.0f / 7.0f);
    EXPECT_NEAR(red.sr->color().a, 0.5f, 0.05f);
    ASSERT_TRUE(stepUntil([&] { return !red.isBlinking(); }));
    EXPECT_FLOAT_EQ(red.sr->color().a, 1.0f);
    // The blink ends in the frame the removal redraws the board: the cell shows its new content.
    EXPECT_EQ(red.sr->color(), colourOf(TetrisTileType::none));
    ASSERT_TRUE(stepUntil([&] { return hooked.size() == 2; }));
    EXPECT_EQ(hooked[1], (std::vector<TetrisTileType>{TetrisTileType::blue}));
    EXPECT_GE(hookTimes[1] - hookTimes[0], 1.0f + 0.5f);
    ASSERT_TRUE(stepUntil([&] { return game->gameState() == TetrisGameState::IDLE; }));
    for (int i = 10; i <= 13; ++i) {
        for (int j = 6; j <= 8; ++j) {
            EXPECT_EQ(logic().GetTile(i, j), nullptr) << i << "," << j;
            EXPECT_FALSE(board().GetBoardItem({i, j})->isBlinking());
            EXPECT_EQ(cellColour(i, j), colourOf(TetrisTileType::none)) << i << "," << j;
        }
    }
    EXPECT_EQ(plays("tetrisDestroy"), 2);
}

TEST_F(TetrisGameTest, AFullTopEndsTheGameOnceAndRestartStartsAnEmptyBoardForTheSameHost) {
    key("Space");
    put(0, 4, TetrisTileType::purple); // where the next line takes its first step
    clearPlayed();
    ASSERT_TRUE(stepUntil([&] { return game->gameState() == TetrisGameState::GAME_OVER; }));
    EXPECT_EQ(plays("tetrisGameOver"), 1);
    EXPECT_EQ(host->finishedGames(), 1);
    ASSERT_NE(game->gameOverScreen.get(), nullptr);
    EXPECT_TRUE(game->gameOverScreen->activeInHierarchy());
    for (const char* k : {"Space", "Left", "A"}) {
        key(k);
    }
    h.runFor(2.0f);
    EXPECT_EQ(host->finishedGames(), 1) << "reported once";
    EXPECT_SCREEN_OK(h);

    driver.click(element("RestartButton"));
    EXPECT_FALSE(game->gameOverScreen->activeInHierarchy());
    EXPECT_EQ(game->gameState(), TetrisGameState::IDLE);
    EXPECT_EQ(game->gameplayListener(), host);
    ASSERT_NE(shape(), nullptr);
    for (int i = 0; i < 14; ++i) {
        for (int j = 0; j < 9; ++j) {
            EXPECT_EQ(logic().GetTile(i, j), nullptr);
        }
    }
}

TEST_F(TetrisGameTest, StopEndsEveryRoutineWithoutTellingTheHostAndRestartGameIsRefused) {
    key("Space");
    game->StopGame();
    EXPECT_EQ(game->gameState(), TetrisGameState::GAME_OVER);
    h.runFor(3.0f);
    EXPECT_EQ(shape(), nullptr) << "no line after a stop";
    EXPECT_EQ(host->finishedGames(), 0);
    EXPECT_FALSE(game->gameOverScreen->activeInHierarchy());
    plat::Log::clearRecent();
    game->RestartGame();
    EXPECT_TRUE(plat::Log::contains("TetrisGame::RestartGame is not implemented"));
    game->Restart();
    EXPECT_EQ(game->gameState(), TetrisGameState::IDLE);
    EXPECT_NE(shape(), nullptr);
}

} // namespace
