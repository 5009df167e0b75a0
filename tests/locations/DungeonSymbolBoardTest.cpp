/*
 * Checks a board of three rows and five columns where symbols drop, rise and ride on a sliding
 * plate three cells wide. A cell holds 0 when free, a symbol's number, 40 for an empty plate cell,
 * or 40 plus the number of the symbol it carries, so 44 is symbol 4 on the plate. play sends a
 * Move to movePlate or moveSymbol and gives both results one form for the tests to compare. Moves
 * change the board in place, so each one builds on those before it.
 */
#include "locations/part3/dungeon/DungeonSymbolBoard.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::DungeonSymbolBoard;
using game::SwipeDirection;
using Board = DungeonSymbolBoard::Board;

// 0 can mark the plate because the symbols are numbered from 1.
constexpr int PLATE_SWIPE = 0; // a move of the plate rather than of a symbol
constexpr SwipeDirection U = SwipeDirection::up;
constexpr SwipeDirection D = SwipeDirection::down;
constexpr SwipeDirection L = SwipeDirection::left;
constexpr SwipeDirection R = SwipeDirection::right;

struct Move {
    int symbol; // PLATE_SWIPE for the plate
    SwipeDirection dir;
};

struct Cell {
    int row, col, value;
};

struct Case {
    std::string name;
    std::optional<Board> start; // the puzzle's own start when unset
    std::vector<Move> moves;
    // Not the same as moving by 0: a top symbol whose way down is blocked gives 0 without being
    // refused, while a symbol that cannot rise is refused.
    bool lastRefused;
    // A rise gives -1 whether it covers one row from the plate or two from the bottom slot.
    int lastMoves; // a symbol's rows fallen (-1 up), or the plate's columns
    std::vector<Cell> cells;
};

// What the last move did; a refused move leaves the board as it was.
struct Outcome {
    bool refused;
    int moves;
};

Outcome play(DungeonSymbolBoard& board, const Move& m) {
    if (m.symbol == PLATE_SWIPE) {
        const auto p = board.movePlate(m.dir);
        return {p.refused, p.offset};
    }
    const auto s = board.moveSymbol(m.symbol, m.dir);
    return {s.refused, s.moves};
}

// In the longest case symbol 4 drops from column 1 onto the plate, which makes cell 1,1 hold 44;
// the plate slides right and the 44 moves to 1,2; the up swipe then puts 4 at 0,2 and leaves 40
// behind.
TEST(DungeonSymbolBoard, SymbolsFallRiseAndRideThePlate) {
    // Row 0 the top slots, row 1 the plate's row, row 2 the bottom slots.
    const Board carrying{{{0, 0, 0, 3, 0}, {0, 40, 40, 41, 0}, {0, 0, 0, 0, 0}}};
    const Board bottomTaken{{{1, 4, 0, 3, 0}, {0, 40, 40, 40, 0}, {2, 0, 0, 0, 0}}};
    const Board underEmptyPlate{{{0, 0, 0, 0, 0}, {0, 40, 40, 40, 0}, {0, 4, 0, 0, 0}}};
    // Differs from the board above just in the 43. An empty plate cell stops a symbol rising from
    // below, while one that carries a symbol lets it pass, and 3 stays on the plate.
    const Board underCarryingPlate{{{0, 0, 0, 0, 0}, {0, 43, 40, 40, 0}, {0, 4, 0, 0, 0}}};
    const Board topTaken{{{2, 0, 0, 0, 0}, {0, 40, 40, 40, 0}, {1, 0, 0, 0, 0}}};
    const Board onPlateTopTaken{{{0, 2, 0, 0, 0}, {0, 44, 40, 40, 0}, {0, 0, 0, 0, 0}}};
    const std::vector<Case> cases{
        {"the plate slides right with nothing on it",
         {},
         {{PLATE_SWIPE, R}},
         false,
         1,
         {{1, 0, 0}, {1, 1, 0}, {1, 2, 40}, {1, 3, 40}, {1, 4, 40}}},
        {"the plate over columns 2 to 4 refuses a right swipe",
         {},
         {{PLATE_SWIPE, R}, {PLATE_SWIPE, R}},
         true,
         0,
         {{1, 2, 40}, {1, 4, 40}}},
        {"the plate over columns 0 to 2 refuses a left swipe",
         {},
         {{PLATE_SWIPE, L}, {PLATE_SWIPE, L}},
         true,
         0,
         {{1, 0, 40}, {1, 2, 40}, {1, 3, 0}}},
        {"up or down on the plate changes nothing",
         {},
         {{PLATE_SWIPE, U}},
         false,
         0,
         {{1, 1, 40}, {1, 3, 40}}},
        {"a top symbol above an empty plate cell lands on it",
         {},
         {{4, D}},
         false,
         1,
         {{0, 1, 0}, {1, 1, 44}}},
        // Blocked symbols stay as they were, however often they are swiped.
        {"a top symbol above a plate cell carrying a symbol stays",
         carrying,
         {{3, D}, {3, D}},
         false,
         0,
         {{0, 3, 3}, {1, 3, 41}}},
        {"a top symbol above a plate-less column falls to the bottom",
         {},
         {{1, D}},
         false,
         2,
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}}},
        {"a top symbol stays when the bottom slot below is taken",
         bottomTaken,
         {{1, D}},
         false,
         0,
         {{0, 0, 1}, {1, 0, 0}, {2, 0, 2}}},
        {"a symbol on the plate ignores a down swipe",
         {},
         {{4, D}, {4, D}},
         true,
         0,
         {{1, 1, 44}, {2, 1, 0}}},
        {"a bottom symbol ignores a down swipe", {}, {{1, D}, {1, D}}, true, 0, {{2, 0, 1}}},
        {"a symbol on the plate rides with it",
         {},
         {{4, D}, {PLATE_SWIPE, R}},
         false,
         1,
         {{1, 1, 0}, {1, 2, 44}, {1, 4, 40}}},
        {"a symbol on the plate goes up into a free top slot",
         {},
         {{4, D}, {PLATE_SWIPE, R}, {4, U}},
         false,
         -1,
         {{0, 2, 4}, {1, 2, 40}}},
        {"a symbol on the plate stays when its top slot is taken",
         onPlateTopTaken,
         {{4, U}},
         true,
         0,
         {{0, 1, 2}, {1, 1, 44}}},
        {"a bottom symbol under an empty plate cell cannot go up",
         underEmptyPlate,
         {{4, U}},
         true,
         0,
         {{2, 1, 4}, {0, 1, 0}}},
        {"a bottom symbol under a carrying plate cell goes up past it",
         underCarryingPlate,
         {{4, U}},
         false,
         -1,
         {{0, 1, 4}, {1, 1, 43}, {2, 1, 0}}},
        {"a bottom symbol under no plate goes up", {}, {{1, D}, {1, U}}, false, -1, {{0, 0, 1}, {2, 0, 0}}},
        {"a bottom symbol under no plate stays when its top slot is taken",
         topTaken,
         {{1, U}},
         true,
         0,
         {{0, 0, 2}, {2, 0, 1}}},
        {"a top symbol ignores an up swipe", {}, {{2, U}}, true, 0, {{0, 4, 2}}},
        {"sideways swipes on a symbol change nothing", {}, {{2, L}, {2, R}}, true, 0, {{0, 4, 2}}},
        {"an unknown symbol changes nothing", {}, {{7, D}}, true, 0, {{0, 0, 1}}},
    };
    for (const Case& c : cases) {
        DungeonSymbolBoard board =
            c.start ? DungeonSymbolBoard(*c.start, DungeonSymbolBoard::targetRow()) : DungeonSymbolBoard();
        Outcome last{true, 0};
        for (const Move& m : c.moves) {
            last = play(board, m);
        }
        EXPECT_EQ(last.refused, c.lastRefused) << c.name;
        EXPECT_EQ(last.moves, c.lastMoves) << c.name;
        for (const Cell& cell : c.cells) {
            EXPECT_EQ(board.cell(cell.row, cell.col), cell.value)
                << c.name << ": cell " << cell.row << "," << cell.col;
        }
        EXPECT_FALSE(board.isWon()) << c.name;
    }
}

TEST(DungeonSymbolBoard, ABlockedSymbolNeverFreesItsSlot) {
    // Put back each time, the star keeps its slot: no other symbol can rise into it.
    const Board start{{{0, 0, 0, 0, 2}, {0, 0, 40, 40, 41}, {0, 0, 0, 0, 0}}};
    DungeonSymbolBoard board(start, DungeonSymbolBoard::targetRow());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(board.moveSymbol(2, D).moves, 0) << i;
    }
    EXPECT_EQ(board.cell(0, 4), 2);
    EXPECT_FALSE(DungeonSymbolBoard::isFree(board.cell(0, 4)));
    // Symbol 1 rides in column 4, right under symbol 2. If a blocked swipe had cleared the top
    // slot, 1 would rise into it and take the place of 2.
    EXPECT_TRUE(board.moveSymbol(1, U).refused);
    // x is the column and y the row, the reverse of the order that cell takes.
    EXPECT_EQ(board.placeOf(2).x, 4);
    EXPECT_EQ(board.placeOf(2).y, 0);
}

// The shortest way from the start to the carved order; the walkthrough plays it too.
std::vector<Move> solution() {
    // The plate works as a lift: a symbol drops onto it, rides to another column, goes up into a
    // free top slot and later falls to the bottom once the plate has left that column. Symbol 4
    // falls straight down column 1 after the first slide; 2, 1 and 3 are carried to columns 0, 3
    // and 4. The bottom row ends as 2, 4, 0, 1, 3.
    return {{PLATE_SWIPE, R}, {2, D},           {4, D},           {PLATE_SWIPE, L},
            {PLATE_SWIPE, L}, {1, D},           {PLATE_SWIPE, R}, {1, U},
            {PLATE_SWIPE, L}, {1, D},           {2, U},           {PLATE_SWIPE, R},
            {3, D},           {PLATE_SWIPE, R}, {1, U},           {2, D},
            {3, U},           {PLATE_SWIPE, L}, {PLATE_SWIPE, L}, {1, D},
            {2, U},           {PLATE_SWIPE, R}, {2, D},           {3, D}};
}

TEST(DungeonSymbolBoard, TheCarvedOrderIsReachedAndOnlyThenWon) {
    DungeonSymbolBoard board;
    const std::vector<Move> moves = solution();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Asked before each of the 24 moves, so the last one must be the move that wins.
        EXPECT_FALSE(board.isWon()) << "before move " << i;
        EXPECT_FALSE(play(board, moves[i]).refused) << "move " << i;
    }
    EXPECT_TRUE(board.isWon());
    // The plate can cover columns 0 to 2, 1 to 3 or 2 to 4, and column 2 is in all three.
    EXPECT_EQ(board.cell(2, 2), 0); // the middle slot, under the plate for good, stays empty
    // Each cell is followed by a tab, the last one too. The top row is all 0 because the four
    // symbols now lie in the bottom slots.
    EXPECT_EQ(board.rows().front(), "0\t0\t0\t0\t0\t");
}

} // namespace
