#pragma once

namespace game {

// The five-key panel's rules: each key is up or down (bit i of the state set: key i up); the
// panel is solved when the keys make the wanted pattern. A flip locks the panel until its check
// is over (the scene unlocks it once the key base is back), so flips never overlap; once solved
// it stays locked, and the solve is told once.
class KeyPanelLogic {
public:
    KeyPanelLogic(int keys, int wanted) : keys_(keys), wanted_(wanted) {}

    int state() const { return state_; }
    bool isSolved() const { return state_ == wanted_; }
    bool isLocked() const { return locked_; }
    // Whether lamp i shows a match: key i where the pattern wants it.
    bool matches(int key) const { return ((state_ ^ wanted_) >> key & 1) == 0; }

    // All keys down, unlocked (the panel started afresh).
    void reset();
    // Flips key i, unless the panel is locked or there is no such key; then it is locked. Returns
    // whether the key was flipped.
    bool flip(int key);
    // The check after a flip is over; a solved panel stays locked. True the first time the panel
    // is found solved.
    bool checkDone();

private:
    int keys_;
    int wanted_;
    int state_ = 0;
    bool locked_ = false;
    bool solvedTold_ = false;
};

} // namespace game
