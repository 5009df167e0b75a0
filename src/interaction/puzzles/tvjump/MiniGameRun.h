#pragma once

namespace game {

// The TV jump game's run without a scene: what a press, a hit and the finish do in each state.
// A loss and a win each happen at most once until the run moves on, whatever arrives meanwhile.
class MiniGameRun {
public:
    enum class State { Idle, Running, GameOver, Won };
    enum class Press { Ignored, Start, Jump };

    State state() const { return state_; }
    bool isGameStarted() const { return state_ == State::Running; }
    bool isGameOverEffect() const { return state_ == State::GameOver; }
    bool isFinishReached() const { return state_ == State::Won; }

    // Idle: the run starts with this jump. Running: a jump. During the red flash or after the
    // win: nothing.
    Press press();
    // An obstacle or the floor was touched, or the game over was asked for: true when it starts
    // the game-over effect (never twice in a row, never after the win).
    bool lose();
    // The red flash is over: back to idle at the start.
    void gameOverDone();
    // The finish or a skip: true only for the first, which wins the run.
    bool finish();

private:
    State state_ = State::Idle;
};

} // namespace game
