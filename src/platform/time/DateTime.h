#pragma once

#include "platform/time/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// A calendar date and time of day, either UTC or the device's local time. Its ticks are
// microseconds since 1970-01-01 00:00:00 read on its own clock: a local value counts from the
// local midnight of that day, so "local now minus 1970-01-01" is its tick count. Arithmetic and
// comparison work on the ticks alone; convert first (toUtc / toLocal) to mix kinds.
class DateTime {
public:
    enum class Kind { Utc, Local };

    constexpr DateTime() = default; // 1970-01-01 00:00:00 UTC

    static DateTime fromUnixMicroseconds(std::int64_t us, Kind kind = Kind::Utc);
    static DateTime fromUnixSeconds(std::int64_t seconds, Kind kind = Kind::Utc);
    // Out-of-range parts (month 13, 30 February...) give nothing.
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, Kind kind = Kind::Local);
    // "YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS[.fraction]]" (a space may stand for the T). With "Z" or an
    // offset ("+02:00", "-0530") the value is UTC; without one it is local.
    static std::optional<DateTime> parseIso8601(std::string_view text);

    // "2024-01-05T23:59:50" for local values, with a trailing "Z" for UTC ones; milliseconds (or
    // microseconds) follow the seconds only when there are any.
    std::string toIso8601() const;

    Kind kind() const { return kind_; }
    std::int64_t ticksMicroseconds() const { return micros_; }
    // Whole seconds since the epoch, the fraction cut off (floor).
    std::int64_t secondsSinceEpoch() const;

    int year() const;
    int month() const; // 1..12
    int day() const;   // 1..31
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    int dayOfWeek() const; // 0 = Sunday
    DateTime date() const; // midnight of the same day, same kind
    TimeSpan timeOfDay() const;

    DateTime toUtc() const;   // local values through the system's time zone
    DateTime toLocal() const; // likewise

    DateTime operator+(TimeSpan span) const {
        return fromUnixMicroseconds(micros_ + span.totalMicroseconds(), kind_);
    }
    DateTime operator-(TimeSpan span) const {
        return fromUnixMicroseconds(micros_ - span.totalMicroseconds(), kind_);
    }
    TimeSpan operator-(const DateTime& other) const {
        return TimeSpan::fromMicroseconds(micros_ - other.micros_);
    }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    bool operator==(const DateTime& o) const { return micros_ == o.micros_; }
    std::strong_ordering operator<=>(const DateTime& o) const { return micros_ <=> o.micros_; }

private:
    std::int64_t micros_ = 0;
    Kind kind_ = Kind::Utc;
};

} // namespace plat
