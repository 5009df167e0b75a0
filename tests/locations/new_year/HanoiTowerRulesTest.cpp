/*
 * Checks a weight puzzle on a board of five rows and three sticks, where 0 is an empty cell and 1
 * to 5 are weights, a larger number being a larger weight. Hand-made boards test stacking and
 * winning, while the default board is the start position. The last test plays that start through
 * to a win, asking canStack before each lift and land.
 */
#include "locations/new_year/store/HanoiTowerRules.h"

#include <gtest/gtest.h>

namespace {

using game::HanoiTowerRules;
using Board = HanoiTowerRules::Board;

// Sticks as columns, row 0 the top.
Board board(std::array<std::array<int, 3>, 5> rows) {
    return rows;
}

TEST(HanoiTowerRulesTest, StartsWithFourAndOneFiveThreeAndTwo) {
    const HanoiTowerRules r;
    // Positions are row first, then stick: weight 1 lies in row 3 of stick 0, on top of weight 4
    // in row 4.
    EXPECT_EQ(r.find(1), std::make_pair(3, 0));
    EXPECT_EQ(r.find(4), std::make_pair(4, 0));
    EXPECT_EQ(r.find(5), std::make_pair(4, 1));
    EXPECT_EQ(r.find(2), std::make_pair(3, 2));
    EXPECT_EQ(r.find(3), std::make_pair(4, 2));
    EXPECT_EQ(r.topRow(0), 3);
    EXPECT_EQ(r.topRow(1), 4);
}

TEST(HanoiTowerRulesTest, AWeightStacksOnlyOnALargerOneOrAnEmptyStick) {
    const Board b = board({{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 2}, {4, 0, 3}}});
    struct Case {
        int weight, stick;
        bool allowed;
    };
    // A weight that is already its stick's top may go back there: 2 on stick 2 and 1 on stick 0
    // are allowed, but 3 is refused on stick 2 because 2 lies above it.
    for (const Case& c : {Case{2, 0, false}, Case{1, 2, true}, Case{3, 2, false}, Case{2, 2, true},
                          Case{5, 1, true}, Case{4, 0, false}, Case{3, 0, false}, Case{1, 0, true}}) {
        EXPECT_EQ(HanoiTowerRules(b).canStack(c.weight, c.stick), c.allowed) << c.weight << " on " << c.stick;
    }
    // The topmost row is never looked at: the tower's fifth weight can only lie there on a win.
    const Board tall = board({{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}});
    EXPECT_FALSE(HanoiTowerRules(tall).canStack(3, 0));
    EXPECT_FALSE(HanoiTowerRules().canStack(1, 3)) << "no such stick";
}

TEST(HanoiTowerRulesTest, AWeightLandsOnTopOfItsStick) {
    HanoiTowerRules r;
    struct Case {
        int stick, row;
    };
    // The landing row is one above the top weight: stick 1 has its top in row 4, so a weight lands
    // in row 3.
    for (const Case& c : {Case{0, 2}, Case{1, 3}, Case{2, 2}}) {
        EXPECT_EQ(r.landingRow(c.stick), c.row) << c.stick;
    }
    r.lift(5);
    EXPECT_EQ(r.find(5), std::make_pair(-1, -1)) << "lifted, it lies nowhere";
    EXPECT_EQ(r.landingRow(1), 4) << "an empty stick: the bottom row";
    EXPECT_EQ(r.land(5, 1), 4);
    r.lift(1);
    EXPECT_EQ(r.land(1, 2), 2);
    EXPECT_EQ(r.at(2, 2), 1);
    // With 1 gone from stick 0, weight 4 in the bottom row is its top.
    EXPECT_EQ(r.topRow(0), 4);
}

TEST(HanoiTowerRulesTest, FiveInOrderOnAnyStickWin) {
    for (int stick = 0; stick < 3; ++stick) {
        Board b{};
        for (int row = 0; row < 5; ++row) {
            b[static_cast<std::size_t>(row)][static_cast<std::size_t>(stick)] = row + 1;
        }
        const HanoiTowerRules r(b);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(r.isWin(s), s == stick) << stick << " " << s;
        }
    }
    EXPECT_FALSE(HanoiTowerRules().isWin(0));
    const Board swapped = board({{{2, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}});
    EXPECT_FALSE(HanoiTowerRules(swapped).isWin(0));
}

TEST(HanoiTowerRulesTest, TheStartIsSolvedByItsShortestTour) {
    HanoiTowerRules r;
    // Each pair is a weight and its target stick. The first two moves put 1 on 2 and then 4 on 5;
    // the rest carry 3, 2 and 1 over to stick 1 in turn, with 1 stepping aside each time.
    const std::pair<int, int> moves[] = {{1, 2}, {4, 1}, {1, 1}, {2, 0}, {1, 0},
                                         {3, 1}, {1, 2}, {2, 1}, {1, 1}};
    for (const auto& [weight, stick] : moves) {
        ASSERT_TRUE(r.canStack(weight, stick)) << weight << " to " << stick;
        r.lift(weight);
        r.land(weight, stick);
    }
    EXPECT_TRUE(r.isWin(1));
}

} // namespace
