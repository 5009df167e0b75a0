/*
 * Checks how columns of a standing and a hanging pillar are made from random heights cut to steps
 * of 0.4. Each column depends on the one before it, so results are passed back in as the next
 * input. One test scripts the draws to pin the ranges asked for; another runs 500 seeded columns
 * through the rules that must hold throughout.
 */
#include "playroom/floppy/ColumnGenerator.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

namespace {

using game::PlayRoom::Scripts::FloppyGame::ColumnGenerator;
using Column = ColumnGenerator::Column;

TEST(ColumnGeneratorTest, HeightsAreCutToWholeStepsOfPointFourTowardsZero) {
    struct Case {
        float value;
        float cut;
    };
    // 1.19 holds two whole steps and becomes 0.8; -0.5 becomes -0.4, where rounding down would
    // give -0.8.
    const std::vector<Case> cases{{0.0f, 0.0f}, {0.39f, 0.0f}, {0.4f, 0.4f},  {1.2f, 1.2f},  {1.19f, 0.8f},
                                  {3.5f, 3.2f}, {2.0f, 2.0f},  {-0.3f, 0.0f}, {-0.5f, -0.4f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(ColumnGenerator::Quantise(c.value), c.cut, 1e-5f) << c.value;
    }
}

// The draws are scripted: each call answers the next value and records the range asked for.
struct ScriptedDraw {
    std::vector<float> answers;
    std::vector<std::pair<float, float>> asked;
    ColumnGenerator::Draw fn() {
        // The returned function keeps a pointer to this object, so the ScriptedDraw must outlive
        // it.
        return [this](float lo, float hi) {
            asked.emplace_back(lo, hi);
            // The range is stored first, so size minus one is this call's index; a draw beyond the
            // script throws.
            const float v = answers.at(asked.size() - 1);
            return v;
        };
    }
};

TEST(ColumnGeneratorTest, TheFirstColumnStandsAtTheGroundAndEachNextTouchesTheLastWithinTheGapLimits) {
    ScriptedDraw draw{{2.1f, 1.3f}, {}};
    const Column first = ColumnGenerator::Next(std::nullopt, 4.0f, 0.9f, draw.fn());
    ASSERT_EQ(draw.asked.size(), 2u);
    EXPECT_FLOAT_EQ(draw.asked[0].first, 0.0f);
    EXPECT_FLOAT_EQ(draw.asked[0].second, 3.5f); // the most the two pillars take together
    // The second limit comes from the raw 2.1, not from the cut 2.0.
    EXPECT_FLOAT_EQ(draw.asked[1].second, 3.5f - 2.1f + 0.001f);
    EXPECT_FLOAT_EQ(first.x, 4.0f);
    EXPECT_NEAR(first.bottomScale, 2.0f, 1e-5f);
    EXPECT_NEAR(first.topScale, 1.2f, 1e-5f);

    // Next: the hanging pillar leaves 1.5 above the last standing one; the standing pillar leaves
    // an opening of 1.5 to 2.5 under the lower of the two hanging ones.
    ScriptedDraw next{{0.5f, 1.7f}, {}};
    const Column second = ColumnGenerator::Next(first, 4.0f, 0.9f, next.fn());
    ASSERT_EQ(next.asked.size(), 2u);
    EXPECT_FLOAT_EQ(next.asked[0].second, 5.0f - first.bottomScale - 1.5f);
    // The last column's 1.2 beats the raw 0.5, so the standing pillar is drawn from 1.3 to 2.3.
    const float m = std::max(0.5f, first.topScale);
    EXPECT_FLOAT_EQ(next.asked[1].first, 5.0f - m - 2.5f);
    EXPECT_FLOAT_EQ(next.asked[1].second, 5.0f - m - 1.5f);
    EXPECT_FLOAT_EQ(second.x, first.x + first.width) << "the columns touch";
    EXPECT_NEAR(second.topScale, 0.4f, 1e-5f);
    EXPECT_NEAR(second.bottomScale, 1.6f, 1e-5f);
}

TEST(ColumnGeneratorTest, ALongRowKeepsStepHeightsAndAnOpeningADotCanPass) {
    std::mt19937 rng(7);
    auto uniform = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::optional<Column> last;
    for (int i = 0; i < 500; ++i) {
        const Column c = ColumnGenerator::Next(last, 0.0f, 1.0f, uniform);
        for (float h : {c.bottomScale, c.topScale}) {
            const float steps = h / ColumnGenerator::SCALE_STEP;
            EXPECT_NEAR(steps, std::round(steps), 1e-4f) << "column " << i;
        }
        // The columns touch, so the opening must also clear the previous column's hanging pillar.
        const float hanging = last ? std::max(c.topScale, last->topScale) : c.topScale;
        // A standing height below zero counts as ground level and must not widen the opening.
        EXPECT_GE(ColumnGenerator::TOTAL_SPACE - std::max(c.bottomScale, 0.0f) - hanging, 1.5f - 1e-4f)
            << "column " << i;
        if (last) {
            EXPECT_FLOAT_EQ(c.x, last->x + last->width);
        }
        last = c;
    }
}

} // namespace
