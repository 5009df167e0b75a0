/*
 * Checks the plank puzzle's logic on its board of five by five cells, first with small made-up
 * planks and then with the scene's own planks and solution. A cell is a row and a column, or the
 * single index row * 5 + column, and the board's state is a bit mask over these indexes. Placing
 * and removing a plank must change this mask and the plank's own stored position together.
 */
#include "locations/code_items/forest/CI_GameLogic.h"
#include "locations/code_items/forest/ForestCodeItemScene.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using game::CI_GameLogic;
using Cells = std::vector<CI_GameLogic::Cell>;

const Cells kBar{{0, 0}, {0, 1}, {0, 2}, {0, 3}};    // four in a row
const Cells kColumn{{0, 0}, {1, 0}, {2, 0}, {3, 0}}; // four in a column
// Tiles are row and column offsets from the pivot. The -1 means that this plank cannot start in
// column 0.
const Cells kHook{{0, 0}, {1, -1}, {1, 0}};          // reaches left of its pivot
const Cells kSingle{{0, 0}};

// The mask of one cell by its index: row 3, column 1 is cell 16, so bit 16 is set.
int bit(int cell) {
    return 1 << cell;
}

TEST(PlankFillLogicTest, StartsWithTheThreeTakenCellsAndKnowsTheFullBoard) {
    CI_GameLogic logic({kSingle});
    EXPECT_EQ(logic.initState, bit(8) | bit(15) | bit(24));
    EXPECT_EQ(logic.curState, logic.initState);
    // All 25 cells set. The three cells taken at the start count towards the full board.
    EXPECT_EQ(logic.completedState, (1 << 25) - 1);
    EXPECT_FALSE(logic.isGameOver());
    // -1 marks a plank that is not on the board. It cannot be 0, which is a real cell.
    EXPECT_EQ(logic.getPlank(0)->plankPosIndexOnBoard, -1);
    EXPECT_EQ(logic.getPlank(1), nullptr);
}

// Only starts where the whole plank lies on the board are known, with the cells it covers there.
TEST(PlankFillLogicTest, KnowsEveryStartWhereAPlankLiesOnTheBoard) {
    struct Case {
        const char* what;
        Cells tiles;
        std::size_t starts;
        int start;
        int mask; // 0: no such start
    };
    // The number of starts follows from the shape. The row of four fits 2 columns in 5 rows, 10
    // starts; the hook needs columns 1 to 4 and rows 0 to 3, 16 starts. Taken cells play no part
    // here: the single may start on cell 24.
    const std::vector<Case> cases{
        {"row at the left edge", kBar, 10, 0, bit(0) | bit(1) | bit(2) | bit(3)},
        {"row one short of the right edge", kBar, 10, 1, bit(1) | bit(2) | bit(3) | bit(4)},
        {"row past the right edge", kBar, 10, 2, 0},
        {"column down to the last row", kColumn, 10, 6, bit(6) | bit(11) | bit(16) | bit(21)},
        {"column past the last row", kColumn, 10, 10, 0},
        {"hook in its first column", kHook, 16, 0, 0},
        {"hook one column in", kHook, 16, 1, bit(1) | bit(5) | bit(6)},
        {"hook on the last row", kHook, 16, 21, 0},
        {"single anywhere", kSingle, 25, 24, bit(24)},
    };
    for (const Case& c : cases) {
        CI_GameLogic logic({c.tiles});
        const game::CI_LogicPlank& p = *logic.getPlank(0);
        EXPECT_EQ(p.allPosOnBoard.size(), c.starts) << c.what;
        EXPECT_EQ(p.canBePlacedOnPos(c.start), c.mask != 0) << c.what;
        EXPECT_EQ(p.getBoardPos(c.start), c.mask) << c.what;
    }
}

TEST(PlankFillLogicTest, PlacesOnlyWhereNothingIsTaken) {
    struct Case {
        const char* what;
        CI_GameLogic::Cell start;
        bool fits;
    };
    // Plank 0 (a row of four) with plank 1 (a single) already on cell 12.
    const std::vector<Case> cases{
        {"free first row", {0, 0}, true},          {"over the taken cell 8", {1, 0}, false},
        {"over the taken cell 15", {3, 0}, false}, {"beside cell 15", {3, 1}, true},
        {"over the taken cell 24", {4, 1}, false}, {"beside cell 24", {4, 0}, true},
        {"over the placed single", {2, 0}, false}, {"past the right edge", {0, 2}, false},
        {"above the board", {-1, 0}, false},       {"below the board", {5, 0}, false},
    };
    for (const Case& c : cases) {
        CI_GameLogic logic({kBar, kSingle});
        // Row 2, column 2 is 2 * 5 + 2 = cell 12, which blocks the whole third row for plank 0.
        logic.placePlankOnBoard({2, 2}, 1);
        EXPECT_EQ(logic.canPlacePlankOnBoard(c.start, 0), c.fits) << c.what;
    }
    CI_GameLogic logic({kBar});
    EXPECT_FALSE(logic.canPlacePlankOnBoard({0, 0}, 3)) << "no such plank";
}

TEST(PlankFillLogicTest, PlacingRemovingAndResettingKeepTheMaskAndThePlanksAgreeing) {
    CI_GameLogic logic({kBar, kColumn});
    logic.placePlankOnBoard({0, 0}, 0);
    logic.placePlankOnBoard({0, 4}, 1);
    // 0b1111 is the row on cells 0 to 3. The column starting at cell 4 goes down in steps of 5.
    EXPECT_EQ(logic.curState, logic.initState | 0b1111 | bit(4) | bit(9) | bit(14) | bit(19));
    EXPECT_EQ(logic.getPlank(0)->plankPosIndexOnBoard, 0);
    EXPECT_EQ(logic.getPlank(1)->plankPosIndexOnBoard, 4);
    EXPECT_FALSE(logic.canPlacePlankOnBoard({0, 0}, 0)) << "its own cells are taken until it is removed";

    logic.removePlankFromBoard({0, 0}, 0);
    EXPECT_EQ(logic.getPlank(0)->plankPosIndexOnBoard, -1);
    // Removal clears the plank's own bits only; the other plank and the cells taken at the start
    // stay set.
    EXPECT_EQ(logic.curState, logic.initState | bit(4) | bit(9) | bit(14) | bit(19));
    EXPECT_TRUE(logic.canPlacePlankOnBoard({0, 0}, 0));

    logic.resetState();
    EXPECT_EQ(logic.curState, logic.initState);
    EXPECT_EQ(logic.getPlank(1)->plankPosIndexOnBoard, -1);
}

// The scene's planks and solution: every plank fits at its solution cell, none overlaps another or
// a taken cell, and together they fill the board.
TEST(PlankFillLogicTest, TheScenesSolutionFillsTheTwentyTwoFreeCells) {
    std::ifstream in(game::forestCodeItemLayoutPath());
    const nlohmann::json j = nlohmann::json::parse(in);
    const auto& t = j.at("tunables");
    std::vector<Cells> planks;
    // Planks are numbered from 0 without gaps: the first missing key ends the list, and any later
    // ones would not be read.
    for (int k = 0;; ++k) {
        const std::string key = "Plank" + std::to_string(k) + "Tiles";
        if (!t.contains(key)) {
            break;
        }
        Cells cells;
        std::stringstream all(t.at(key).get<std::string>());
        std::string item;
        // The text lists tiles separated by commas, each one a row and a column separated by a
        // space.
        while (std::getline(all, item, ',')) {
            std::stringstream one(item);
            CI_GameLogic::Cell c;
            one >> c.first >> c.second;
            cells.push_back(c);
        }
        planks.push_back(cells);
    }
    const std::vector<int> solution = t.at("plankSolution").get<std::vector<int>>();
    // Entry k of the solution belongs to plank k, so both lists need the same length before they
    // are walked together.
    ASSERT_EQ(solution.size(), planks.size());
    CI_GameLogic logic(planks);
    for (std::size_t k = 0; k < solution.size(); ++k) {
        // Turns the index back into a cell: 13 becomes row 2, column 3.
        const CI_GameLogic::Cell start{solution[k] / 5, solution[k] % 5};
        // Asked before each placing, while the earlier planks are on the board, so an overlap
        // stops the test at the plank that causes it.
        ASSERT_TRUE(logic.canPlacePlankOnBoard(start, static_cast<int>(k))) << "plank " << k;
        logic.placePlankOnBoard(start, static_cast<int>(k));
    }
    EXPECT_TRUE(logic.isGameOver());
}

} // namespace
