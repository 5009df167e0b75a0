/*
 * Keeps the keys as bits of one integer, so a flip is a single XOR and the solved test a plain
 * comparison.
 */
#include "locations/part2/bunker/KeyPanelLogic.h"

namespace game {

void KeyPanelLogic::reset() {
    state_ = 0;
    locked_ = false;
}

bool KeyPanelLogic::flip(int key) {
    if (locked_ || key < 0 || key >= keys_) {
        return false;
    }
    // With state 5 (binary 101), flipping key 1 gives 7 and flipping key 0 gives 4.
    state_ ^= 1 << key;
    locked_ = true;
    return true;
}

bool KeyPanelLogic::checkDone() {
    if (!isSolved()) {
        locked_ = false;
        return false;
    }
    const bool first = !solvedTold_;
    solvedTold_ = true;
    return first;
}

} // namespace game
