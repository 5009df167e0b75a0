/*
 * Checks the rules of a 3 x 3 sliding-tile board without any scene: moves, the solved test, the
 * shuffle, the restart and the automatic solution. The tables of cases build a fresh logic from a
 * written board, apply swipes and compare the cells as one flat list. The shuffle test builds its
 * board from a seeded random source instead, so its result can be repeated. Moves report whether a
 * tile slid, and the blank's index has to follow the cells.
 */
#include "locations/part2/power_plant/Puzzle_15_Logic.h"
#include "platform/time/Random.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::Puzzle_15_Logic;
using Board = Puzzle_15_Logic::Board;
// The short name lets boards be written as grids. The sorted list and the inversion count below
// rely on it being less than 1.
constexpr int E = Puzzle_15_Logic::EMPTY;

// Named after the way the tile travels; the blank goes the opposite way.
enum class Swipe { up, down, left, right };

// Passes on the move's own answer: true if a tile slid, false if the blank was at the border.
bool apply(Puzzle_15_Logic& logic, Swipe s) {
    switch (s) {
    case Swipe::up:
        return logic.moveToUp();
    case Swipe::down:
        return logic.moveToDown();
    case Swipe::left:
        return logic.moveToLeft();
    case Swipe::right:
        return logic.moveToRight();
    }
    return false;
}

// Lists the cells row by row, so row r and column c stand at r x 3 + c.
std::vector<int> cells(const Puzzle_15_Logic& logic) {
    std::vector<int> out;
    for (int c = 0; c < Puzzle_15_Logic::B_SIZE; ++c) {
        out.push_back(logic.at(c));
    }
    return out;
}

// A swipe slides the tile beside the blank into it, in the swipe's direction; a swipe that has no
// tile to slide (the blank at that border) changes nothing.
TEST(SlidingTilesLogicTest, SwipesSlideTheTileBesideTheBlankIntoIt) {
    const Board centre{{{1, 2, 3}, {4, E, 5}, {6, 7, 8}}};
    const Board corner{{{E, 1, 2}, {3, 4, 5}, {6, 7, 8}}};
    struct Case {
        const char* what;
        Board start;
        std::vector<Swipe> swipes;
        std::vector<bool> moved;
        int emptyIndex;
        std::vector<int> after;
    };
    // In the centre board the blank is at cell 4. Swiping up lifts the 7 from cell 7 into it, so
    // the blank moves by a row, to 7; left and right move it by 1. The walk round the corner takes
    // the blank 0, 1, 4, 3, 0 and leaves the tiles 1, 4 and 3 turned round one place.
    const std::vector<Case> cases{
        {"up: the tile below rises", centre, {Swipe::up}, {true}, 7, {1, 2, 3, 4, 7, 5, 6, E, 8}},
        {"down: the tile above drops", centre, {Swipe::down}, {true}, 1, {1, E, 3, 4, 2, 5, 6, 7, 8}},
        {"left: the tile on the right", centre, {Swipe::left}, {true}, 5, {1, 2, 3, 4, 5, E, 6, 7, 8}},
        {"right: the tile on the left", centre, {Swipe::right}, {true}, 3, {1, 2, 3, E, 4, 5, 6, 7, 8}},
        {"down at the top row", corner, {Swipe::down}, {false}, 0, {E, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"right at the left column", corner, {Swipe::right}, {false}, 0, {E, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"a walk round the corner",
         corner,
         {Swipe::left, Swipe::up, Swipe::right, Swipe::down},
         {true, true, true, true},
         0,
         {E, 4, 2, 1, 3, 5, 6, 7, 8}},
        {"up at the bottom row",
         Puzzle_15_Logic::solved(),
         {Swipe::up, Swipe::left},
         {false, false},
         8,
         {1, 2, 3, 4, 5, 6, 7, 8, E}},
        {"there and back",
         Puzzle_15_Logic::solved(),
         {Swipe::right, Swipe::left},
         {true, true},
         8,
         {1, 2, 3, 4, 5, 6, 7, 8, E}},
    };
    for (const Case& c : cases) {
        Puzzle_15_Logic logic(c.start);
        std::vector<bool> moved;
        for (Swipe s : c.swipes) {
            moved.push_back(apply(logic, s));
        }
        // The answers are compared as a list, so a refused swipe in the middle of a sequence is
        // noticed too.
        EXPECT_EQ(moved, c.moved) << c.what;
        EXPECT_EQ(logic.emptyIndex(), c.emptyIndex) << c.what;
        EXPECT_EQ(cells(logic), c.after) << c.what;
    }
}

// Tiles 1 to 8 in order win, wherever the blank is said to be: the last cell is not looked at.
TEST(SlidingTilesLogicTest, SolvedIsTilesOneToEightInTheirCells) {
    struct Case {
        const char* what;
        Board board;
        bool solved;
    };
    const std::vector<Case> cases{
        {"in order", Puzzle_15_Logic::solved(), true},
        {"the last two swapped", {{{1, 2, 3}, {4, 5, 6}, {7, E, 8}}}, false},
        {"blank first", {{{E, 1, 2}, {3, 4, 5}, {6, 7, 8}}}, false},
        {"a nine where the blank was", {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Puzzle_15_Logic(c.board).isSolved(), c.solved) << c.what;
    }
}

TEST(SlidingTilesLogicTest, TheShuffleIsMadeOfMovesAndRestartReturnsToIt) {
    plat::Random random(32);
    Puzzle_15_Logic logic(random);
    const std::vector<int> shuffled = cells(logic);
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    // Equal sorted lists prove that no tile was lost or doubled by the shuffle.
    EXPECT_EQ(sorted, (std::vector<int>{E, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(logic.at(logic.emptyIndex()), E);
    // Moves keep the parity of the tiles' order, so the shuffle can be solved.
    int inversions = 0;
    // Counts the pairs of tiles standing in the wrong order, leaving out the blank. A sideways
    // move changes no pair; an up or down move carries a tile past two others, which changes the
    // count by 0 or 2. The solved board has 0, so any board reached by moves has an even count.
    for (std::size_t i = 0; i < shuffled.size(); ++i) {
        for (std::size_t j = i + 1; j < shuffled.size(); ++j) {
            inversions += shuffled[i] > 0 && shuffled[j] > 0 && shuffled[i] > shuffled[j];
        }
    }
    EXPECT_EQ(inversions % 2, 0);
    // The same seed shuffles the same way.
    plat::Random again(32);
    EXPECT_EQ(cells(Puzzle_15_Logic(again)), shuffled);

    // In a row of three the blank always has a neighbour on one side, so one of the two succeeds.
    // The || stops at the first success, so exactly one move is made.
    ASSERT_TRUE(logic.moveToRight() || logic.moveToLeft());
    EXPECT_NE(cells(logic), shuffled);
    logic.resetState();
    EXPECT_EQ(cells(logic), shuffled);
    // The restart must bring back the blank's index along with the cells, or later moves would
    // start from the wrong cell.
    EXPECT_EQ(logic.at(logic.emptyIndex()), E);
}

TEST(SlidingTilesLogicTest, SolvingPutsEveryNumberInItsCellAndFindsValues) {
    Puzzle_15_Logic logic(Board{{{E, 1, 2}, {3, 4, 5}, {6, 7, 8}}});
    // On this board each tile's value equals its cell index, with the blank in cell 0. A value
    // that is not on the board gives -1.
    EXPECT_EQ(logic.getIndexByValue(5), 5);
    EXPECT_EQ(logic.getIndexByValue(E), 0);
    EXPECT_EQ(logic.getIndexByValue(9), -1);
    logic.solvePuzzle();
    EXPECT_TRUE(logic.isSolved());
    EXPECT_EQ(cells(logic), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The solved fill puts 9 in the last cell and leaves no blank, and the index still gives 0,
    // where the blank stood before.
    EXPECT_EQ(logic.emptyIndex(), 0);
}

} // namespace
