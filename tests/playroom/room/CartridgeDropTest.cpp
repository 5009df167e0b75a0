#include "playroom/room/CartridgeDrop.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::PlayRoom::CartridgeDrop;

TEST(CartridgeDropTest, TheFirstSlotInReachDecidesAndOnlyAFreeConsoleTakesACartridge) {
    using Slot = CartridgeDrop::Slot;
    struct Case {
        std::vector<Slot> slots;
        bool noneCurrent;
        int slot;
        bool evicts;
        bool accepted;
    };
    const std::vector<Case> cases{
        {{}, true, -1, false, false},
        {{{false, false}}, true, -1, false, false},            // out of reach: home
        {{{true, false}}, true, 0, false, true},               // in
        {{{true, false}}, false, 0, false, false},             // one is current: home
        {{{true, true}}, true, 0, true, true},                 // an ejected one rests there: evicted
        {{{true, true}}, false, 0, false, false},              // not while one is current
        {{{false, false}, {true, true}}, true, 1, true, true}, // the first slot in reach
        {{{true, false}, {true, true}}, true, 0, false, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const CartridgeDrop::Decision d = CartridgeDrop::Decide(c.slots, c.noneCurrent);
        EXPECT_EQ(d.slot, c.slot) << "case " << i;
        EXPECT_EQ(d.evictsOther, c.evicts) << "case " << i;
        EXPECT_EQ(d.accepted, c.accepted) << "case " << i;
    }
}

} // namespace
