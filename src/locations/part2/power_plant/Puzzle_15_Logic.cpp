/*
 * Keeps a sliding-tile board in which every move swaps the blank with a neighbour, after a border
 * check on the blank's cell number. emptyIndex_ remembers the blank's cell so that moves need no
 * search; resets look it up again from the board.
 */
#include "locations/part2/power_plant/Puzzle_15_Logic.h"

#include "platform/time/Random.h"

namespace game {

Puzzle_15_Logic::Board Puzzle_15_Logic::solved() {
    return {{{1, 2, 3}, {4, 5, 6}, {7, 8, EMPTY}}};
}

Puzzle_15_Logic::Puzzle_15_Logic(plat::Random& random) : board_(solved()) {
    emptyIndex_ = findEmpty();
    // Shuffling by legal moves keeps the board solvable; tiles dropped at random would be
    // unsolvable half the time.
    for (int i = 0; i < SHUFFLE_MOVES; ++i) {
        switch (random.range(0, 4)) {
        case 0:
            moveToRight();
            break;
        case 1:
            moveToUp();
            break;
        case 2:
            moveToLeft();
            break;
        default:
            moveToDown();
            break;
        }
    }
    initialBoardState_ = board_;
    emptyIndex_ = findEmpty();
}

Puzzle_15_Logic::Puzzle_15_Logic(const Board& start) : board_(start), initialBoardState_(start) {
    emptyIndex_ = findEmpty();
}

int Puzzle_15_Logic::findEmpty() const {
    for (int cell = 0; cell < B_SIZE; ++cell) {
        if (at(cell) < 0) {
            return cell;
        }
    }
    // Without a blank on the board the last known cell stays.
    return emptyIndex_;
}

// Expects a neighbour of the blank, which the callers ensure. The constant true lets them join it
// to their border check.
bool Puzzle_15_Logic::swapEmptyWith(int cell) {
    int& empty = board_[emptyIndex_ / SIZE][emptyIndex_ % SIZE];
    int& tile = board_[cell / SIZE][cell % SIZE];
    std::swap(empty, tile);
    emptyIndex_ = cell;
    return true;
}

bool Puzzle_15_Logic::moveToRight() {
    // With the blank in cell 4, the tile in cell 3 moves right and the blank becomes 3.
    return emptyIndex_ % SIZE != 0 && swapEmptyWith(emptyIndex_ - 1);
}

bool Puzzle_15_Logic::moveToLeft() {
    return emptyIndex_ % SIZE != SIZE - 1 && swapEmptyWith(emptyIndex_ + 1);
}

bool Puzzle_15_Logic::moveToUp() {
    return emptyIndex_ < B_SIZE - SIZE && swapEmptyWith(emptyIndex_ + SIZE);
}

bool Puzzle_15_Logic::moveToDown() {
    return emptyIndex_ >= SIZE && swapEmptyWith(emptyIndex_ - SIZE);
}

void Puzzle_15_Logic::resetState() {
    board_ = initialBoardState_;
    emptyIndex_ = findEmpty();
}

void Puzzle_15_Logic::solvePuzzle() {
    for (int cell = 0; cell < B_SIZE; ++cell) {
        board_[cell / SIZE][cell % SIZE] = cell + 1;
    }
}

bool Puzzle_15_Logic::isSolved() const {
    for (int cell = 0; cell < B_SIZE - 1; ++cell) {
        if (at(cell) != cell + 1) {
            return false;
        }
    }
    return true;
}

int Puzzle_15_Logic::getIndexByValue(int value) const {
    for (int cell = 0; cell < B_SIZE; ++cell) {
        if (at(cell) == value) {
            return cell;
        }
    }
    return -1;
}

} // namespace game
