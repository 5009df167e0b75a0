#include "locations/part3/secret_stairs/WoodCutRules.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using game::WoodCutRules;

// The plank's look for every set of forms used, as the table gives it.
TEST(WoodCutRulesTest, EveryMaskHasTheLookOfItsTable) {
    const int looks[16] = {WoodCutRules::UNCUT, 0, 1, 4, 2, 5, 7, 4, 3, 6, 1, 4, 8, 9, 7, 4};
    for (int mask = 0; mask < 16; ++mask) {
        EXPECT_EQ(WoodCutRules::lookOf(mask), looks[mask]) << "mask " << mask;
    }
    EXPECT_EQ(WoodCutRules::lookOf(-1), WoodCutRules::UNCUT);
    EXPECT_EQ(WoodCutRules::lookOf(16), WoodCutRules::UNCUT);
}

// The smoke table: for each mask before the cut, the forms that still cut wood.
TEST(WoodCutRulesTest, SmokeRisesOnlyForTheFormsOfItsRow) {
    const std::vector<std::set<int>> smoking{{0, 1, 2, 3}, {1, 2, 3}, {0, 2}, {}, {0, 1, 3}, {1, 3}, {0}, {},
                                             {0, 1, 2},    {1, 2},    {0, 2}, {}, {0, 1},    {1},    {0}, {}};
    for (int mask = 0; mask < 16; ++mask) {
        for (int form = 0; form < WoodCutRules::FORMS; ++form) {
            EXPECT_EQ(WoodCutRules::smokes(mask, form), smoking[mask].count(form) == 1)
                << "mask " << mask << ", form " << form;
        }
    }
    EXPECT_FALSE(WoodCutRules::smokes(0, 4));
    EXPECT_FALSE(WoodCutRules::smokes(0, -1));
    EXPECT_FALSE(WoodCutRules::smokes(16, 0));
}

// The two tables describe one plank: a cut smokes exactly when it changes the look, so a form
// lying inside the cuts made already (form 3 inside form 1, form 2 inside forms 0 and 1) and a
// form used again cut nothing.
TEST(WoodCutRulesTest, ACutSmokesExactlyWhenItChangesTheLook) {
    for (int mask = 0; mask < 16; ++mask) {
        for (int form = 0; form < WoodCutRules::FORMS; ++form) {
            const bool changes = WoodCutRules::lookOf(mask | (1 << form)) != WoodCutRules::lookOf(mask);
            EXPECT_EQ(WoodCutRules::smokes(mask, form), changes) << "mask " << mask << ", form " << form;
        }
    }
}

struct Round {
    const char* what;
    std::vector<std::vector<int>> planks; // the forms used on each plank, in order
    std::vector<int> made;                // the figures made, in order
    bool won;
};

class WoodCutRoundTest : public ::testing::TestWithParam<Round> {};

TEST_P(WoodCutRoundTest, FiguresAreMadeOnceAndAllOfThemWin) {
    const Round& round = GetParam();
    WoodCutRules rules({4, 8, 9});
    for (const auto& plank : round.planks) {
        rules.newPlank();
        for (int form : plank) {
            rules.cut(form);
        }
    }
    EXPECT_EQ(rules.made(), round.made);
    EXPECT_EQ(rules.isWon(), round.won);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, WoodCutRoundTest,
    ::testing::Values(Round{"nothing cut", {}, {}, false}, Round{"the window", {{0, 1}}, {4}, false},
                      Round{"the window again on a new plank", {{0, 1}, {1, 0}}, {4}, false},
                      Round{"equal looks: 3, 7, 11 and 15 are one figure", {{0, 1, 2, 3}}, {4}, false},
                      Round{"a made figure cut on to the next", {{2, 3}, {3, 2, 0}}, {8, 9}, false},
                      Round{"all three", {{0, 1}, {2, 3}, {0, 2, 3}}, {4, 8, 9}, true},
                      Round{"a plank with no figure counts nothing", {{1, 3}, {1}}, {}, false}),
    [](const ::testing::TestParamInfo<Round>& info) { return "round" + std::to_string(info.index); });

TEST(WoodCutRulesTest, ACutReportsItsSmokeLookAndFigure) {
    WoodCutRules rules({4, 8, 9});
    auto c = rules.cut(1);
    EXPECT_TRUE(c.smoked);
    EXPECT_EQ(c.look, 1);
    EXPECT_FALSE(c.figureMade);
    c = rules.cut(3); // inside form 1: the same look, no smoke
    EXPECT_FALSE(c.smoked);
    EXPECT_EQ(c.look, 1);
    EXPECT_EQ(rules.mask(), 10);
    c = rules.cut(1); // the same form twice
    EXPECT_FALSE(c.smoked);
    EXPECT_EQ(rules.mask(), 10);
    c = rules.cut(0);
    EXPECT_TRUE(c.smoked);
    EXPECT_EQ(c.look, 4);
    EXPECT_TRUE(c.figureMade);
    c = rules.cut(2); // the figure cut on: already made
    EXPECT_FALSE(c.figureMade);
    c = rules.cut(7); // no such form: nothing changes
    EXPECT_FALSE(c.smoked);
    EXPECT_EQ(rules.mask(), 15);
    rules.newPlank();
    EXPECT_EQ(rules.mask(), 0);
    EXPECT_EQ(rules.look(), WoodCutRules::UNCUT);
    EXPECT_TRUE(rules.isMade(4));
}

} // namespace
