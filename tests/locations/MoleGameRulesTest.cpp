/*
 * Checks the rules of the mole game without a scene: which hole the next mole uses and when the
 * hits end the game. Random numbers come from fixed seeds, so a failing run can be repeated
 * exactly.
 */
#include "locations/part1/old_man_yard/MoleGameRules.h"

#include "platform/time/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using game::MoleGameRules;

TEST(MoleGameRulesTest, EveryNextMoleComesUpAtAnotherHoleThanTheLastOverManySeeds) {
    struct Case {
        int holes;
        std::uint64_t seed;
    };
    // With two holes the picks must strictly alternate, the tightest case of the no-repeat rule;
    // more holes leave a real choice.
    const std::vector<Case> cases{{2, 1}, {2, 7}, {3, 1}, {3, 42}, {3, 1234}, {5, 9}, {8, 77}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.holes << " holes, seed " << c.seed);
        plat::Random random(c.seed);
        MoleGameRules rules(c.holes);
        int last = rules.firstPick(random);
        ASSERT_GE(last, 0);
        ASSERT_LT(last, c.holes);
        // The first pick counts as seen too. The set drops duplicates, so its size at the end is
        // the number of different holes used.
        std::set<int> seen{last};
        for (int n = 0; n < 200; ++n) {
            const int next = rules.nextPick(random);
            ASSERT_GE(next, 0);
            ASSERT_LT(next, c.holes);
            ASSERT_NE(next, last) << "pick " << n;
            EXPECT_EQ(rules.current(), next);
            seen.insert(next);
            last = next;
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.holes) << "every hole gets its turn";
    }
}

TEST(MoleGameRulesTest, TheThirdHitInAllEndsTheGameAndNoMoleComesUpAfterIt) {
    struct Case {
        const char* what;
        int holes;
        int hits;
        bool lastAnswer; // what the last hit answered
        bool over;
        bool nextPicked;
    };
    const std::vector<Case> cases{
        {"no hit", 3, 0, false, false, true},
        {"one hit", 3, 1, false, false, true},
        {"two hits", 3, 2, false, false, true},
        {"the third hit", 3, 3, true, true, false},
        {"a hit after the end is still the end", 3, 4, true, true, false},
        {"a single hole has no other to pick", 1, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::Random random(3);
        MoleGameRules rules(c.holes);
        rules.firstPick(random);
        // Keeps the answer of the latest hit only, and stays false for the rows without a hit.
        bool answer = false;
        for (int i = 0; i < c.hits; ++i) {
            answer = rules.hit();
        }
        EXPECT_EQ(answer, c.lastAnswer);
        EXPECT_EQ(rules.isOver(), c.over);
        EXPECT_EQ(rules.hits(), c.hits);
        // A negative pick means that no mole comes up, either because the game is over or because
        // the single hole was also the last one used.
        EXPECT_EQ(rules.nextPick(random) >= 0, c.nextPicked);
    }
}

} // namespace
