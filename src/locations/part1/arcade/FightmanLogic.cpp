#include "locations/part1/arcade/FightmanLogic.h"

#include <algorithm>
#include <cmath>

namespace game {

FightmanLogic::FightmanLogic(int faces, int marks, float faceChangeSpeed)
    : faces_(std::max(faces, 0)), marks_(std::max(marks, 0)), faceChangeSpeed_(faceChangeSpeed) {}

bool FightmanLogic::click() {
    switch (state_) {
    case GameState::idle:
        state_ = GameState::playing;
        progressIndex_ = -1;
        // The first face at once (a beat has passed), as long as a beat is at most a second.
        timeCounter_ = faceChangeSpeed_ > 0.0f ? std::min(1.0f, 1.0f / faceChangeSpeed_) : 1.0f;
        return true;
    case GameState::playing:
        state_ = curFaceIndex_ >= faces_ - 1 ? GameState::clickRight : GameState::clickWrong;
        hitTime_ = 0.0f;
        landed_ = false;
        return true;
    default:
        return false; // a hit is under way, or the game is over
    }
}

FightmanLogic::Step FightmanLogic::advance(float dt) {
    Step step;
    if (!std::isfinite(dt) || dt < 0.0f) {
        return step;
    }
    if (state_ == GameState::playing && faces_ > 0 && faceChangeSpeed_ > 0.0f) {
        const float period = 1.0f / faceChangeSpeed_;
        timeCounter_ += dt;
        if (timeCounter_ > period) {
            // The overshoot carries over, so the faces keep the same beat at any frame rate.
            timeCounter_ = std::fmod(timeCounter_ - period, period);
            curFaceIndex_ = faceCounter_ % faces_;
            ++faceCounter_;
            step.faceChanged = true;
        }
        return step;
    }
    if (state_ != GameState::clickRight && state_ != GameState::clickWrong) {
        return step;
    }
    const bool right = state_ == GameState::clickRight;
    hitTime_ += dt;
    if (!landed_ && hitTime_ >= HIT_PAUSE) {
        landed_ = true;
        allLit_ = updateProgress(right ? 1 : -1);
        // The next face comes on the first frame of play after the rest; no more than one beat is
        // counted, so the overshoot carried over stays within a beat.
        timeCounter_ = std::floor(timeCounter_) + 1.0f;
        if (faceChangeSpeed_ > 0.0f) {
            timeCounter_ = std::min(timeCounter_, 1.0f / faceChangeSpeed_);
        }
        step.hitLanded = true;
        step.right = right;
    }
    if (landed_ && hitTime_ >= HIT_PAUSE + (right ? RIGHT_PAUSE : WRONG_PAUSE)) {
        state_ = allLit_ ? GameState::gameOver : GameState::playing;
        step.hitOver = true;
        step.won = allLit_;
    }
    return step;
}

bool FightmanLogic::updateProgress(int increaseFactor) {
    bool allLit = false;
    if (increaseFactor == 1) {
        ++progressIndex_;
        allLit = progressIndex_ >= marks_ - 1;
    } else if (increaseFactor == -1) {
        --progressIndex_;
    }
    progressIndex_ = std::clamp(progressIndex_, -1, std::max(-1, marks_ - 1));
    return allLit;
}

} // namespace game
