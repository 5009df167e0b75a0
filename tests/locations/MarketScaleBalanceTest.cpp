#include "locations/part3/mercado/MarketScaleBalance.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::MarketScaleBalance;

// A move on the scale: a fruit laid on a pan (left or right) or lifted off it.
struct Move {
    enum { left, right, lift } what;
    std::size_t fruit;
};

struct Case {
    std::string name;
    std::vector<float> weights;
    std::vector<Move> moves;
    float angle; // left sum minus right sum
    bool balanced;
};

TEST(MarketScaleBalance, BeamAngleAndWinFollowThePans) {
    const std::vector<float> market{6, 9, 3, 12};
    const std::vector<Case> cases{
        {"nothing on the pans", market, {}, 0.0f, false},
        {"one fruit leans left", market, {{Move::left, 0}}, 6.0f, false},
        {"one fruit leans right", market, {{Move::right, 3}}, -12.0f, false},
        {"balanced but the melon still in the basket",
         {6, 9, 3, 12, 0},
         {{Move::left, 0}, {Move::left, 1}, {Move::right, 2}, {Move::right, 3}},
         0.0f,
         false},
        {"every fruit on one pan",
         market,
         {{Move::left, 0}, {Move::left, 1}, {Move::left, 2}, {Move::left, 3}},
         30.0f,
         false},
        {"the market's answer",
         market,
         {{Move::left, 0}, {Move::left, 1}, {Move::right, 2}, {Move::right, 3}},
         0.0f,
         true},
        {"lifted fruit tilts back", market, {{Move::left, 3}, {Move::lift, 3}}, 0.0f, false},
        // Left to right in two steps: off on touch, on at the drop: twice its weight.
        {"moved across",
         market,
         {{Move::left, 1}, {Move::right, 0}, {Move::lift, 1}, {Move::right, 1}},
         -15.0f,
         false},
        {"unknown fruit ignored", market, {{Move::left, 9}}, 0.0f, false},
        // Sums that float arithmetic makes unequal still balance.
        {"tenths balance",
         {0.1f, 0.2f, 0.3f},
         {{Move::left, 0}, {Move::left, 1}, {Move::right, 2}},
         0.0f,
         true},
        {"all weigh nothing", {0, 0}, {{Move::left, 0}, {Move::left, 1}}, 0.0f, true},
        {"no fruits never wins", {}, {}, 0.0f, false},
    };
    for (const Case& c : cases) {
        MarketScaleBalance scale(c.weights);
        for (const Move& m : c.moves) {
            if (m.what == Move::lift) {
                scale.lift(m.fruit);
            } else {
                scale.place(m.fruit, m.what == Move::right);
            }
        }
        EXPECT_NEAR(scale.angle(), c.angle, 1e-4f) << c.name;
        EXPECT_EQ(scale.isBalanced(), c.balanced) << c.name;
    }
}

TEST(MarketScaleBalance, TheMarketsFruitsHaveOneEqualSplit) {
    const std::vector<float> market{6, 9, 3, 12};
    int splits = 0;
    for (unsigned mask = 0; mask < 16; ++mask) {
        MarketScaleBalance scale(market);
        for (std::size_t i = 0; i < market.size(); ++i) {
            scale.place(i, (mask >> i) & 1u);
        }
        splits += scale.isBalanced() ? 1 : 0;
    }
    EXPECT_EQ(splits, 2); // apple and pear against lemon and melon, either way round
}

} // namespace
