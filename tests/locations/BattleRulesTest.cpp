#include "locations/part3/battle/BattleRules.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using game::BattleRules;
using Fighter = BattleRules::Fighter;
using Button = BattleRules::Button;
using Outcome = BattleRules::Outcome;

constexpr BattleRules::Tunables kTunables{0.3f, 0.1f, 2.5f, 1.4f};

BattleRules bout() {
    BattleRules rules(kTunables);
    EXPECT_TRUE(rules.newBout(0.0));
    return rules;
}

// A blow costs the blocked or the full amount, whoever it lands on, and the health left is
// what the blows so far took.
TEST(BattleRulesTest, ABlowCostsLessOnTheGuard) {
    struct Case {
        Fighter target;
        bool blocking;
        float damage;
    };
    const Case cases[] = {
        {Fighter::Sheriff, false, 0.3f},
        {Fighter::Sheriff, true, 0.1f},
        {Fighter::Waldo, false, 0.3f},
        {Fighter::Waldo, true, 0.1f},
    };
    for (const Case& c : cases) {
        BattleRules rules = bout();
        const auto blow = rules.land(c.target, c.blocking);
        ASSERT_TRUE(blow.has_value());
        EXPECT_FLOAT_EQ(blow->damage, c.damage);
        EXPECT_EQ(blow->blocked, c.blocking);
        EXPECT_FLOAT_EQ(blow->hp, 1.0f - c.damage);
        EXPECT_FLOAT_EQ(rules.hp(c.target), 1.0f - c.damage);
        const Fighter other = c.target == Fighter::Waldo ? Fighter::Sheriff : Fighter::Waldo;
        EXPECT_FLOAT_EQ(rules.hp(other), 1.0f) << "the other fighter is untouched";
        EXPECT_FALSE(blow->lost);
    }
}

// A run of blows on the sheriff: the health after each, clamped at 0, and the blow that loses.
TEST(BattleRulesTest, HealthStopsAtZeroAndTheBlowThatTakesItThereLoses) {
    struct Step {
        bool blocking;
        float hp;
        bool lost;
    };
    const Step steps[] = {
        {false, 0.7f, false}, {true, 0.6f, false}, {false, 0.3f, false},
        {true, 0.2f, false},  {false, 0.0f, true}, // 0.2 - 0.3 stops at 0
    };
    BattleRules rules = bout();
    for (const Step& s : steps) {
        const auto blow = rules.land(Fighter::Sheriff, s.blocking);
        ASSERT_TRUE(blow.has_value());
        EXPECT_NEAR(blow->hp, s.hp, 1e-5f);
        EXPECT_EQ(blow->lost, s.lost);
    }
    EXPECT_EQ(rules.outcome(), Outcome::SheriffLost);
    EXPECT_EQ(rules.losses(), 1);
    EXPECT_FALSE(rules.land(Fighter::Waldo, false)) << "a fist still flying when the sheriff fell";
    EXPECT_FALSE(rules.land(Fighter::Sheriff, false));
    EXPECT_FLOAT_EQ(rules.hp(Fighter::Waldo), 1.0f);
}

TEST(BattleRulesTest, HealthIsClampedToZeroToOne) {
    const std::pair<float, float> cases[] = {
        {0.5f, 0.5f},
        {-0.2f, 0.0f},
        {1.7f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(BattleRules::clampHp(in), out) << in;
    }
    EXPECT_TRUE(BattleRules::isDown(0.0f));
    EXPECT_TRUE(BattleRules::isDown(std::numeric_limits<float>::denorm_min()));
    EXPECT_FALSE(BattleRules::isDown(1e-6f));
}

// Presses of the two buttons over time: each is refused during its own refill only, and the
// refill left counts down from the press.
TEST(BattleRulesTest, EachButtonRefillsOnItsOwnClock) {
    struct Press {
        Button button;
        double at;
        bool taken;
    };
    const Press presses[] = {
        {Button::Punch, 0.0, true},  {Button::Punch, 1.0, false}, {Button::Block, 1.0, true},
        {Button::Block, 2.3, false}, {Button::Block, 2.4, true},  {Button::Punch, 2.49, false},
        {Button::Punch, 2.5, true},  {Button::Block, 3.0, false}, {Button::Punch, 5.0, true},
    };
    BattleRules rules = bout();
    for (const Press& p : presses) {
        EXPECT_EQ(rules.press(p.button, p.at), p.taken)
            << (p.button == Button::Punch ? "punch" : "block") << " at " << p.at;
    }
    EXPECT_NEAR(rules.refillLeft(Button::Punch, 6.0), 1.5f, 1e-5f);
    EXPECT_NEAR(rules.refillLeft(Button::Block, 6.0), 0.0f, 1e-5f);
}

// After a loss nothing is pressed; a restart brings both fighters to full health and the buttons
// back at once.
TEST(BattleRulesTest, ARestartAfterALossStartsAFreshBout) {
    BattleRules rules = bout();
    EXPECT_FALSE(rules.newBout(0.5)) << "a bout under way is not restarted";
    rules.press(Button::Punch, 0.0);
    rules.land(Fighter::Waldo, false);
    for (int i = 0; i < 4; ++i) {
        rules.land(Fighter::Sheriff, false);
    }
    ASSERT_EQ(rules.outcome(), Outcome::SheriffLost);
    EXPECT_FALSE(rules.press(Button::Block, 9.0));
    EXPECT_FALSE(rules.takeGameOver()) << "a lost bout is no game over";
    ASSERT_TRUE(rules.newBout(10.0));
    EXPECT_EQ(rules.bouts(), 2);
    EXPECT_TRUE(rules.isRunning());
    EXPECT_FLOAT_EQ(rules.hp(Fighter::Sheriff), 1.0f);
    EXPECT_FLOAT_EQ(rules.hp(Fighter::Waldo), 1.0f);
    EXPECT_TRUE(rules.press(Button::Punch, 10.0));
}

// How the fight is decided, and what it takes after: Waldo beaten or the fight skipped is for
// good; the game over is handed out once, and a second skip is refused.
TEST(BattleRulesTest, TheEndIsLatched) {
    struct Case {
        const char* name;
        bool waldoBeaten; // else the sheriff loses a bout first, then the skip comes
        Outcome outcome;
    };
    const Case cases[] = {
        {"Waldo beaten", true, Outcome::WaldoLost},
        {"skipped after a loss", false, Outcome::Skipped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleRules rules = bout();
        if (c.waldoBeaten) {
            for (int i = 0; i < 4; ++i) {
                rules.land(Fighter::Waldo, false);
            }
        } else {
            for (int i = 0; i < 4; ++i) {
                rules.land(Fighter::Sheriff, false);
            }
            EXPECT_TRUE(rules.skip());
        }
        EXPECT_EQ(rules.outcome(), c.outcome);
        EXPECT_TRUE(rules.isDecided());
        EXPECT_FALSE(rules.skip()) << "no second skip";
        EXPECT_FALSE(rules.newBout(20.0)) << "no bout after the end";
        EXPECT_FALSE(rules.land(Fighter::Sheriff, false)) << "no blow after the end";
        EXPECT_FALSE(rules.press(Button::Punch, 20.0));
        EXPECT_TRUE(rules.takeGameOver());
        EXPECT_FALSE(rules.takeGameOver()) << "the game over runs once";
        EXPECT_EQ(rules.outcome(), c.outcome);
    }
}

} // namespace
