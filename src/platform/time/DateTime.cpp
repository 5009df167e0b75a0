/*
 * Converts between a microsecond tick count and calendar fields, ISO 8601 text and the system's
 * time zone. The fields are not stored: the getters derive them from the ticks with floor
 * division, so moments before 1970 read correctly too. Going the other way, parsing feeds
 * fromParts, which checks the parts and turns them into ticks through daysFromCivil.
 */
#include "platform/time/DateTime.h"

#include <cctype>
#include <ctime>
#include <fmt/format.h>

namespace plat {

namespace {

constexpr std::int64_t kDay = TimeSpan::kPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-date algorithms).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last in
    // the shifted year.
    y -= m <= 2;
    // An era is 400 years, or 146097 days, after which the calendar repeats. The shift for
    // negative years makes the division round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March: 1 March gives 0 and 1 February gives (153 * 11 + 2) /
    // 5 = 337.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01, which moves the zero point to
    // the Unix epoch.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// The inverse of daysFromCivil, using the same eras and years that start in March.
Civil civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, so the last day of a leap year does not
    // spill into the next.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // mp counts months from March, so mp 10 is January: m becomes 1 and the calendar year is one
    // more than the shifted one.
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Rounds down where plain division cuts toward zero: one microsecond before 1970 falls on day -1,
// not day 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// A small cursor over the text being parsed.
struct Reader {
    std::string_view s;
    std::size_t pos = 0;
    bool done() const { return pos >= s.size(); }
    bool peek(char c) const { return !done() && s[pos] == c; }
    // Moves only on a match, so the parser can try one separator after another at the same place.
    bool take(char c) {
        if (peek(c)) {
            ++pos;
            return true;
        }
        return false;
    }
    // Needs exactly count digits. A failure leaves the cursor after the digits already read, so
    // callers give up instead of trying another form.
    bool digits(int count, int& out) {
        out = 0;
        for (int i = 0; i < count; ++i) {
            if (done() || !std::isdigit(static_cast<unsigned char>(s[pos]))) {
                return false;
            }
            out = out * 10 + (s[pos++] - '0');
        }
        return true;
    }
};

} // namespace

DateTime DateTime::fromUnixMicroseconds(std::int64_t us, Kind kind) {
    DateTime d;
    d.micros_ = us;
    d.kind_ = kind;
    return d;
}

DateTime DateTime::fromUnixSeconds(std::int64_t seconds, Kind kind) {
    return fromUnixMicroseconds(seconds * TimeSpan::kPerSecond, kind);
}

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                                            Kind kind) {
    // The month is tested before daysInMonth runs, because that indexes its table with month - 1.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
    return fromUnixSeconds(secs, kind);
}

std::optional<DateTime> DateTime::parseIso8601(std::string_view text) {
    Reader r{text};
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!r.digits(4, y) || !r.take('-') || !r.digits(2, mo) || !r.take('-') || !r.digits(2, d)) {
        return std::nullopt;
    }
    std::int64_t fractionUs = 0;
    if (r.take('T') || r.take(' ')) {
        if (!r.digits(2, h) || !r.take(':') || !r.digits(2, mi)) {
            return std::nullopt;
        }
        if (r.take(':')) {
            if (!r.digits(2, s)) {
                return std::nullopt;
            }
            if (r.take('.') || r.take(',')) {
                // The first digit is worth 100000 microseconds: ".5" gives 500000. After six
                // digits scale reaches 0, so further digits are read but add nothing.
                std::int64_t scale = 100000;
                int digitsRead = 0;
                while (!r.done() && std::isdigit(static_cast<unsigned char>(r.s[r.pos]))) {
                    fractionUs += (r.s[r.pos++] - '0') * scale;
                    scale /= 10;
                    ++digitsRead;
                }
                if (digitsRead == 0) {
                    return std::nullopt;
                }
            }
        }
    }
    Kind kind = Kind::Local;
    std::int64_t offsetSeconds = 0;
    if (r.take('Z') || r.take('z')) {
        kind = Kind::Utc;
    } else if (r.peek('+') || r.peek('-')) {
        const int sign = r.s[r.pos++] == '-' ? -1 : 1;
        int oh = 0, om = 0;
        if (!r.digits(2, oh)) {
            return std::nullopt;
        }
        // The colon and the minutes are both optional: "+05:30", "+0530" and "+05" are all
        // accepted.
        r.take(':');
        if (!r.done() && !r.digits(2, om)) {
            return std::nullopt;
        }
        if (oh > 23 || om > 59) {
            return std::nullopt;
        }
        kind = Kind::Utc;
        offsetSeconds = sign * (oh * 3600 + om * 60);
    }
    // Leftover text refuses the whole value instead of being ignored.
    if (!r.done()) {
        return std::nullopt;
    }
    auto value = fromParts(y, mo, d, h, mi, s, kind);
    if (!value) {
        return std::nullopt;
    }
    // The offset is subtracted to reach UTC, on ticks so that it can cross midnight: 01:00+02:00
    // becomes 23:00 of the day before.
    return *value + TimeSpan::fromMicroseconds(fractionUs - offsetSeconds * TimeSpan::kPerSecond);
}

std::string DateTime::toIso8601() const {
    // % keeps the sign of negative ticks, so a second is added and wrapped: -250000 gives 750000,
    // matching the rounded-down seconds field.
    const std::int64_t us = ((micros_ % TimeSpan::kPerSecond) + TimeSpan::kPerSecond) % TimeSpan::kPerSecond;
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(), hour(),
                                  minute(), second());
    // Six digits only when three would lose something: 50000 microseconds print as ".050", 50001
    // as ".050001".
    if (us % 1000 != 0) {
        out += fmt::format(".{:06}", us);
    } else if (us != 0) {
        out += fmt::format(".{:03}", us / 1000);
    }
    if (kind_ == Kind::Utc) {
        out += 'Z';
    }
    return out;
}

std::int64_t DateTime::secondsSinceEpoch() const {
    return floorDiv(micros_, TimeSpan::kPerSecond);
}

int DateTime::year() const {
    return static_cast<int>(civilFromDays(floorDiv(micros_, kDay)).year);
}
int DateTime::month() const {
    return static_cast<int>(civilFromDays(floorDiv(micros_, kDay)).month);
}
int DateTime::day() const {
    return static_cast<int>(civilFromDays(floorDiv(micros_, kDay)).day);
}
int DateTime::hour() const {
    return static_cast<int>(timeOfDay().totalMicroseconds() / TimeSpan::kPerHour);
}
int DateTime::minute() const {
    return timeOfDay().minutes();
}
int DateTime::second() const {
    return timeOfDay().seconds();
}
int DateTime::millisecond() const {
    return timeOfDay().milliseconds();
}
int DateTime::dayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = floorDiv(micros_, kDay);
    // Adding 7 keeps the remainder of earlier days from going negative: day -1 gives (-1 + 7 + 4)
    // % 7 = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

DateTime DateTime::date() const {
    return fromUnixMicroseconds(floorDiv(micros_, kDay) * kDay, kind_);
}

// Stays within 0 and just under 24 hours even before 1970, which the hour, minute, second and
// millisecond getters rely on.
TimeSpan DateTime::timeOfDay() const {
    return TimeSpan::fromMicroseconds(micros_ - floorDiv(micros_, kDay) * kDay);
}

DateTime DateTime::toUtc() const {
    if (kind_ == Kind::Utc) {
        return *this;
    }
    std::tm tm{};
    tm.tm_year = year() - 1900;
    tm.tm_mon = month() - 1;
    tm.tm_mday = day();
    tm.tm_hour = hour();
    tm.tm_min = minute();
    tm.tm_sec = second();
    tm.tm_isdst = -1; // let the zone rules decide
    const std::time_t t = std::mktime(&tm);
    // std::tm holds no fraction of a second, so it is carried around the conversion and added
    // back.
    const std::int64_t frac = micros_ - floorDiv(micros_, TimeSpan::kPerSecond) * TimeSpan::kPerSecond;
    return fromUnixMicroseconds(static_cast<std::int64_t>(t) * TimeSpan::kPerSecond + frac, Kind::Utc);
}

DateTime DateTime::toLocal() const {
    if (kind_ == Kind::Local) {
        return *this;
    }
    const auto t = static_cast<std::time_t>(secondsSinceEpoch());
    std::tm tm{};
    localtime_r(&t, &tm);
    const std::int64_t frac = micros_ - floorDiv(micros_, TimeSpan::kPerSecond) * TimeSpan::kPerSecond;
    // A tm may hold second 60 for a leap second, which fromParts refuses; the clamp keeps the
    // result non-empty for the dereference below.
    auto local = fromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                           tm.tm_sec > 59 ? 59 : tm.tm_sec, Kind::Local);
    return *local + TimeSpan::fromMicroseconds(frac);
}

} // namespace plat
