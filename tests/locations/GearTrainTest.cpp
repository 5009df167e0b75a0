/*
 * Checks gear trains given as plain data, with no scene: good trains must yield the right loop
 * time and direction for each gear, bad ones must report a fault and stand still. A gear is
 * written as its tooth count and the indices of the gears it drives, and gear 0 is the driver
 * throughout.
 */
#include "locations/part3/clock_tower/GearTrain.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::GearTrain;

// The two expected lists run parallel to the gears, so each needs one entry per gear.
struct Case {
    std::string name;
    std::vector<GearTrain::Gear> gears;
    std::vector<float> loopSeconds; // per gear; 0: still
    std::vector<float> directions;
};

// A loop time scales with the teeth: in the chain, 20 teeth after 10 take 10 s * 20 / 10 = 20 s,
// and the 5 after them 20 s * 5 / 20 = 5 s.
TEST(GearTrain, LoopTimesFollowTheTeethAndNeighboursTurnTheOtherWay) {
    const std::vector<Case> cases{
        {"driver alone", {{10, {}}}, {10.0f}, {1.0f}},
        {"twice the teeth takes twice as long", {{10, {1}}, {20, {}}}, {10.0f, 20.0f}, {1.0f, -1.0f}},
        {"a chain", {{10, {1}}, {20, {2}}, {5, {}}}, {10.0f, 20.0f, 5.0f}, {1.0f, -1.0f, 1.0f}},
        {"a fork", {{12, {1, 2}}, {6, {}}, {24, {}}}, {10.0f, 5.0f, 20.0f}, {1.0f, -1.0f, -1.0f}},
        {"a gear outside the train stays still", {{10, {}}, {20, {}}}, {10.0f, 0.0f}, {1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const GearTrain train(c.gears);
        EXPECT_TRUE(train.faults(0).empty()) << c.name;
        const auto turns = train.turns(0, 10.0f);
        for (std::size_t i = 0; i < c.gears.size(); ++i) {
            EXPECT_NEAR(turns[i].loopSeconds, c.loopSeconds[i], 1e-4f) << c.name << " gear " << i;
            EXPECT_EQ(turns[i].direction, c.directions[i]) << c.name << " gear " << i;
        }
    }
}

TEST(GearTrain, ABadTrainIsReportedAndStaysStill) {
    const std::vector<std::pair<std::string, std::vector<GearTrain::Gear>>> cases{
        {"a loop", {{10, {1}}, {10, {0}}}},
        {"meshes with itself", {{10, {0}}}},
        {"driven twice", {{10, {1, 2}}, {10, {2}}, {10, {}}}},
        {"no teeth", {{10, {1}}, {0, {}}}},
        {"negative teeth on the driver", {{-4, {1}}, {10, {}}}},
        {"drives a gear that is not there", {{10, {5}}}},
    };
    for (const auto& [name, gears] : cases) {
        const GearTrain train(gears);
        EXPECT_FALSE(train.faults(0).empty()) << name;
        // One fault stops the whole train, including gears that are sound themselves.
        for (const auto& t : train.turns(0, 10.0f)) {
            EXPECT_FALSE(t.turns) << name;
        }
    }
    EXPECT_FALSE(GearTrain({}).faults(0).empty());
}

} // namespace
