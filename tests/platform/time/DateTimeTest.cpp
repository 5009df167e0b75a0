/*
 * Checks calendar arithmetic, ISO 8601 text and zone conversion of date-times, mostly by parsing a
 * text, doing one operation and comparing the text that comes back. Comparing text also checks the
 * kind, because UTC values print a trailing Z and local ones print none. Several cases sit just
 * before 1970, where counts from the epoch turn negative and rounding toward zero would give wrong
 * parts. The conversion test alone depends on the process time zone, which it fixes for its own
 * duration.
 */
#include "platform/time/DateTime.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using plat::DateTime;
using plat::TimeSpan;
using Kind = DateTime::Kind;

// Parses a literal for the other tests. A bad literal records a failure with its text and yields a
// default value, so the calling test runs on instead of reading an empty optional.
DateTime at(const char* iso) {
    auto d = DateTime::parseIso8601(iso);
    EXPECT_TRUE(d.has_value()) << iso;
    return d.value_or(DateTime());
}

TEST(DateTimeTest, PartsAreCheckedIncludingLeapYears) {
    struct Case {
        int y, mo, d, h, mi, s;
        bool valid;
    };
    // 2000 is a leap year because 400 divides it; 1900 is not, since 100 divides it but 400 does
    // not. Most other refused rows lie one past a limit, and second 60 is refused too, so leap
    // seconds cannot be represented.
    for (const Case& c : {Case{2024, 2, 29, 0, 0, 0, true}, Case{2023, 2, 29, 0, 0, 0, false},
                          Case{2000, 2, 29, 0, 0, 0, true}, Case{1900, 2, 29, 0, 0, 0, false},
                          Case{2024, 4, 31, 0, 0, 0, false}, Case{2024, 13, 1, 0, 0, 0, false},
                          Case{2024, 0, 1, 0, 0, 0, false}, Case{2024, 1, 0, 0, 0, 0, false},
                          Case{2024, 1, 1, 24, 0, 0, false}, Case{2024, 1, 1, 23, 60, 0, false},
                          Case{2024, 1, 1, 23, 59, 60, false}, Case{2024, 12, 31, 23, 59, 59, true}}) {
        EXPECT_EQ(DateTime::fromParts(c.y, c.mo, c.d, c.h, c.mi, c.s).has_value(), c.valid)
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
    }
    const auto d = DateTime::fromParts(2024, 1, 5, 23, 59, 50).value();
    EXPECT_EQ(d.kind(), Kind::Local);
    EXPECT_EQ(d.year(), 2024);
    EXPECT_EQ(d.month(), 1);
    EXPECT_EQ(d.day(), 5);
    EXPECT_EQ(d.hour(), 23);
    EXPECT_EQ(d.minute(), 59);
    EXPECT_EQ(d.second(), 50);
    EXPECT_EQ(d.dayOfWeek(), 5); // a Friday
}

TEST(DateTimeTest, AddingCrossesDayMonthAndYearBoundaries) {
    struct Case {
        const char* start;
        TimeSpan add;
        const char* expected;
    };
    for (const Case& c : {
             // Each row is an exact pair, as it is also run backwards. The -250 ms row must borrow
             // from the day before: it gives 23:59:59.750 on 31 December 1969, not a negative
             // fraction on 1 January.
             Case{"2023-12-31T23:59:59Z", TimeSpan::fromSeconds(1), "2024-01-01T00:00:00Z"},
             Case{"2024-01-01T00:00:00Z", TimeSpan::fromSeconds(-1), "2023-12-31T23:59:59Z"},
             Case{"2024-02-28T12:00:00", TimeSpan::fromDays(1), "2024-02-29T12:00:00"},
             Case{"2023-02-28T12:00:00", TimeSpan::fromDays(1), "2023-03-01T12:00:00"},
             Case{"2024-03-01T00:00:00", TimeSpan::fromHours(-1), "2024-02-29T23:00:00"},
             Case{"1970-01-01T00:00:00Z", TimeSpan::fromSeconds(-1), "1969-12-31T23:59:59Z"},
             Case{"1970-01-01T00:00:00Z", TimeSpan::fromMilliseconds(-250), "1969-12-31T23:59:59.750Z"},
             Case{"2024-01-05T23:59:50", TimeSpan(0, 0, 0, 10), "2024-01-06T00:00:00"},
         }) {
        EXPECT_EQ((at(c.start) + c.add).toIso8601(), c.expected) << c.start;
        EXPECT_EQ((at(c.expected) - c.add).toIso8601(), c.start) << c.expected;
    }
}

TEST(DateTimeTest, DifferenceIsASignedSpan) {
    const auto end = at("2024-01-05T23:59:50");
    const auto now = at("2024-01-03T20:55:45");
    // From the 3rd at 20:55:45 to the 5th at 23:59:50 is 2 days, 3 hours, 4 minutes and 5 seconds.
    // In the reversed span every part carries the sign: -2 days and -3 hours, not -3 days and +20
    // hours or so.
    const TimeSpan left = end - now;
    EXPECT_EQ(left, TimeSpan(2, 3, 4, 5));
    const TimeSpan past = now - end;
    EXPECT_EQ(past.days(), -2);
    EXPECT_EQ(past.hours(), -3);
    EXPECT_LT(past, TimeSpan());
    EXPECT_LT(now, end);
    EXPECT_EQ(now + left, end);
    EXPECT_EQ((at("2024-03-01T00:00:00") - at("2024-02-28T00:00:00")).days(), 2);
}

TEST(DateTimeTest, EpochSecondsFloorBeforeTheEpoch) {
    EXPECT_EQ(at("1970-01-01T00:00:00Z").secondsSinceEpoch(), 0);
    // Half a second before the epoch must floor to -1. Cutting toward zero would give 0, the same
    // second as the epoch itself, and would not agree with second() being 59.
    EXPECT_EQ(at("1969-12-31T23:59:59.500Z").secondsSinceEpoch(), -1);
    EXPECT_EQ(at("1969-12-31T23:59:59.500Z").second(), 59);
    EXPECT_EQ(at("1969-12-31T00:00:00Z").dayOfWeek(), 3); // a Wednesday
    EXPECT_EQ(at("2024-01-05T23:59:50Z").secondsSinceEpoch(), 1704499190);
    EXPECT_EQ(DateTime::fromUnixSeconds(1704499190).toIso8601(), "2024-01-05T23:59:50Z");
    // A local value counts from local midnight: the same digits give the same ticks.
    EXPECT_EQ(at("2024-01-05T23:59:50").secondsSinceEpoch(), 1704499190);
    // date() zeroes the time but keeps the kind, hence no Z in the result; timeOfDay() is the part
    // that date() drops.
    EXPECT_EQ(at("2024-01-05T10:20:30").date().toIso8601(), "2024-01-05T00:00:00");
    EXPECT_EQ(at("2024-01-05T10:20:30").timeOfDay(), TimeSpan(0, 10, 20, 30));
}

TEST(DateTimeTest, ParsesAndFormatsIso8601) {
    struct Case {
        const char* text;
        const char* formatted; // nullptr: refused
    };
    for (const Case& c : {
             // An offset is subtracted to reach UTC, so 01:00 at -05:30 becomes 06:30Z, and 01:00
             // at +03 on 1 January falls in the previous year. Text without a suffix stays local,
             // and missing time parts count as zero. Fractions print as three digits when
             // milliseconds are enough (.25 becomes .250) and as six for a single microsecond.
             Case{"2024-01-05T23:59:50", "2024-01-05T23:59:50"},
             Case{"2024-01-05T23:59:50Z", "2024-01-05T23:59:50Z"},
             Case{"2024-01-05 23:59:50.25z", "2024-01-05T23:59:50.250Z"},
             Case{"2024-01-05T23:59:50.000001Z", "2024-01-05T23:59:50.000001Z"},
             Case{"2024-01-05T23:59:50+02:00", "2024-01-05T21:59:50Z"},
             Case{"2024-01-05T01:00:00-0530", "2024-01-05T06:30:00Z"},
             Case{"2024-01-01T01:00:00+03", "2023-12-31T22:00:00Z"},
             Case{"2024-01-05T10:20", "2024-01-05T10:20:00"},
             Case{"2024-01-05", "2024-01-05T00:00:00"},
             Case{"", nullptr},
             Case{"2024-1-5", nullptr},
             Case{"2024-13-01", nullptr},
             Case{"2024-02-30", nullptr},
             Case{"2024-01-05T25:00", nullptr},
             Case{"2024-01-05T10:00:00Zextra", nullptr},
             Case{"2024-01-05T10:00:00.", nullptr},
             Case{"2024-01-05T10:00:00+24:00", nullptr},
             Case{"2024-01-05Tjunk", nullptr},
             Case{"05/01/2024", nullptr},
         }) {
        const auto d = DateTime::parseIso8601(c.text);
        if (!c.formatted) {
            EXPECT_FALSE(d.has_value()) << c.text;
            continue;
        }
        // ASSERT leaves the test here, because the lines below dereference the optional.
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(d->toIso8601(), c.formatted) << c.text;
        EXPECT_EQ(DateTime::parseIso8601(d->toIso8601()), d) << c.text; // round trip
    }
}

// Runs with a fixed time zone and puts the old one back.
class FixedZone {
public:
    // The old value is copied into a string before setenv, which may invalidate the pointer from
    // getenv. tzset then makes the C library read the new zone.
    explicit FixedZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
        }
        setenv("TZ", tz, 1);
        tzset();
    }
    // Runs on every exit from the scope, also after a failed ASSERT. TZ belongs to the whole
    // process, so a zone left behind would change local conversions in later tests.
    ~FixedZone() {
        old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set, which differs from set to an empty text: the destructor then
    // removes the variable.
    std::optional<std::string> old_;
};

TEST(DateTimeTest, ConvertsBetweenUtcAndLocalThroughTheZone) {
    // POSIX zone texts count west as positive, so -02 means two hours ahead of UTC. The object
    // must live until the last conversion below.
    FixedZone zone("XST-02"); // two hours east of UTC, no daylight saving
    const auto utc = at("2023-12-31T23:30:00.5Z");
    const auto local = utc.toLocal();
    EXPECT_EQ(local.kind(), Kind::Local);
    EXPECT_EQ(local.toIso8601(), "2024-01-01T01:30:00.500");
    EXPECT_EQ(local.toUtc(), utc);
    EXPECT_EQ(local.toUtc().kind(), Kind::Utc);
    EXPECT_EQ(utc.toUtc(), utc);
}

} // namespace
