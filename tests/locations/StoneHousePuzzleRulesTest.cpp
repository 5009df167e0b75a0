/*
 * Checks the rules behind three stone house puzzles by plain calls, with no scene or input set up:
 * angles and used flags go in, and the answer is compared directly. The ring and tile rules are
 * static functions that keep no angle, so a test that follows several turns feeds each result into
 * the next call. The well queue remembers its place between descents, so the rows of one case must
 * run in order on one instance.
 */
#include "locations/part3/stone_house/DoorRingRules.h"
#include "locations/part3/stone_house/SymbolTileRules.h"
#include "locations/part3/stone_house/WellQueue.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using game::DoorRingRules;
using game::SymbolTileRules;
using game::WellQueue;

// A ring steps an eighth at a time and wraps at a full turn.
TEST(DoorRingRulesTest, ARingStepsAnEighthAndWrapsAtAFullTurn) {
    struct Case {
        float from;
        float to;
    };
    for (const Case& c : {Case{0, 45}, Case{45, 90}, Case{135, 180}, Case{270, 315}, Case{315, 0}}) {
        // Exact comparison works because every multiple of 45 here has an exact float value.
        EXPECT_EQ(DoorRingRules::next(c.from), c.to) << c.from;
    }
    // Eight touches bring a ring back where it began, through every eighth.
    float a = 90.0f;
    // The end angle alone would not prove the step size: eight steps of 135 make 1080, three full
    // turns, and also end at 90.
    std::vector<float> seen;
    for (int i = 0; i < DoorRingRules::STEPS; ++i) {
        a = DoorRingRules::next(a);
        seen.push_back(a);
    }
    EXPECT_EQ(a, 90.0f);
    EXPECT_EQ(seen, (std::vector<float>{135, 180, 225, 270, 315, 0, 45, 90}));
}

// The exception is the angle 180 itself, not half a turn from the ring's own angle: a ring whose
// own is 90 is right at 180 but wrong at 270.
TEST(DoorRingRulesTest, UpsideDownCountsForEveryRingBesideItsOwnAngle) {
    struct Case {
        float angle;
        float right;
        bool isRight;
    };
    const Case cases[] = {
        {90, 90, true}, {180, 90, true}, {0, 90, false},    {270, 90, false}, {0, 0, true},
        {180, 0, true}, {45, 0, false},  {135, 315, false}, {315, 315, true}, {180, 315, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoorRingRules::isRight(c.angle, c.right), c.isRight) << c.angle << " for " << c.right;
    }
    // Each pair is the current angle, then the ring's own; the first ring passes only through the
    // 180 exception.
    EXPECT_TRUE(DoorRingRules::allRight({{180, 45}, {90, 90}, {0, 0}}));
    EXPECT_FALSE(DoorRingRules::allRight({{180, 45}, {45, 90}, {0, 0}}));
}

// A skip leaves each ring at 180 from below 90 and at 0 from 90 on (the win follows the skip).
TEST(DoorRingRulesTest, ASkipLeavesEveryRingSolvedWhateverItsOwnAngle) {
    struct Case {
        float from;
        float to;
    };
    for (const Case& c : {Case{0, 180}, Case{45, 180}, Case{90, 0}, Case{135, 0}, Case{315, 0}}) {
        EXPECT_EQ(DoorRingRules::solved(c.from), c.to) << c.from;
    }
}

// Tiles turn a quarter clockwise; what they start at (read 0 to 360) decides their first turns.
TEST(SymbolTileRulesTest, TilesCycleByQuartersFromWhereverTheyStart) {
    struct Case {
        const char* what;
        float start;
        // The first entry is the angle after one turn, not the start.
        std::vector<float> turns;
    };
    // A turn subtracts 90, but a result above 0, or at -360 or lower, becomes 0. So 180 goes to 0
    // rather than 90, and -315 goes to 0 rather than -45, which brings the tile that began at 45
    // onto the quarters.
    const Case cases[] = {
        {"upright", 0, {-90, -180, -270, 0, -90}},
        {"a quarter turned", 90, {0, -90, -180, -270, 0}},
        {"half turned", 180, {0, -90}},
        {"three quarters", 270, {0, -90}},
        {"at 45", 45, {-45, -135, -225, -315, 0, -90}},
        {"last quarter", -270, {0, -90}},
    };
    for (const Case& c : cases) {
        float a = c.start;
        for (float want : c.turns) {
            a = SymbolTileRules::next(a);
            EXPECT_EQ(a, want) << c.what;
        }
    }
}

TEST(SymbolTileRulesTest, OnlyTheExactAngleCountsAndEveryTileMust) {
    EXPECT_TRUE(SymbolTileRules::isRight(-90, -90));
    EXPECT_FALSE(SymbolTileRules::isRight(-270, -90));
    // 0 and -360 look the same on screen, yet do not match.
    EXPECT_FALSE(SymbolTileRules::isRight(0, -360));
    EXPECT_TRUE(SymbolTileRules::allRight({{0, 0}, {-90, -90}, {-180, -180}}));
    EXPECT_FALSE(SymbolTileRules::allRight({{0, 0}, {-90, -90}, {-180, 0}}));
}

// Each row: which objects are used before a descent, and what the descent brings.
TEST(WellQueueTest, ObjectsComeInOrderThenTheFirstUnusedThenNothing) {
    struct Descent {
        // One flag per object, so the length also tells the queue how many objects there are.
        std::vector<bool> used;
        std::optional<int> brings;
    };
    struct Case {
        const char* what;
        std::vector<Descent> descents;
    };
    // After the first pass the search starts from the front each time: with two objects and the
    // second used, the third and fourth descents both bring 0.
    const Case cases[] = {
        {"in list order, one per descent",
         {{{false, false, false}, 0}, {{false, false, false}, 1}, {{false, false, false}, 2}}},
        {"the fourth descent brings the first one not used",
         {{{false, false, false}, 0},
          {{true, false, false}, 1},
          {{true, false, false}, 2},
          {{true, false, false}, 1},
          {{true, true, false}, 2}}},
        {"all used: the bucket comes up empty, and stays so",
         {{{false, false, false}, 0},
          {{true, false, false}, 1},
          {{true, true, false}, 2},
          {{true, true, true}, std::nullopt},
          {{true, true, true}, std::nullopt}}},
        {"a used one is passed over after the first pass",
         {{{false, false}, 0}, {{false, false}, 1}, {{false, true}, 0}, {{false, true}, 0}}},
        {"all used while the index points inside the list",
         {{{false, false}, 0}, {{false, false}, 1}, {{false, true}, 0}, {{true, true}, std::nullopt}}},
        {"an empty well", {{{}, std::nullopt}, {{}, std::nullopt}}},
    };
    for (const Case& c : cases) {
        // A new queue for each case; one made per descent would bring 0 again where the second row
        // expects 1.
        WellQueue queue;
        int n = 0;
        for (const Descent& d : c.descents) {
            EXPECT_EQ(queue.next(d.used), d.brings) << c.what << ", descent " << ++n;
        }
    }
}

} // namespace
