/*
 * Checks the festival's snake puzzle from the level text up to the shipped levels. A level
 * descriptor is parsed from text and refused with an exception if it breaks a rule; the puzzle
 * built from it holds the snakes, the selected tile and the finger's last cell. A drag is replayed
 * as select, then one drag call per cell the finger enters, where the first call only records the
 * cell. The last test reads the scene's own levels and plays their solutions through those same
 * calls.
 */
#include "interaction/layout/LocationLayout.h"
#include "locations/code_items/festival/CI_LevelDescriptorFest.h"
#include "locations/code_items/festival/CI_SnakeLogic.h"
#include "locations/code_items/festival/CI_SnakePuzzle.h"
#include "locations/code_items/festival/FestivalCodeItemScene.h"
#include "locations/FestivalSnakeSolutions.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

using game::CI_LevelDescriptorFest;
using game::CI_SnakePuzzle;
using game::Pair;
using Selected = CI_SnakePuzzle::Selected;

// A 4 x 4 board (cell = row x 4 + column):
//   . . . .
//   0 0 0 #      snake 0 head to tail: 6 5 4
//   . . . .
//   1 1 . .      snake 1: 12 13
// The target snake 0 belongs on the top row, 0 1 2.
CI_LevelDescriptorFest smallLevel() {
    // The text holds the board rows split by spaces, the snakes split by semicolons with the head
    // first, the index of the target snake, and the target's cells.
    return CI_LevelDescriptorFest::fromText({"....  000#  ....  11..", "6 5 4; 12 13", 0, "0 1 2"});
}

// Head first, as the puzzle keeps its tiles, so a changed order shows which end moved.
std::vector<int> cellsOf(const CI_SnakePuzzle& p, int s) {
    std::vector<int> out;
    for (const auto& t : p.snake(s)) {
        out.push_back(t.cell);
    }
    return out;
}

TEST(SnakePuzzleTest, ALevelThatCannotBePlayedIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        CI_LevelDescriptorFest::Text text;
        const char* message;
    };
    // Each text is otherwise in order so that the intended check is the one reached: the target -1
    // 0 has the same length as its snake 0 1, so it passes the length rule and fails on the cell.
    // On a 3 x 3 board the cells run from 0 to 8, which makes 9 the first one off it.
    const std::vector<Case> cases{
        {"target shorter than its snake",
         {"...  ...  ...", "0 1 2", 0, "3 4"},
         "The length  of 'targetSnakePos' must be the same as the 'targetSnakeIndex'-th snake"},
        {"target longer than its snake",
         {"...  ...  ...", "0 1", 0, "3 4 5"},
         "The length  of 'targetSnakePos' must be the same as the 'targetSnakeIndex'-th snake"},
        {"no such target snake", {"...  ...  ...", "0 1", 1, "3 4"}, "is not one of the 1 snakes"},
        {"a board that is not square", {"...  ..", "0 1", 0, "3 4"}, "must be square"},
        {"a snake off the board", {"...  ...  ...", "8 9", 0, "3 4"}, "The snake cell 9 is off the board"},
        {"a target off the board",
         {"...  ...  ...", "0 1", 0, "-1 0"},
         "The target cell -1 is off the board"},
        {"a board cell the game does not know", {"..x  ...  ...", "0 1", 0, "3 4"}, "has a cell 'x'"},
        {"cells that are not numbers", {"...  ...  ...", "0 one", 0, "3 4"}, "is not a list of cells"},
    };
    for (const Case& c : cases) {
        try {
            CI_LevelDescriptorFest::fromText(c.text);
            // Without this an accepted level would pass the test unnoticed.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::invalid_argument& e) {
            // Looks for a part of the message, since some messages also carry values from the
            // level.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(SnakePuzzleTest, TheLogicTakesWallsAndSnakesAndOnlyLetsAStepOntoAFreeCellOfTheBoard) {
    const CI_SnakePuzzle p(smallLevel());
    // 1 is a taken cell and 0 a free one. Walls and snakes look alike here: the second row is
    // three snake tiles and a wall.
    EXPECT_EQ(p.logic().toString(), "0 0 0 0 \n1 1 1 1 \n0 0 0 0 \n1 1 0 0 \n");
    struct Case {
        const char* what;
        Pair from;
        Pair dir;
        bool can;
    };
    // Pairs are row and column, so {1, 2} is cell 6, the head of snake 0. The starting cell need
    // not hold a snake: {2, 0} is empty, and its step down is refused because cell 12 below is
    // taken.
    const std::vector<Case> cases{
        {"up to a free cell", {1, 2}, {-1, 0}, true}, {"right into the wall", {1, 2}, {0, 1}, false},
        {"onto a snake", {2, 0}, {1, 0}, false},      {"off the top", {0, 1}, {-1, 0}, false},
        {"off the left", {2, 0}, {0, -1}, false},     {"off the right", {0, 3}, {0, 1}, false},
        {"off the bottom", {3, 3}, {1, 0}, false},    {"down to a free cell", {2, 3}, {1, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.logic().canMoveTo(c.from, c.dir), c.can) << c.what;
    }
}

TEST(SnakePuzzleTest, TheFingersCellAndStepAreReadAlongOneLineOnly) {
    struct Dir {
        Pair cur;
        Pair prev;
        Pair step;
    };
    // The step is the sign of the change, not its size: from column 1 to 3 gives {0, 1}. A change
    // of both row and column gives no step, and neither does a missing previous cell.
    for (const Dir& d : std::vector<Dir>{{{2, 3}, {2, 1}, {0, 1}},
                                         {{2, 0}, {2, 4}, {0, -1}},
                                         {{4, 1}, {1, 1}, {1, 0}},
                                         {{0, 1}, {5, 1}, {-1, 0}},
                                         {{3, 3}, {2, 2}, {0, 0}},
                                         {{1, 1}, CI_SnakePuzzle::NO_POS, {0, 0}}}) {
        EXPECT_EQ(CI_SnakePuzzle::calculateDirection(d.cur, d.prev), d.step) << d.cur.toString();
    }
    // A board of 6 cells a side over x -3..3 and y -3..3: one unit a cell.
    struct Cell {
        glm::vec2 p;
        Pair cell;
    };
    // Columns count from the left and rows from the top, while y grows upwards: {0.2, 0.2} is 3.2
    // units from the left and 2.8 from the top, hence row 2, column 3. Points outside are not
    // clamped to the board: x 3.2 gives column 6 and x -4.2 gives -1. The fraction is dropped
    // towards zero, so less than one cell past the top or left still reads as 0.
    for (const Cell& c : std::vector<Cell>{{{-2.5f, 2.5f}, {0, 0}},
                                           {{2.5f, -2.5f}, {5, 5}},
                                           {{0.2f, 0.2f}, {2, 3}},
                                           {{-3.4f, 3.4f}, {0, 0}}, // just past the top left corner
                                           {{3.2f, 0.5f}, {2, 6}},
                                           {{-4.2f, -3.5f}, {6, -1}}}) {
        EXPECT_EQ(CI_SnakePuzzle::calculateBoardIndex(c.p, {-3.0f, -3.0f}, {3.0f, 3.0f}, 6), c.cell)
            << c.p.x << "," << c.p.y;
    }
}

TEST(SnakePuzzleTest, OnlyAnEndMovesOneCellAtATimeIntoAFreeCell) {
    // Expected where the drag is ignored altogether, so that not even the finger's cell is
    // recorded.
    constexpr Pair kUntouched = CI_SnakePuzzle::NO_POS;
    struct Case {
        const char* what;
        Selected tile;
        std::vector<Pair> drags; // the finger's cells after the press
        int snake;
        std::vector<int> cells; // the snake afterwards, head first
        int moves;
        Pair prevPos; // the finger's last cell is kept, moved or not
    };
    // Snake 0 starts on 6 5 4 with tile ids 0, 1, 2. When the finger goes from {1, 2} to {0, 2},
    // the head's next cell is 2; the tail tile leaves 4 for it, giving 2 6 5. When the finger
    // skips to {3, 2}, the head still takes one step, to cell 10, though the finger's cell is kept
    // as {3, 2}. A refused step records the finger's cell as well.
    const std::vector<Case> cases{
        {"the head steps up, the tail jumps to the front", {0, 0}, {{1, 2}, {0, 2}}, 0, {2, 6, 5}, 1, {0, 2}},
        {"the first cell after the press is only recorded", {0, 0}, {{0, 2}}, 0, {6, 5, 4}, 0, {0, 2}},
        {"a body tile moves nothing", {0, 1}, {{1, 1}, {0, 1}, {2, 1}}, 0, {6, 5, 4}, 0, kUntouched},
        {"the tail steps down, the head jumps to the back",
         {0, 2},
         {{1, 0}, {2, 0}},
         0,
         {5, 4, 8},
         1,
         {2, 0}},
        {"the head follows on", {0, 0}, {{1, 2}, {0, 2}, {0, 1}, {0, 0}}, 0, {0, 1, 2}, 3, {0, 0}},
        {"two cells skipped in a frame are one step", {0, 0}, {{1, 2}, {3, 2}}, 0, {10, 6, 5}, 1, {3, 2}},
        {"a diagonal change of cell moves nothing", {0, 0}, {{1, 2}, {0, 3}}, 0, {6, 5, 4}, 0, {0, 3}},
        {"not into the wall", {0, 0}, {{1, 2}, {1, 3}}, 0, {6, 5, 4}, 0, {1, 3}},
        {"not into its own body", {0, 0}, {{2, 2}, {2, 1}}, 0, {6, 5, 4}, 0, {2, 1}},
        {"not onto another snake", {0, 2}, {{1, 0}, {2, 0}, {3, 0}}, 0, {5, 4, 8}, 1, {3, 0}},
        {"not off the board", {1, 0}, {{3, 0}, {4, 0}}, 1, {12, 13}, 0, {4, 0}},
        {"the other snake moves alike", {1, 1}, {{3, 1}, {3, 2}, {3, 3}}, 1, {14, 15}, 2, {3, 3}},
    };
    for (const Case& c : cases) {
        // Each case gets a new puzzle, as a drag changes the snake's cells, the selection and the
        // finger's cell.
        CI_SnakePuzzle p(smallLevel());
        p.select(c.tile);
        int moves = 0;
        for (Pair d : c.drags) {
            // drag answers true only when the snake moved, so recorded and refused cells do not
            // count.
            moves += p.drag(d) ? 1 : 0;
        }
        EXPECT_EQ(moves, c.moves) << c.what;
        EXPECT_EQ(cellsOf(p, c.snake), c.cells) << c.what;
        EXPECT_EQ(p.prevPos(), c.prevPos) << c.what;
    }
}

TEST(SnakePuzzleTest, TheMovedEndStaysInTheFingerAndAReleaseStartsTheNextDragAfresh) {
    CI_SnakePuzzle p(smallLevel());
    p.select(Selected{0, 0});
    p.drag({1, 2});
    ASSERT_TRUE(p.drag({0, 2}));
    ASSERT_TRUE(p.selected());
    // Ids belong to tiles, not to places: after the step the order from the head is 2, 0, 1. The
    // selection has to move from tile 0 to tile 2, or the finger would be holding a body tile and
    // the next drag would do nothing.
    EXPECT_EQ(p.selected()->tileId, 2) << "the tile that jumped is the head now, held by the finger";
    EXPECT_EQ(p.typeOf(0, 2), game::SnakeTileType::HEAD);
    EXPECT_EQ(p.typeOf(0, 1), game::SnakeTileType::TAIL);
    EXPECT_EQ(p.typeOf(0, 0), game::SnakeTileType::MID);
    // Forgets the finger's last cell but keeps the selection, which is why the drags below work
    // without a new select.
    p.release();
    EXPECT_EQ(p.prevPos(), CI_SnakePuzzle::NO_POS);
    EXPECT_FALSE(p.drag({0, 1})) << "the first cell after a release is only recorded";
    // The finger goes from {0, 1} to {0, 0}, one step left. The step is applied to the head in
    // cell 2, not to the finger's cell, so the head arrives in cell 1 and not in 0.
    EXPECT_TRUE(p.drag({0, 0}));
    EXPECT_EQ(cellsOf(p, 0), (std::vector<int>{1, 2, 6}));
    p.select(std::nullopt);
    EXPECT_FALSE(p.drag({1, 0})) << "a press off every tile drags nothing";
}

TEST(SnakePuzzleTest, ASnakeCannotStepIntoTheCellItsOtherEndIsLeaving) {
    // A ring of four: the head beside the tail.
    CI_SnakePuzzle p(CI_LevelDescriptorFest::fromText({"...  ...  ...", "0 1 4 3", 0, "0 1 4 3"}));
    // The head is in cell 0 and the tail in cell 3 just below it. The step down would free cell 3
    // as the tail jumps, but the cell is tested while still taken, so the step is refused.
    p.select(Selected{0, 0});
    p.drag({0, 0});
    EXPECT_FALSE(p.drag({1, 0}));
    EXPECT_EQ(cellsOf(p, 0), (std::vector<int>{0, 1, 4, 3}));
}

TEST(SnakePuzzleTest, TheTargetSnakeOnItsCellsEitherWayRoundSolvesTheLevel) {
    struct Case {
        const char* what;
        std::vector<Pair> drags;
        bool solved;
    };
    // Three steps take the head 6, 2, 1, 0 and lay the snake on 0 1 2. After two steps it lies on
    // 1 2 6, with one tile still outside the target; going right instead puts it on 3 2 6.
    const std::vector<Case> cases{
        {"at the start", {}, false},
        {"head first on 0 1 2", {{1, 2}, {0, 2}, {0, 1}, {0, 0}}, true},
        {"one cell short", {{1, 2}, {0, 2}, {0, 1}}, false},
        {"the head past its cells", {{1, 2}, {0, 2}, {0, 3}}, false},
    };
    for (const Case& c : cases) {
        CI_SnakePuzzle p(smallLevel());
        p.select(Selected{0, 0});
        for (Pair d : c.drags) {
            p.drag(d);
        }
        EXPECT_EQ(p.isLevelCompleted(), c.solved) << c.what;
    }
    // Laid tail first: the target 2 1 0 read backwards.
    CI_SnakePuzzle reversed(
        CI_LevelDescriptorFest::fromText({"....  000#  ....  11..", "6 5 4; 12 13", 0, "4 5 6"}));
    // The snake 6 5 4 already covers the target 4 5 6 in the opposite order, so no drag is needed.
    EXPECT_TRUE(reversed.isLevelCompleted());
}

TEST(SnakePuzzleTest, SkipLaysTheTargetOnItsCellsAndRestartPutsEverySnakeBack) {
    CI_SnakePuzzle p(smallLevel());
    // Snake 1 is moved to 14 13 with its tail end first, so that the restart below has a changed
    // snake to put back.
    p.select(Selected{1, 1});
    p.drag({3, 1});
    p.drag({3, 2});
    p.release();
    p.skip();
    EXPECT_TRUE(p.isLevelCompleted());
    EXPECT_EQ(cellsOf(p, 0), (std::vector<int>{0, 1, 2}));
    // The single 1 in the second row is the wall. The cells snake 0 left are free again, and the
    // other snake's cells are cleared.
    EXPECT_EQ(p.logic().toString(), "1 1 1 0 \n0 0 0 1 \n0 0 0 0 \n0 0 0 0 \n")
        << "only the target is on the board";
    EXPECT_FALSE(p.selected());

    // Must bring back snake 1 too, although the skip took it off the board.
    p.restart();
    EXPECT_EQ(cellsOf(p, 0), (std::vector<int>{6, 5, 4}));
    EXPECT_EQ(cellsOf(p, 1), (std::vector<int>{12, 13}));
    EXPECT_EQ(p.logic().toString(), "0 0 0 0 \n1 1 1 1 \n0 0 0 0 \n1 1 0 0 \n");
    EXPECT_FALSE(p.isLevelCompleted());
}

// Turns a letter of a solution into a row and column step; up is -1 because rows count downwards.
// Every letter other than U, D and L means right.
game::Pair stepOf(char c) {
    switch (c) {
    case 'U':
        return {-1, 0};
    case 'D':
        return {1, 0};
    case 'L':
        return {0, -1};
    default:
        return {0, 1};
    }
}

// The shipped levels: playable, drawn as their snakes are listed (each a chain of neighbouring
// cells on free cells, none sharing a cell), not solved at the start, and solved by the moves of
// the walkthrough's solution.
TEST(SnakePuzzleTest, TheScenesLevelsArePlayableAndSolvable) {
    const auto layout = game::LocationLayout::fromFile(game::festivalCodeItemLayoutPath());
    for (int n : {1, 2}) {
        const CI_LevelDescriptorFest::Text text = game::festivalSnakeLevel(layout, n);
        SCOPED_TRACE("level " + std::to_string(n));
        // The optional lets the level be built inside the macro's statement and still be used
        // after it.
        std::optional<CI_LevelDescriptorFest> level;
        ASSERT_NO_THROW(level.emplace(CI_LevelDescriptorFest::fromText(text)));
        const int size = level->M();
        EXPECT_EQ(size, 6);

        std::stringstream rows(text.board);
        std::string row;
        std::vector<char> drawn;
        // Reading by words drops the spaces between rows, so the joined list is indexed by cell
        // number.
        while (rows >> row) {
            drawn.insert(drawn.end(), row.begin(), row.end());
        }
        // Stops the test here on a wrong size, because the loops below index these lists by cell.
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(size * size));
        // -1 marks a cell that no snake has claimed yet.
        std::vector<int> owner(drawn.size(), -1);
        const auto& snakes = level->snakesInfo();
        for (std::size_t s = 0; s < snakes.size(); ++s) {
            for (std::size_t k = 0; k < snakes[s].size(); ++k) {
                const int cell = snakes[s][k];
                EXPECT_EQ(owner[cell], -1) << "cell " << cell << " is listed twice";
                owner[cell] = static_cast<int>(s);
                if (k > 0) {
                    const int prev = snakes[s][k - 1];
                    // Row and column distances are added, so only direct neighbours give 1. With 6
                    // cells a side, 5 and 6 follow each other as numbers but lie at the end of one
                    // row and the start of the next: 1 + 5 = 6.
                    const int apart =
                        std::abs(cell / size - prev / size) + std::abs(cell % size - prev % size);
                    EXPECT_EQ(apart, 1) << "snake " << s << " breaks between " << prev << " and " << cell;
                }
            }
        }
        for (std::size_t cell = 0; cell < drawn.size(); ++cell) {
            const char c = drawn[cell];
            // A cell without a snake may be a wall or free; a cell with one must show that snake's
            // index as a digit. A snake listed on a wall fails here, since the wall is drawn as #
            // and not as the digit.
            const char expected =
                owner[cell] < 0 ? (c == '#' ? '#' : '.') : static_cast<char>('0' + owner[cell]);
            EXPECT_EQ(c, expected) << "cell " << cell << " is drawn otherwise than the snakes list it";
        }
        for (int cell : level->targetSnakePos()) {
            EXPECT_NE(drawn[static_cast<std::size_t>(cell)], '#') << "target cell " << cell << " is a wall";
        }
        CI_SnakePuzzle p(*level);
        EXPECT_FALSE(p.isLevelCompleted());
        for (const test::SnakeDrag& d : test::festivalSnakeSolution(n)) {
            const auto& snake = p.snake(d.snake);
            // Looked up anew for each drag, because earlier drags may have moved this snake and
            // changed which tile is at its end.
            const auto& end = d.head ? snake.front() : snake.back();
            Pair at{end.cell / size, end.cell % size};
            p.select(Selected{d.snake, end.id});
            // Clears the finger's cell left by the previous drag; otherwise the next call could be
            // taken as a step from there instead of only recording the start.
            p.release();
            p.drag(at);
            for (char c : d.steps) {
                at = at + stepOf(c);
                // The finger moves on by one cell per letter, and each letter must really move the
                // snake.
                EXPECT_TRUE(p.drag(at)) << "snake " << d.snake << " stuck before " << at.toString();
            }
        }
        EXPECT_TRUE(p.isLevelCompleted());
    }
}

} // namespace
