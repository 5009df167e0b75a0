#include "locations/part3/tunnel/TunnelLightRules.h"

#include "interaction/layout/LocationLayout.h"
#include "locations/kit/ScenePieces.h"
#include "locations/part3/tunnel/TunnelScene.h"
#include "platform/time/Random.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using game::ElementState;
using game::TunnelLightRules;
using S = ElementState;

constexpr S S1 = S::State_1;
constexpr S S2 = S::State_2;
constexpr S S3 = S::State_3;
constexpr S S4 = S::State_4;

// The tunnel's chain as its layout has it: straight rods (two right states, half a turn apart)
// and corners (one).
std::vector<TunnelLightRules::Element> tunnelBoard() {
    const game::LocationLayout layout = game::LocationLayout::fromFile(game::tunnelLayoutPath());
    std::vector<TunnelLightRules::Element> board;
    for (int i = 0; i < layout.numbered("LightElement"); ++i) {
        TunnelLightRules::Element e;
        for (int s : layout.tunableInts(game::numbered("LightElement", i) + "_right")) {
            e.correctStates.push_back(static_cast<S>(s));
        }
        board.push_back(e);
    }
    return board;
}

// The cases below are written for this board.
TEST(TunnelLightRulesTest, TheLayoutsBoardIsRodCornerRodCornerCornerCorner) {
    const std::vector<std::vector<S>> expected{{S1, S3}, {S2}, {S2, S4}, {S4}, {S3}, {S1}};
    const auto board = tunnelBoard();
    ASSERT_EQ(board.size(), expected.size());
    for (std::size_t i = 0; i < board.size(); ++i) {
        EXPECT_EQ(board[i].correctStates, expected[i]) << i;
    }
    EXPECT_TRUE(TunnelLightRules(board).faults().empty());
}

TunnelLightRules started(const std::vector<S>& states) {
    TunnelLightRules rules(tunnelBoard());
    EXPECT_TRUE(rules.startAt(states));
    return rules;
}

TEST(TunnelLightRulesTest, AClickStepsOneStateBackAndFourBringItBack) {
    const std::pair<S, S> steps[] = {{S4, S3}, {S3, S2}, {S2, S1}, {S1, S4}};
    for (const auto& [from, to] : steps) {
        EXPECT_EQ(TunnelLightRules::previous(from), to) << static_cast<int>(from);
    }
    for (S from : {S1, S2, S3, S4}) {
        TunnelLightRules rules = started({S2, S1, S1, S1, S1, from});
        const S before = rules.state(5);
        std::vector<S> seen;
        for (int k = 0; k < 4; ++k) {
            seen.push_back(rules.click(5)->state);
        }
        EXPECT_EQ(rules.state(5), before);
        EXPECT_EQ(std::set<S>(seen.begin(), seen.end()).size(), 4u) << "every state is passed once";
    }
}

// A player's run on the tunnel's chain: what stands right, what is lit, and the win after each click.
TEST(TunnelLightRulesTest, LightRunsFromTheStartAsFarAsTheChainStandsRight) {
    struct Step {
        int click;
        S state;
        int gameState;
        int lit;
        bool won;
    };
    const Step steps[] = {
        {1, S2, 0b000010, 0, false}, // right behind a wrong one: its bit, but dark
        {0, S1, 0b000011, 2, false}, // the first stands right: both light
        {3, S4, 0b001011, 2, false}, // right, lit only once element 2 is
        {2, S4, 0b001111, 4, false}, // one of two right states
        {2, S3, 0b001011, 2, false}, // a right element clicked on: dark from there on
        {2, S2, 0b001111, 4, false}, // the other right state
        {0, S4, 0b001110, 0, false}, // the first turned wrong: the whole chain goes dark
        {0, S3, 0b001111, 4, false}, // the rod's other right state
        {4, S3, 0b011111, 5, false}, {5, S1, 0b111111, 6, true}, // every bit: the whole chain lights and wins
    };
    TunnelLightRules rules = started({S2, S3, S1, S1, S4, S2});
    EXPECT_EQ(rules.gameState(), 0);
    EXPECT_EQ(rules.litCount(), 0);
    for (const Step& s : steps) {
        const auto move = rules.click(s.click);
        ASSERT_TRUE(move.has_value()) << s.click;
        EXPECT_EQ(move->element, s.click);
        EXPECT_EQ(move->state, s.state) << s.click;
        EXPECT_EQ(move->standsRight, (s.gameState >> s.click & 1) != 0) << s.click;
        EXPECT_EQ(move->won, s.won) << s.click;
        EXPECT_EQ(rules.gameState(), s.gameState) << s.click;
        EXPECT_EQ(rules.litCount(), s.lit) << s.click;
        for (int i = 0; i < rules.size(); ++i) {
            EXPECT_EQ(rules.isLit(i), i < s.lit) << i;
        }
    }
    EXPECT_TRUE(rules.isWon());
    EXPECT_EQ(rules.gameState(), rules.winStateMask());
}

// A click on an element that stands right keeps it right only when the state below is right too.
TEST(TunnelLightRulesTest, AClickOnARightElementKeepsItsBitOnlyOnARightStateBelow) {
    struct Case {
        std::vector<S> right;
        S from;
        bool staysRight;
    };
    const Case cases[] = {
        {{S2, S1}, S2, true}, {{S1, S4}, S1, true},      {{S3, S1}, S3, false},
        {{S2}, S2, false},    {{S1, S2, S3}, S1, false},
    };
    for (const Case& c : cases) {
        TunnelLightRules rules({{c.right}, {{S1}}});
        ASSERT_TRUE(rules.startAt({c.from, S2}));
        ASSERT_EQ(rules.litCount(), 1);
        const auto move = rules.click(0);
        ASSERT_TRUE(move.has_value());
        EXPECT_EQ(move->standsRight, c.staysRight) << static_cast<int>(c.from);
        EXPECT_EQ(rules.gameState(), c.staysRight ? 1 : 0) << static_cast<int>(c.from);
        EXPECT_EQ(rules.litCount(), c.staysRight ? 1 : 0) << static_cast<int>(c.from);
    }
}

// After the win the board is locked: neither a click nor a skip during the end show changes a
// state or reports a second win.
TEST(TunnelLightRulesTest, TheWinIsReportedOnceAndLocksTheBoard) {
    TunnelLightRules rules = started({S1, S2, S2, S4, S3, S2});
    ASSERT_TRUE(rules.click(5)->won);
    const std::vector<S> after{rules.state(0), rules.state(1), rules.state(2),
                               rules.state(3), rules.state(4), rules.state(5)};
    for (int i = -1; i <= rules.size(); ++i) {
        EXPECT_FALSE(rules.click(i).has_value()) << i;
    }
    EXPECT_TRUE(rules.skip().empty());
    for (int i = 0; i < rules.size(); ++i) {
        EXPECT_EQ(rules.state(i), after[static_cast<std::size_t>(i)]);
    }
    EXPECT_TRUE(rules.isWon());
    EXPECT_FALSE(rules.isPlaying());
}

TEST(TunnelLightRulesTest, ASkipTurnsEveryElementToItsFirstRightStateAndWinsOnTheFillingChange) {
    struct Case {
        const char* name;
        std::vector<S> start;
        int winningMove;
    };
    const Case cases[] = {
        {"all wrong", {S2, S1, S1, S1, S1, S2}, 5},
        {"the last already right", {S2, S1, S1, S1, S1, S1}, 4},
        {"all but the first right", {S2, S2, S4, S4, S3, S1}, 0},
        {"right in their second states", {S3, S1, S4, S1, S1, S2}, 5},
    };
    const std::vector<S> firstRight{S1, S2, S2, S4, S3, S1};
    for (const Case& c : cases) {
        TunnelLightRules rules = started(c.start);
        const auto moves = rules.skip();
        ASSERT_EQ(moves.size(), 6u) << c.name;
        for (int i = 0; i < 6; ++i) {
            const auto& m = moves[static_cast<std::size_t>(i)];
            EXPECT_EQ(m.element, i) << c.name;
            EXPECT_EQ(m.state, firstRight[static_cast<std::size_t>(i)]) << c.name;
            EXPECT_TRUE(m.standsRight) << c.name;
            EXPECT_EQ(m.won, i == c.winningMove) << c.name << " move " << i;
            EXPECT_EQ(rules.state(i), firstRight[static_cast<std::size_t>(i)]) << c.name;
        }
        EXPECT_TRUE(rules.isWon()) << c.name;
        EXPECT_EQ(rules.litCount(), 6) << c.name;
        EXPECT_TRUE(rules.skip().empty()) << "a second skip: " << c.name;
    }
}

// A run starts with every element on a wrong state drawn as the game always drew: a cyclic shuffle
// of the wrong states, so with two or more the first of them never starts.
TEST(TunnelLightRulesTest, StartStatesAreWrongAndNeverTheFirstWrongStateOfSeveral) {
    struct Case {
        std::vector<S> right;
        std::set<S> drawable;
    };
    const Case cases[] = {
        {{S1, S2, S3}, {S4}}, {{S1, S3}, {S4}}, {{S2, S4}, {S3}}, {{S2}, {S3, S4}}, {{S4}, {S2, S3}},
    };
    plat::Random random(37);
    for (const Case& c : cases) {
        std::set<S> drawn;
        for (int k = 0; k < 200; ++k) {
            drawn.insert(TunnelLightRules::randomWrongState({c.right}, random));
        }
        EXPECT_EQ(drawn, c.drawable) << static_cast<int>(c.right.front());
    }
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        plat::Random r(seed);
        TunnelLightRules rules(tunnelBoard());
        ASSERT_TRUE(rules.start(r));
        EXPECT_TRUE(rules.isPlaying());
        EXPECT_EQ(rules.gameState(), 0) << seed;
        EXPECT_EQ(rules.litCount(), 0) << seed;
    }
}

TEST(TunnelLightRulesTest, AFaultyBoardIsReportedAndNeverStarts) {
    struct Case {
        const char* name;
        std::vector<TunnelLightRules::Element> board;
        const char* fault;
    };
    const std::vector<TunnelLightRules::Element> longest(30, {{S1}});
    const std::vector<TunnelLightRules::Element> tooLong(31, {{S1}});
    const Case cases[] = {
        {"empty", {}, "the chain has no element"},
        {"too long", tooLong, "the chain has 31 elements, more than 30"},
        {"no right state", {{{S1}}, {{}}}, "element 1 has no right state"},
        {"no wrong state", {{{S1, S2, S3, S4}}}, "element 0 has no wrong state"},
        {"a state outside", {{{S1}}, {{static_cast<S>(4)}}}, "element 1 has a right state outside the four"},
    };
    for (const Case& c : cases) {
        TunnelLightRules rules(c.board);
        ASSERT_EQ(rules.faults().size(), 1u) << c.name;
        EXPECT_EQ(rules.faults().front(), c.fault);
        plat::Random random(1);
        EXPECT_FALSE(rules.start(random)) << c.name;
        EXPECT_FALSE(rules.isPlaying()) << c.name;
        EXPECT_FALSE(rules.click(0).has_value()) << c.name;
        EXPECT_TRUE(rules.skip().empty()) << c.name;
        EXPECT_FALSE(rules.isWon()) << c.name;
    }
    // Thirty elements still fit the mask, and win.
    TunnelLightRules rules(longest);
    EXPECT_TRUE(rules.faults().empty());
    EXPECT_EQ(rules.winStateMask(), (1 << 30) - 1);
    plat::Random random(3);
    ASSERT_TRUE(rules.start(random));
    EXPECT_TRUE(rules.skip().back().won);
}

TEST(TunnelLightRulesTest, OnlyAnUnsolvedRunOfTheBoardsSizeStarts) {
    TunnelLightRules rules(tunnelBoard());
    EXPECT_FALSE(rules.click(0).has_value()) << "no click before the start";
    EXPECT_FALSE(rules.startAt({S2, S1}));
    EXPECT_FALSE(rules.startAt({S2, S1, S1, S1, S1, static_cast<S>(-1)}));
    EXPECT_FALSE(rules.startAt({S1, S2, S2, S4, S3, S1})) << "already solved";
    EXPECT_FALSE(rules.isPlaying());
    EXPECT_TRUE(rules.startAt({S1, S2, S2, S4, S3, S2}));
    EXPECT_EQ(rules.gameState(), 0b011111);
    EXPECT_EQ(rules.litCount(), 5);
}

} // namespace
