/*
 * Tracks which piece lies in which slot and compares the two id lists to tell whether the page is
 * whole and what a hint should move. Pieces and slots are named by index throughout; held_ is the
 * state that moves change.
 */
#include "locations/prequel/library/NotebookRules.h"

#include <algorithm>
#include <utility>

namespace game {

NotebookRules::NotebookRules(std::vector<int> pieceIds, std::vector<int> slotIds)
    : pieceIds_(std::move(pieceIds)), slotIds_(std::move(slotIds)), held_(slotIds_.size(), NONE) {}

int NotebookRules::pieceIn(int slot) const {
    return valid(slot, slots()) ? held_[static_cast<std::size_t>(slot)] : NONE;
}

bool NotebookRules::place(int piece, int slot) {
    if (!valid(piece, pieces()) || !valid(slot, slots()) || pieceIn(slot) != NONE) {
        return false;
    }
    // Lifting first keeps a piece in at most one slot.
    lift(piece);
    held_[static_cast<std::size_t>(slot)] = piece;
    return true;
}

void NotebookRules::lift(int piece) {
    std::replace(held_.begin(), held_.end(), piece, NONE);
}

bool NotebookRules::isSolved() const {
    for (int s = 0; s < slots(); ++s) {
        const int p = pieceIn(s);
        if (p == NONE || pieceIds_[static_cast<std::size_t>(p)] != slotIds_[static_cast<std::size_t>(s)]) {
            return false;
        }
    }
    // A page without slots counts as whole.
    return true;
}

std::optional<NotebookRules::HintMove> NotebookRules::hint() const {
    for (int s = 0; s < slots(); ++s) {
        const int p = pieceIn(s);
        const int id = slotIds_[static_cast<std::size_t>(s)];
        if (p != NONE && pieceIds_[static_cast<std::size_t>(p)] == id) {
            continue;
        }
        const auto right = std::find(pieceIds_.begin(), pieceIds_.end(), id);
        if (right == pieceIds_.end()) {
            return std::nullopt;
        }
        // With piece ids {7, 8}, slot ids {8, 7} and piece 0 in slot 0, the move is {0, 1, 0}:
        // piece 1 goes in, piece 0 goes home.
        return HintMove{s, static_cast<int>(right - pieceIds_.begin()), p};
    }
    return std::nullopt;
}

} // namespace game
