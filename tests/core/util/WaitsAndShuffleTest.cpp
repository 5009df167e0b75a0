/*
 * Checks two routine waits, one ending at the later and one at the earlier of a time and a
 * condition, and a shuffle that leaves no element where it was. A small component runs each wait
 * in a routine and notes the game time at which it resumed, which the tests compare with the time
 * at the start. The shuffle tests need a live engine as well, since its random generator decides
 * the order.
 */
#include "core/util/Extensions.h"
#include "core/util/WaitForMaxOfSecondsOrWhile.h"
#include "core/util/WaitForMinOfSecondsOrWhile.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <vector>

namespace {

// Yields one wait and notes the game time at which the routine went on.
class Waiter : public plat::Component {
public:
    // A negative value means still waiting. Tests that start several waits reset it before each,
    // or the old time would end the next loop at once.
    double endedAt = -1.0;
    template <class W>
    plat::Routine waitFor(W wait) {
        // The wait is taken by value, so it lives in the coroutine's own frame for as long as the
        // routine is suspended.
        co_await wait;
        endedAt = engine().time().time();
    }
};

class WaitsTest : public ::testing::Test {
protected:
    test::Harness h;
    plat::Engine& e = h.engine();
    Waiter& waiter = e.createObject("waiter").addComponent<Waiter>();
    double now() { return e.time().time(); }
    // Routines resume on frame boundaries, so a wait may end up to one frame late.
    static constexpr double kFrame = 1.0 / 60.0;
};

// The later of the two ends wins: 3 s with a condition that holds until 5 ends at 5, and with one
// that is false from the start it ends at 3. Without a predicate only the time counts.
TEST_F(WaitsTest, MaxOfSecondsWaitsTheTimeThenWhileTheConditionHolds) {
    struct Case {
        float seconds;
        double conditionUntil; // the predicate holds before this game time (-1: no predicate)
        double expectedEnd;
    };
    for (const Case& c :
         {Case{3.0f, 0.0, 3.0}, Case{3.0f, -1.0, 3.0}, Case{3.0f, 5.0, 5.0}, Case{0.0f, 0.0, 0.0}}) {
        const double start = now();
        // Left empty when the case has no predicate, which both waits must accept.
        std::function<bool()> predicate;
        if (c.conditionUntil >= 0.0) {
            predicate = [this, start, c] { return now() - start < c.conditionUntil; };
        }
        waiter.endedAt = -1.0;
        waiter.startRoutine(waiter.waitFor(game::WaitForMaxOfSecondsOrWhile(c.seconds, predicate)));
        h.runUntil([&] { return waiter.endedAt >= 0.0; }, 600);
        // Together the two checks allow an end from the expected time to one frame after it, but
        // none before it.
        EXPECT_NEAR(waiter.endedAt - start, c.expectedEnd, kFrame + 1e-6)
            << c.seconds << " " << c.conditionUntil;
        EXPECT_GE(waiter.endedAt - start, c.expectedEnd - 1e-6);
    }
}

// The earlier end wins: 4 s with a condition that holds until 1 ends at 1, and one that holds
// until 10 ends at 4. A missing predicate counts as a failed condition here and ends the wait at
// once, unlike in the test above.
TEST_F(WaitsTest, MinOfSecondsEndsAtTheTimeOrWhenTheConditionFails) {
    struct Case {
        float seconds;
        double conditionUntil; // -1: no predicate
        double expectedEnd;
    };
    for (const Case& c :
         {Case{4.0f, 1.0, 1.0}, Case{4.0f, 10.0, 4.0}, Case{4.0f, -1.0, 0.0}, Case{4.0f, 0.0, 0.0}}) {
        const double start = now();
        std::function<bool()> predicate;
        if (c.conditionUntil >= 0.0) {
            predicate = [this, start, c] { return now() - start < c.conditionUntil; };
        }
        waiter.endedAt = -1.0;
        waiter.startRoutine(waiter.waitFor(game::WaitForMinOfSecondsOrWhile(c.seconds, predicate)));
        h.runUntil([&] { return waiter.endedAt >= 0.0; }, 600);
        EXPECT_NEAR(waiter.endedAt - start, c.expectedEnd, kFrame + 1e-6)
            << c.seconds << " " << c.conditionUntil;
        EXPECT_GE(waiter.endedAt - start, c.expectedEnd - 1e-6);
    }
}

TEST_F(WaitsTest, TheWaitsFollowTheScaledClock) {
    e.time().setTimeScale(0.5f);
    const double realStart = e.time().unscaledTime();
    waiter.startRoutine(waiter.waitFor(game::WaitForMaxOfSecondsOrWhile(1.0f, nullptr)));
    h.runUntil([&] { return waiter.endedAt >= 0.0; }, 600);
    // At half speed one game second takes two unscaled ones.
    EXPECT_NEAR(e.time().unscaledTime() - realStart, 2.0, 2 * kFrame);
}

class ShuffleTest : public ::testing::Test {
protected:
    test::Harness h;
};

TEST_F(ShuffleTest, ThreeElementsOnlyEverRotate) {
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> v{1, 2, 3};
        game::Extensions::Shuffle(v);
        ++seen[v];
    }
    // Of the six orders of 1, 2, 3, four leave at least one element in place. Only the two
    // rotations are left, and 200 rounds are plenty to meet both.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen.count({2, 3, 1}));
    EXPECT_TRUE(seen.count({3, 1, 2}));
}

TEST_F(ShuffleTest, NoElementStaysInPlaceAndNoneIsLost) {
    for (int n : {2, 5, 17}) {
        for (int round = 0; round < 50; ++round) {
            std::vector<int> v(static_cast<std::size_t>(n));
            // Each value equals its index, so an element that stayed put shows as v[i] == i, and
            // the sorted copy must be 0 to n-1 again if nothing was lost or doubled.
            std::iota(v.begin(), v.end(), 0);
            game::Extensions::Shuffle(v);
            std::vector<int> sorted = v;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < n; ++i) {
                EXPECT_NE(v[static_cast<std::size_t>(i)], i) << "n " << n;
                EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
            }
        }
    }
}

TEST_F(ShuffleTest, ShortListsAndArraysWork) {
    std::vector<int> empty;
    game::Extensions::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    // A single element has nowhere to go, so the rule that nothing stays in place starts at two
    // elements.
    std::vector<int> one{7};
    game::Extensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // Two elements have just one order that moves both, so the result is exact without a seed.
    std::array<int, 2> pair{1, 2};
    game::Extensions::Shuffle(pair);
    EXPECT_EQ(pair, (std::array<int, 2>{2, 1}));
    int plain[3] = {1, 2, 3};
    game::Extensions::Shuffle(plain);
    EXPECT_NE(plain[0], 1);
    EXPECT_NE(plain[1], 2);
    EXPECT_NE(plain[2], 3);
}

TEST_F(ShuffleTest, TheSameSeedGivesTheSameOrder) {
    auto shuffled = [this](std::uint64_t seed) {
        // Seeding inside the lambda gives both calls the same start, in whichever order the
        // compiler evaluates them.
        h.engine().random().setSeed(seed);
        std::vector<int> v(10);
        std::iota(v.begin(), v.end(), 0);
        game::Extensions::Shuffle(v);
        return v;
    };
    EXPECT_EQ(shuffled(42), shuffled(42));
}

} // namespace
