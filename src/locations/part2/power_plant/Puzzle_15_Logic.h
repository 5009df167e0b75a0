#pragma once

#include <array>

namespace plat {
class Random;
}

namespace game {

// The rules of the radar's sliding tiles: a 3 x 3 board of tiles 1 to 8 and a blank (-1), cells
// numbered row by row from the top left. A move is named for the way its tile travels into the
// blank; a move against the border does nothing.
class Puzzle_15_Logic {
public:
    static constexpr int SIZE = 3;
    static constexpr int B_SIZE = SIZE * SIZE;
    static constexpr int EMPTY = -1;
    static constexpr int SHUFFLE_MOVES = 100;
    using Board = std::array<std::array<int, SIZE>, SIZE>;

    // Solved, then shuffled by 100 random moves (those against the border count too).
    explicit Puzzle_15_Logic(plat::Random& random);
    // A given start, for a known game.
    explicit Puzzle_15_Logic(const Board& start);

    const Board& board() const { return board_; }
    int emptyIndex() const { return emptyIndex_; }
    int at(int cell) const { return board_[cell / SIZE][cell % SIZE]; }

    bool moveToRight();
    bool moveToLeft();
    bool moveToUp();
    bool moveToDown();
    // Back to the board as it was shuffled.
    void resetState();
    // Every cell k holds k + 1; the blank's place is left as it was.
    void solvePuzzle();
    // Cells 0 to 7 hold 1 to 8; cell 8 is not looked at.
    bool isSolved() const;
    // The cell that holds the value, -1 when none does.
    int getIndexByValue(int value) const;

    static Board solved();

private:
    bool swapEmptyWith(int cell);
    int findEmpty() const;

    Board board_{};
    Board initialBoardState_{};
    int emptyIndex_ = B_SIZE - 1;
};

} // namespace game
