/*
 * Checks the rules of a digit lock without a scene: the start digits drawn for its wheels, the
 * step to the next digit, and the comparison that opens it. Wheels are passed in as plain numbers,
 * and the lock itself remembers having been opened.
 */
#include "interaction/goals/DigitLockRules.h"

#include "platform/time/Random.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::DigitLockRules;

// Whatever the draw, no wheel starts on its code digit, so the lock never opens untouched.
TEST(DigitLockRulesTest, NoWheelStartsOnItsCodeDigit) {
    const DigitLockRules lock({6, 0, 7}, 9);
    // A fixed range of seeds keeps the random draws repeatable, and a failure names the seed that
    // caused it.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        plat::Random random(seed);
        std::vector<int> start;
        for (int wheel = 0; wheel < 3; ++wheel) {
            const int d = lock.startDigit(random, wheel);
            EXPECT_NE(d, lock.code()[static_cast<std::size_t>(wheel)]) << "seed " << seed;
            EXPECT_GE(d, 0);
            EXPECT_LE(d, 9);
            start.push_back(d);
        }
        EXPECT_FALSE(lock.matches(start)) << "seed " << seed;
    }
    plat::Random random(3);
    // With 0 as both code and highest digit no other digit exists, so the draw must return 0
    // instead of searching on.
    EXPECT_EQ(DigitLockRules::drawStart(random, 0, 0), 0) << "one digit only: nothing else to draw";
}

TEST(DigitLockRulesTest, WheelsStepOnAndWrapAfterTheHighestDigit) {
    struct Case {
        int digit;
        int maxDigit;
        int next;
    };
    // The highest digit is part of the range: with 3 as the maximum, 3 steps to 0.
    for (const Case c : {Case{0, 9, 1}, Case{8, 9, 9}, Case{9, 9, 0}, Case{3, 3, 0}, Case{0, 0, 0}}) {
        EXPECT_EQ(DigitLockRules::next(c.digit, c.maxDigit), c.next) << c.digit << " of " << c.maxDigit;
    }
}

// The lock opens at the shown digits that complete the code, and only once.
TEST(DigitLockRulesTest, OpensOnceWhenEveryWheelShowsItsDigit) {
    struct Case {
        const char* what;
        std::vector<int> shown;
        bool matches;
    };
    const std::vector<Case> cases{
        {"all right", {6, 0, 7}, true},
        {"one short", {6, 0, 6}, false},
        {"two wrong", {5, 1, 7}, false},
        {"a row too short", {6, 0}, false},
        {"a wheel past the code", {6, 0, 7, 4}, true},
    };
    for (const Case& c : cases) {
        // Opening changes the lock, so each row needs a fresh one.
        DigitLockRules lock({6, 0, 7}, 9);
        EXPECT_EQ(lock.matches(c.shown), c.matches) << c.what;
        EXPECT_EQ(lock.tryOpen(c.shown), c.matches) << c.what;
        EXPECT_EQ(lock.isOpen(), c.matches) << c.what;
        // A repeated attempt fails in every row: the matching ones are already open, and the
        // others still show wrong digits.
        EXPECT_FALSE(lock.tryOpen(c.shown)) << c.what << ": once";
    }
    EXPECT_FALSE(DigitLockRules({}, 9).matches({})) << "no code opens nothing";
}

} // namespace
