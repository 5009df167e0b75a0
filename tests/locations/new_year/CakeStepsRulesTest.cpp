/*
 * Checks the cake recipe's rules by dropping ingredient numbers into the bowl and whisking. One
 * test runs a table of bowls and compares the result of each whisk and the step reached; the other
 * takes a single object through a wrong mixture, a restart and a win. The rules remember the step
 * and a spoiled bowl between calls, so the order of drops and whisks is part of what is tested.
 */
#include "locations/new_year/kitchen/CakeStepsRules.h"

#include <gtest/gtest.h>

namespace {

using game::CakeStepsRules;
using W = CakeStepsRules::Whisk;

struct WhiskCase {
    const char* name;
    std::vector<std::vector<int>> drops; // the bowl before each whisk
    // One result for each whisk: the loop reads drops and results with the same index, so both
    // lists need the same length.
    std::vector<W> results;
    int stepAfter;
};

TEST(CakeStepsRulesTest, EachWhiskJudgesTheBowlAgainstItsStep) {
    const std::vector<std::vector<int>> recipe{{0, 1}, {2, 3}, {4}};
    // Steps count from 0, so stepAfter is also the number of steps done: the whole recipe ends at
    // 3, one past the last step's index.
    const std::vector<WhiskCase> cases{
        {"an empty bowl does nothing", {{}}, {W::nothing}, 0},
        {"the right pair in order", {{0, 1}}, {W::right}, 1},
        {"the order inside a step does not matter", {{1, 0}}, {W::right}, 1},
        {"one extra is wrong", {{0, 1, 2}}, {W::wrong}, 0},
        {"the right count with a wrong one is wrong", {{0, 2}}, {W::wrong}, 0},
        {"too few is wrong", {{0}}, {W::wrong}, 0},
        {"a wrong bowl whisked again stays wrong", {{0, 2}, {}}, {W::wrong, W::wrong}, 0},
        {"a wrong bowl stays wrong even when completed", {{0}, {1}}, {W::wrong, W::wrong}, 0},
        {"the whole recipe wins", {{0, 1}, {3, 2}, {4}}, {W::right, W::right, W::won}, 3},
        {"a step's ingredients in the next step are wrong", {{0, 1}, {0, 1}}, {W::right, W::wrong}, 1},
    };
    for (const auto& c : cases) {
        CakeStepsRules rules(recipe);
        for (std::size_t i = 0; i < c.drops.size(); ++i) {
            for (int d : c.drops[i]) {
                rules.drop(d);
            }
            EXPECT_EQ(rules.whisk(), c.results[i]) << c.name << ", whisk " << i;
        }
        EXPECT_EQ(rules.stepIndex(), c.stepAfter) << c.name;
    }
}

TEST(CakeStepsRulesTest, RestartClearsTheBowlAndTheWrongMixtureFromAnyStep) {
    CakeStepsRules rules({{0, 1}, {2}});
    rules.drop(0);
    rules.drop(1);
    ASSERT_EQ(rules.whisk(), W::right);
    // Step 1 wants ingredient 2 alone, so 3 spoils the bowl after step 0 was already passed.
    rules.drop(3);
    ASSERT_EQ(rules.whisk(), W::wrong);
    rules.restart();
    EXPECT_FALSE(rules.isWrong());
    EXPECT_TRUE(rules.inBowl().empty());
    EXPECT_EQ(rules.stepIndex(), 0);
    rules.drop(1);
    rules.drop(0);
    EXPECT_EQ(rules.whisk(), W::right);
    rules.drop(2);
    EXPECT_EQ(rules.whisk(), W::won);
    rules.drop(2); // nothing more goes in once it is won
    EXPECT_EQ(rules.whisk(), W::nothing);
}

} // namespace
