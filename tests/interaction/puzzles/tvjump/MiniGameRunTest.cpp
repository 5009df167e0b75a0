/*
 * Checks the state rules of a TV jump run with no scene, engine or frames, by calling its moves
 * and reading back the state. Two tables, one for a press and one for a loss and a win, hold a row
 * for each of the four states. Each row builds its own runs through the shared helper, so no row
 * depends on what another left behind.
 */
#include "interaction/puzzles/tvjump/MiniGameRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::MiniGameRun;
using State = MiniGameRun::State;
using Press = MiniGameRun::Press;

// Drives a run into a state through the moves a player makes.
MiniGameRun runIn(State s) {
    MiniGameRun run;
    if (s == State::Running || s == State::GameOver) {
        run.press();
    }
    if (s == State::GameOver) {
        run.lose();
    }
    // The win comes straight from idle with no press before it, since finish() counts in that
    // state too.
    if (s == State::Won) {
        run.finish();
    }
    return run;
}

struct PressCase {
    State from;
    Press result;
    State to;
};

TEST(MiniGameRunTest, APressStartsAnIdleRunJumpsInARunAndIsIgnoredDuringTheFlashOrAfterTheWin) {
    const std::vector<PressCase> cases{
        {State::Idle, Press::Start, State::Running},
        {State::Running, Press::Jump, State::Running},
        {State::GameOver, Press::Ignored, State::GameOver},
        {State::Won, Press::Ignored, State::Won},
    };
    for (const auto& c : cases) {
        MiniGameRun run = runIn(c.from);
        SCOPED_TRACE(static_cast<int>(c.from));
        EXPECT_EQ(run.press(), c.result);
        EXPECT_EQ(run.state(), c.to);
    }
}

struct OutcomeCase {
    State from;
    bool loses;      // lose() starts the effect
    bool wins;       // finish() wins
    State afterDone; // after lose() and gameOverDone()
};

TEST(MiniGameRunTest, ALossAndAWinEachHappenOnceAndNothingUndoesTheWin) {
    // A refused lose() does not stop gameOverDone(): from GameOver the first returns false, yet
    // the run still goes back to Idle. From Won neither call changes the state.
    const std::vector<OutcomeCase> cases{
        {State::Idle, true, true, State::Idle},
        {State::Running, true, true, State::Idle},
        {State::GameOver, false, true, State::Idle},
        {State::Won, false, false, State::Won},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        MiniGameRun losing = runIn(c.from);
        EXPECT_EQ(losing.lose(), c.loses);
        losing.gameOverDone();
        EXPECT_EQ(losing.state(), c.afterDone);

        MiniGameRun winning = runIn(c.from);
        EXPECT_EQ(winning.finish(), c.wins);
        EXPECT_FALSE(winning.finish()); // the finish and a skip in one round count once
        EXPECT_TRUE(winning.isFinishReached());
        EXPECT_FALSE(winning.lose());
    }
}

} // namespace
