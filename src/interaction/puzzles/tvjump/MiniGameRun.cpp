/*
 * Holds the state of a run and accepts only fitting changes: a press starts it, a loss leads
 * through GameOver back to Idle, and Won is final.
 */
#include "interaction/puzzles/tvjump/MiniGameRun.h"

namespace game {

MiniGameRun::Press MiniGameRun::press() {
    switch (state_) {
    case State::Idle:
        state_ = State::Running;
        return Press::Start;
    case State::Running:
        return Press::Jump;
    case State::GameOver:
    case State::Won:
        break;
    }
    return Press::Ignored;
}

bool MiniGameRun::lose() {
    // Idle may lose too, so a restart before the first press also runs the effect.
    if (state_ == State::GameOver || state_ == State::Won) {
        return false;
    }
    state_ = State::GameOver;
    return true;
}

void MiniGameRun::gameOverDone() {
    if (state_ == State::GameOver) {
        state_ = State::Idle;
    }
}

bool MiniGameRun::finish() {
    if (state_ == State::Won) {
        return false;
    }
    state_ = State::Won;
    return true;
}

} // namespace game
