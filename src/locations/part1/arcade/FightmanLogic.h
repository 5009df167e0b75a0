#pragma once

namespace game {

// The punch machine's rules, on the game's clock so any frame rate plays the same game: its
// fighter shows its faces in turn at a steady rate; a hit while the last face of the round shows
// is right and lights the next mark, any other hit is wrong and puts the last lit mark out. A hit
// takes the machine out of play: it lands after a short pause, then the machine rests (longer
// after a wrong hit) and plays on, or, every mark lit, is won. The win is latched.
class FightmanLogic {
public:
    enum class GameState { idle = 0, playing = 1, clickWrong = 2, clickRight = 3, gameOver = 4 };
    static constexpr float HIT_PAUSE = 0.3f;
    static constexpr float RIGHT_PAUSE = 0.8f;
    static constexpr float WRONG_PAUSE = 1.5f;

    // What a step of the clock brought.
    struct Step {
        bool faceChanged = false; // curFaceIndex shows now
        bool hitLanded = false;   // the hit's effect: a mark lit (right) or put out (wrong)
        bool right = false;
        bool hitOver = false; // the machine plays on, or is won
        bool won = false;
    };

    FightmanLogic(int faces, int marks, float faceChangeSpeed);

    GameState state() const { return state_; }
    int curFaceIndex() const { return curFaceIndex_; }
    int faceCounter() const { return faceCounter_; }
    int progressIndex() const { return progressIndex_; } // the last lit mark, -1 for none
    int marks() const { return marks_; }

    // A click on the machine: in idle it starts the game, while playing it is a hit (right on the
    // last face); at any other time it is not taken. Returns whether it was.
    bool click();
    Step advance(float dt);
    // +1 lights the next mark, -1 puts the last lit one out; any other factor changes nothing.
    // True when every mark is lit.
    bool updateProgress(int increaseFactor);

private:
    int faces_;
    int marks_;
    float faceChangeSpeed_;
    GameState state_ = GameState::idle;
    int progressIndex_ = -1;
    int faceCounter_ = 0;
    int curFaceIndex_ = 0;
    float timeCounter_ = 0.0f;
    float hitTime_ = 0.0f;
    bool landed_ = false;
    bool allLit_ = false;
};

} // namespace game
