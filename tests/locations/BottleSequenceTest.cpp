/*
 * Checks the order puzzle on its logic class alone, with no scene around it. A row of n bottles
 * expects 0 to n - 1 in ascending order and answers Pending until the nth click, which gives Right
 * or Wrong. One test runs a table of click lists, the other covers a reset and a row of one.
 */
#include "locations/part3/cellar/BottleSequence.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::BottleSequence;
using Verdict = BottleSequence::Verdict;

// Each row: the bottles clicked in a round of four and the verdict after every click.
TEST(BottleSequenceTest, TheRowIsJudgedOnlyAfterItsLastBottle) {
    struct Case {
        const char* what;
        std::vector<int> clicks;
        // One verdict per click: the loop reads it at the click's index, so it must not be shorter
        // than clicks.
        std::vector<Verdict> after;
    };
    const Case cases[] = {
        {"in the row's order",
         {0, 1, 2, 3},
         {Verdict::Pending, Verdict::Pending, Verdict::Pending, Verdict::Right}},
        {"a wrong first bottle is not told at once",
         {3, 0, 1, 2},
         {Verdict::Pending, Verdict::Pending, Verdict::Pending, Verdict::Wrong}},
        {"two swapped at the end",
         {0, 1, 3, 2},
         {Verdict::Pending, Verdict::Pending, Verdict::Pending, Verdict::Wrong}},
        {"clicks past the last wait for the verdict",
         {0, 1, 2, 3, 0},
         {Verdict::Pending, Verdict::Pending, Verdict::Pending, Verdict::Right, Verdict::Pending}},
    };
    for (const Case& c : cases) {
        BottleSequence row(4);
        for (std::size_t i = 0; i < c.clicks.size(); ++i) {
            EXPECT_EQ(row.click(c.clicks[i]), c.after[i]) << c.what << ", click " << i + 1;
        }
    }
}

TEST(BottleSequenceTest, AResetStartsAnEmptyRound) {
    BottleSequence row(3);
    row.click(2);
    row.click(1);
    EXPECT_EQ(row.clickedCounter(), 2);
    // The unfilled third place reads 0, just like a click on bottle 0; only the counter tells them
    // apart.
    EXPECT_EQ(row.clickedSequence(), (std::vector<int>{2, 1, 0}));
    row.reset(3);
    EXPECT_EQ(row.clickedCounter(), 0);
    EXPECT_EQ(row.clickedSequence(), (std::vector<int>{0, 0, 0}));
    // Had the two earlier clicks outlived the reset, this would be the third and already get a
    // verdict.
    EXPECT_EQ(row.click(0), Verdict::Pending);
    EXPECT_EQ(row.click(1), Verdict::Pending);
    EXPECT_EQ(row.click(2), Verdict::Right);
    BottleSequence single(1);
    EXPECT_EQ(single.click(0), Verdict::Right);
}

} // namespace
