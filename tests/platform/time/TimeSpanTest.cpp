/*
 * Checks how a signed time span splits into parts, how it calculates and compares, and what it
 * does with numbers it cannot hold. Parts are cut toward zero and share the span's sign, while
 * totals keep the fraction. Refused input leaves a defined value and a log entry.
 */
#include "platform/time/TimeSpan.h"

#include "platform/log/Log.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using plat::TimeSpan;

struct Parts {
    double seconds;
    int d, h, m, s;
};

TEST(TimeSpanTest, PartsCarryTheSignAndCutTowardZero) {
    // -90 s splits into -1 minute and -30 seconds, not -2 minutes and +30. For -0.5 every whole
    // part is 0, so only totalSeconds() still shows the sign.
    for (const Parts& p : {Parts{0, 0, 0, 0, 0}, Parts{59.999, 0, 0, 0, 59}, Parts{60, 0, 0, 1, 0},
                           Parts{3661, 0, 1, 1, 1}, Parts{86399, 0, 23, 59, 59}, Parts{86400, 1, 0, 0, 0},
                           Parts{2 * 86400 + 3 * 3600 + 4 * 60 + 5, 2, 3, 4, 5}, Parts{-90, 0, 0, -1, -30},
                           Parts{-86401, -1, 0, 0, -1}, Parts{-0.5, 0, 0, 0, 0}}) {
        const auto t = TimeSpan::fromSeconds(p.seconds);
        EXPECT_EQ(t.days(), p.d) << p.seconds;
        EXPECT_EQ(t.hours(), p.h) << p.seconds;
        EXPECT_EQ(t.minutes(), p.m) << p.seconds;
        EXPECT_EQ(t.seconds(), p.s) << p.seconds;
        EXPECT_DOUBLE_EQ(t.totalSeconds(), p.seconds);
    }
    // 2 * 86400 + 3 * 3600 + 4 * 60 + 5 = 183845.
    EXPECT_EQ(TimeSpan(2, 3, 4, 5), TimeSpan::fromSeconds(183845));
    EXPECT_EQ(TimeSpan(0, 0, 0, -5).wholeSeconds(), -5);
    EXPECT_EQ(TimeSpan::fromSeconds(1.75).wholeSeconds(), 1);
    EXPECT_EQ(TimeSpan::fromSeconds(-1.75).wholeSeconds(), -1);
    // milliseconds() is the part below a whole second, not the total: 1500 leaves 500.
    EXPECT_EQ(TimeSpan::fromMilliseconds(1500).milliseconds(), 500);
    EXPECT_DOUBLE_EQ(TimeSpan::fromHours(36).totalDays(), 1.5);
}

TEST(TimeSpanTest, ArithmeticAndOrdering) {
    const auto a = TimeSpan::fromMinutes(5);
    const auto b = TimeSpan::fromSeconds(330);
    EXPECT_EQ((a - b).totalSeconds(), -30);
    EXPECT_EQ((a - b).duration().totalSeconds(), 30);
    EXPECT_EQ(-(a - b), b - a);
    EXPECT_EQ((a + b).minutes(), 10);
    EXPECT_EQ((a + b).seconds(), 30);
    EXPECT_LT(a, b);
    EXPECT_GT(TimeSpan(), a - b);
    EXPECT_EQ((a * 1.5).totalSeconds(), 450);
    EXPECT_EQ((a * -2).totalMinutes(), -10);
    auto c = a;
    c -= TimeSpan::fromMinutes(10);
    EXPECT_EQ(c.totalMinutes(), -5);
    c += TimeSpan::fromMinutes(5);
    EXPECT_EQ(c, TimeSpan());
}

TEST(TimeSpanTest, NonFiniteInputIsTurnedAway) {
    const double inf = std::numeric_limits<double>::infinity();
    // 1e300 is finite yet refused as well, so the check must cover range and not just NaN and
    // infinity. The log is cleared on each pass, so every value has to produce its own entry.
    for (double bad : {std::nan(""), inf, -inf, 1e300}) {
        plat::Log::clearRecent();
        EXPECT_EQ(TimeSpan::fromSeconds(bad), TimeSpan()) << bad;
        EXPECT_TRUE(plat::Log::contains("turned away")) << bad;
    }
    const auto a = TimeSpan::fromSeconds(10);
    plat::Log::clearRecent();
    // A refused factor leaves the span as it was, 10 s here, whereas a refused input to
    // fromSeconds gives zero.
    EXPECT_EQ(a * std::nan(""), a);
    EXPECT_EQ(a * inf, a);
    EXPECT_TRUE(plat::Log::contains("turned away"));
}

} // namespace
