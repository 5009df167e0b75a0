/*
 * Checks the arithmetic that packs four on/off switches into one number, reads lamps back out of
 * it, and lists the switches a skip must turn to reach a target.
 */
#include "locations/part2/power_plant/MeterLogic.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::MeterLogic;

TEST(SwitchPanelLogicTest, SwitchIIsBitIAndLampIShowsIt) {
    struct Case {
        std::vector<bool> on;
        int state;
    };
    // Switch 0 is the lowest bit: with switches 0 and 3 on, the state is 1 + 8 = 9.
    const std::vector<Case> cases{
        {{false, false, false, false}, 0},
        {{true, false, false, true}, 9},
        {{false, true, true, false}, 6},
        {{true, true, true, true}, 15},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeterLogic::stateOf(c.on), c.state);
        for (int lamp = 0; lamp < MeterLogic::SWITCH_COUNT; ++lamp) {
            EXPECT_EQ(MeterLogic::isLit(c.state, lamp), static_cast<bool>(c.on[lamp]))
                << c.state << "/" << lamp;
        }
    }
    EXPECT_EQ(MeterLogic().statesCount(), 16);
}

// The skip turns exactly the switches that differ from the target, in order.
TEST(SwitchPanelLogicTest, TheSkipTurnsOnlyTheSwitchesThatDiffer) {
    struct Case {
        int from;
        std::vector<int> turned;
    };
    // The lists are the set bits of from XOR 9: 1 ^ 9 = 8 leaves only switch 3, while 6 ^ 9 = 15
    // needs all four.
    const std::vector<Case> cases{
        {0, {0, 3}}, {9, {}}, {6, {0, 1, 2, 3}}, {15, {1, 2}}, {1, {3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeterLogic::switchesToTurn(c.from, 9), c.turned) << c.from;
        int state = c.from;
        for (int i : c.turned) {
            // XOR flips a switch either way, so this replay proves the expected list itself leads
            // to 9.
            state ^= 1 << i;
        }
        EXPECT_EQ(state, 9) << c.from;
    }
}

} // namespace
