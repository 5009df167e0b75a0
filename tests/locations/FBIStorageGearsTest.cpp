#include "locations/part2/fbi_storage/GearRules.h"
#include "platform/time/Random.h"
#include "support/FBIStorageSteps.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::GearRules;
using GearSetup = GearRules::Setup;

// The storage door's set: four gears in a ring, each turning its right neighbour, the last the
// first; every other one steps down.
std::vector<GearSetup> ring() {
    return {{1, true}, {2, false}, {3, true}, {0, false}};
}

TEST(GearRules, AStepWrapsRoundTheSixStates) {
    struct Case {
        int state;
        int direction;
        int next;
    };
    const std::vector<Case> cases{{0, 1, 1}, {5, 1, 0}, {0, -1, 5}, {3, -1, 2}, {2, 1, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(GearRules::step(c.state, c.direction), c.next) << c.state << " by " << c.direction;
    }
}

// Shown after a shuffle as after clicks: a clockwise gear in state s is drawn where s clicks
// leave it, and state 0 reads 0 degrees for every gear.
TEST(GearRules, TheAngleShownFollowsTheStateAndTheDirection) {
    EXPECT_FLOAT_EQ(GearRules::angle(0, -1), 0.0f);
    EXPECT_FLOAT_EQ(GearRules::angle(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(GearRules::angle(2, 1), 120.0f);
    EXPECT_FLOAT_EQ(GearRules::angle(2, -1), -120.0f);
    // One click turns either kind of gear the same way round by one step.
    for (bool clockwise : {false, true}) {
        const int d = GearRules::direction(clockwise);
        for (int s = 0; s < GearRules::STEPS_COUNT; ++s) {
            const float turn = GearRules::angle(GearRules::step(s, d), d) - GearRules::angle(s, d);
            const float wrapped = std::fmod(turn + 720.0f, 360.0f);
            EXPECT_FLOAT_EQ(wrapped, GearRules::ANGLE_STEP) << "state " << s << " clockwise " << clockwise;
        }
    }
}

TEST(GearRules, AClickTurnsTheGearAndItsDependentOneStepEach) {
    struct Case {
        std::string name;
        std::vector<GearSetup> gears;
        int clicked;
        std::vector<int> after;
    };
    const std::vector<Case> cases{
        {"a ring's first gear and its neighbour", ring(), 0, {5, 1, 0, 0}},
        {"the ring's last gear turns the first", ring(), 3, {5, 0, 0, 1}},
        {"a pair turning each other", {{1, false}, {0, false}}, 1, {1, 1}},
        {"a gear that depends on itself steps twice", {{0, false}}, 0, {2}},
        {"a gear outside the set turns nothing", ring(), 4, {0, 0, 0, 0}},
        {"nor does a negative one", ring(), -1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        GearRules rules(c.gears);
        rules.click(c.clicked);
        EXPECT_EQ(rules.states(), c.after) << c.name;
    }
}

TEST(GearRules, SixClicksOnOneGearLeaveEveryGearAsItWas) {
    GearRules rules(ring());
    rules.setStates({1, 4, 2, 5});
    const std::vector<int> before = rules.states();
    for (int g = 0; g < rules.count(); ++g) {
        for (int i = 0; i < GearRules::STEPS_COUNT; ++i) {
            rules.click(g);
        }
        EXPECT_EQ(rules.states(), before) << "gear " << g;
    }
}

TEST(GearRules, SolvedOnlyWithEveryGearHome) {
    GearRules rules(ring());
    EXPECT_TRUE(rules.isSolved());
    rules.setStates({0, 0, 0, 1});
    EXPECT_FALSE(rules.isSolved());
    EXPECT_TRUE(rules.isHome(0));
    EXPECT_FALSE(rules.isHome(3));
}

TEST(GearRules, ASetNamingAGearItLacksIsTurnedAway) {
    EXPECT_THROW(GearRules({{1, false}}), std::invalid_argument);
    EXPECT_THROW(GearRules({{-1, false}}), std::invalid_argument);
    GearRules rules(ring());
    EXPECT_THROW(rules.setStates({0, 0}), std::invalid_argument);
}

// Over many seeds the shuffle leaves the gears unsolved, and clicks can bring them home again.
TEST(GearRules, TheShuffleAlwaysLeavesASolvablePuzzleThatIsNotSolved) {
    const std::vector<std::vector<GearSetup>> sets{
        ring(), {{1, false}, {0, true}}, {{0, false}}, {{1, true}, {2, true}, {0, true}}};
    for (std::size_t set = 0; set < sets.size(); ++set) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            plat::Random random(seed);
            GearRules rules(sets[set]);
            const std::vector<int> clicks = rules.shuffle(random);
            ASSERT_FALSE(rules.isSolved()) << "set " << set << " seed " << seed;
            EXPECT_GE(clicks.size(), static_cast<std::size_t>(GearRules::SHUFFLE_CLICKS));
            // The clicks replayed from home give the same gears: the shuffle is only clicks.
            GearRules replay(sets[set]);
            for (int g : clicks) {
                replay.click(g);
            }
            EXPECT_EQ(replay.states(), rules.states());
            const std::vector<int> solution = test::gearSolution(rules);
            ASSERT_FALSE(solution.empty()) << "set " << set << " seed " << seed;
            for (int g : solution) {
                rules.click(g);
            }
            EXPECT_TRUE(rules.isSolved()) << "set " << set << " seed " << seed;
        }
    }
}

TEST(GearRules, ASetWithoutGearsShufflesToNothing) {
    plat::Random random(7);
    GearRules rules({});
    EXPECT_TRUE(rules.shuffle(random).empty());
}

} // namespace
