#pragma once

namespace game {

// The jump rope's rules, on the game's clock: the rope flips between up and down at a steady beat
// once the game is on; each time it comes down with the girl in the air counts one jump, with her
// on the ground takes one back (never below none); WIN_SCORE_COUNT counted jumps win, once.
class JumpRopeLogic {
public:
    enum class State { idle = 0, playing = 1, finish = 2 };
    static constexpr int WIN_SCORE_COUNT = 10;

    // What a press on the rope is.
    enum class Press { none, start, jump };
    // What a step of the clock brought.
    struct Step {
        bool flipped = false;  // the rope swung, up or down
        bool cameDown = false; // it came down: a jump counted, or one taken back
        bool counted = false;
        bool won = false;
    };

    explicit JumpRopeLogic(float ropeSpeed) : ropeSpeed_(ropeSpeed) {}

    State state() const { return state_; }
    bool isUp() const { return isUp_; }
    int score() const { return score_; }
    int jumpsLeft() const { return WIN_SCORE_COUNT - score_; }
    // Seconds until the rope next swings.
    float untilFlip() const;

    // The first press starts the game, every one makes the girl jump; once won, none is taken.
    Press press();
    Step advance(float dt, bool girlOnGround);

private:
    float ropeSpeed_;
    State state_ = State::idle;
    float timer_ = 0.0f;
    bool isUp_ = false;
    int score_ = 0;
};

} // namespace game
