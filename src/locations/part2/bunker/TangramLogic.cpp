/*
 * Tracks which slots are held and, as a bit mask, which of them hold their true piece; the figure
 * is complete when the mask equals solvedState_.
 */
#include "locations/part2/bunker/TangramLogic.h"

#include <algorithm>

namespace game {

TangramLogic::TangramLogic(int slots) : busy_(static_cast<std::size_t>(std::clamp(slots, 0, 30)), false) {
    // Three slots give 8 - 1 = 7, binary 111. The clamp to 30 slots keeps the shift within a
    // 32-bit int.
    solvedState_ = (1 << this->slots()) - 1;
}

bool TangramLogic::isBusy(int slot) const {
    return slot >= 0 && slot < slots() && busy_[static_cast<std::size_t>(slot)];
}

bool TangramLogic::place(int slot, bool truePiece) {
    if (isFinished_ || slot < 0 || slot >= slots()) {
        return false; // the figure is complete; a piece put back during the reveal changes nothing
    }
    // A decoy holds the slot without setting its bit.
    busy_[static_cast<std::size_t>(slot)] = true;
    if (truePiece) {
        state_ |= 1 << slot;
    }
    if (state_ != solvedState_) {
        return false;
    }
    isFinished_ = true;
    return true;
}

void TangramLogic::lift(int slot, bool truePiece) {
    if (isFinished_ || slot < 0 || slot >= slots()) {
        return;
    }
    busy_[static_cast<std::size_t>(slot)] = false;
    if (truePiece) {
        state_ &= ~(1 << slot);
    }
}

void TangramLogic::restart() {
    state_ = 0;
    std::fill(busy_.begin(), busy_.end(), false);
}

} // namespace game
