#pragma once

#include "interaction/gestures/SwipeDirection.h"

#include <array>
#include <string>
#include <vector>

namespace game {

// The rules of the dungeon's symbol-plate board: three rows of five cells, the top slots, the
// row of the plate three cells wide, and the bottom slots. A cell holds a symbol's index (1 to 4),
// 0 when free; a plate cell is 40, plus the index of the symbol it carries. Symbols fall from the
// top onto the plate or through a plate-less column to the bottom, go back up into a free top
// slot, and ride the plate sideways; the board is won when the bottom row reads the target.
class DungeonSymbolBoard {
public:
    static constexpr int ROWS = 3;
    static constexpr int COLS = 5;
    static constexpr int TOP = 0;
    static constexpr int PLATE_ROW = 1;
    static constexpr int BOTTOM = 2;
    static constexpr int PLATE = 40;

    using Row = std::array<int, COLS>;
    using Board = std::array<Row, ROWS>;

    // A symbol's cell on the board.
    struct Place {
        int x = -1;
        int y = -1;
    };
    // What a plate swipe did: the columns it moved (+1 right, -1 left, 0 for none) and the symbols
    // it carried along.
    struct PlateMove {
        bool refused = false; // pushed against the board's edge: nothing happens at all
        int offset = 0;
        std::vector<int> carried;
    };
    // What a symbol swipe did.
    struct SymbolMove {
        bool refused = true; // a refused move changes nothing and is not followed by a win check
        int moves = 0;       // rows fallen (0 when it stayed), or -1 for a move back to the top
        Place to;
    };

    DungeonSymbolBoard();
    DungeonSymbolBoard(const Board& initial, const Row& target);

    static Board initialBoard();
    static Row targetRow();

    int cell(int row, int col) const { return _board[row][col]; }
    const Board& board() const { return _board; }
    const Row& target() const { return _target; }
    // Where the symbol is: the first cell of the board whose index is that symbol's.
    Place placeOf(int symbol) const;
    static bool isFree(int value) { return value % 10 == 0; }

    PlateMove movePlate(SwipeDirection dir);
    SymbolMove moveSymbol(int symbol, SwipeDirection dir);
    // Every column's bottom cell reads the target.
    bool isWon() const { return _board[BOTTOM] == _target; }
    // The board, row by row, each cell followed by a tab.
    std::vector<std::string> rows() const;

private:
    SymbolMove fall(int symbol, Place from);
    SymbolMove rise(int symbol, Place from);

    Board _board;
    Row _target;
};

} // namespace game
