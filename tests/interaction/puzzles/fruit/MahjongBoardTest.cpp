#include "interaction/puzzles/fruit/MahjongBoard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::MahjongBoard;
using Outcome = MahjongBoard::Outcome;

struct BoardCase {
    std::string name;
    std::vector<int> groups;
    std::vector<int> taps;
    std::vector<Outcome> outcomes;
    std::vector<int> selectedAfter;
    std::vector<int> collectedAfter;
    bool completeAfter;
    int completedAtTap; // index of the tap that completed the board, -1 when none did
};

class MahjongBoardRules : public ::testing::TestWithParam<BoardCase> {};

TEST_P(MahjongBoardRules, FollowsTheTaps) {
    const BoardCase& c = GetParam();
    MahjongBoard board(c.groups);
    ASSERT_EQ(c.taps.size(), c.outcomes.size());
    int completedAt = -1;
    for (std::size_t i = 0; i < c.taps.size(); ++i) {
        const auto tap = board.tap(c.taps[i]);
        EXPECT_EQ(tap.outcome, c.outcomes[i]) << "tap " << i;
        if (tap.completed) {
            EXPECT_EQ(completedAt, -1) << "completed twice";
            completedAt = static_cast<int>(i);
        }
    }
    std::vector<int> selected;
    std::vector<int> collected;
    for (int f = 0; f < static_cast<int>(board.fruitCount()); ++f) {
        if (board.isSelected(f)) {
            selected.push_back(f);
        }
        if (board.isCollected(f)) {
            collected.push_back(f);
        }
    }
    EXPECT_EQ(selected, c.selectedAfter);
    EXPECT_EQ(collected, c.collectedAfter);
    EXPECT_EQ(board.isComplete(), c.completeAfter);
    EXPECT_EQ(completedAt, c.completedAtTap);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MahjongBoardRules,
    ::testing::Values(
        // A second tap deselects and clears the current fruit, so another group is then no mistake.
        BoardCase{"DeselectClearsTheChoice",
                  {2, 2},
                  {0, 0, 2},
                  {Outcome::Selected, Outcome::Deselected, Outcome::Selected},
                  {2},
                  {},
                  false,
                  -1},
        // Two of a triple, then another group: the second and the stray are reset, the first stays.
        BoardCase{"WrongResetsTheLastAndTheStrayOnly",
                  {3, 3},
                  {0, 1, 3},
                  {Outcome::Selected, Outcome::Selected, Outcome::Wrong},
                  {0},
                  {},
                  false,
                  -1},
        // The first fruit left selected counts toward its group later.
        BoardCase{"ALeftOverSelectionCompletesItsGroupLater",
                  {3, 3},
                  {0, 1, 3, 1, 2},
                  {Outcome::Selected, Outcome::Selected, Outcome::Wrong, Outcome::Selected,
                   Outcome::GroupCollected},
                  {0, 1, 2},
                  {0, 1, 2},
                  false,
                  -1},
        // Every group collected: complete in the tap of the last, and collected fruits take no tap.
        BoardCase{"CompletesOnceAtTheLastGroup",
                  {2, 3},
                  {2, 3, 4, 0, 1, 0, 4},
                  {Outcome::Selected, Outcome::Selected, Outcome::GroupCollected, Outcome::Selected,
                   Outcome::GroupCollected, Outcome::Deselected, Outcome::Deselected},
                  {0, 1, 2, 3, 4},
                  {0, 1, 2, 3, 4},
                  true,
                  4},
        BoardCase{"FruitsOutOfTheBoardAreTurnedAway",
                  {2},
                  {-1, 7},
                  {Outcome::Deselected, Outcome::Deselected},
                  {},
                  {},
                  false,
                  -1}),
    [](const auto& info) { return info.param.name; });

TEST(MahjongBoard, CollectAllSolvesOnceAndResetStartsANewRound) {
    MahjongBoard board({2, 2});
    board.tap(0);
    EXPECT_EQ(board.nextGroup(), 0);
    EXPECT_TRUE(board.collectAll());
    EXPECT_TRUE(board.isComplete());
    EXPECT_EQ(board.nextGroup(), -1);
    EXPECT_FALSE(board.collectAll()); // solved already
    board.reset();
    EXPECT_FALSE(board.isComplete());
    EXPECT_FALSE(board.isSelected(0));
    EXPECT_FALSE(board.isCollected(0));
    board.tap(0);
    EXPECT_TRUE(board.tap(1).outcome == Outcome::GroupCollected);
    EXPECT_EQ(board.nextGroup(), 1);
    board.tap(2);
    EXPECT_TRUE(board.tap(3).completed); // the new round completes again
}

} // namespace
