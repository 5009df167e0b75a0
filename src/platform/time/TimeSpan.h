#pragma once

#include <compare>
#include <cstdint>

namespace plat {

// A signed length of time with microsecond resolution. The parts (days, hours, minutes, seconds)
// are cut toward zero and carry the span's sign, so -90 s reads as -1 minute -30 seconds.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : micros_(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 * kPerSecond +
                  static_cast<std::int64_t>(seconds) * kPerSecond) {}

    static constexpr TimeSpan fromMicroseconds(std::int64_t us) {
        TimeSpan t;
        t.micros_ = us;
        return t;
    }
    // NaN and infinities give a zero span (with a log line).
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMilliseconds(double ms) { return fromSeconds(ms / 1000.0); }
    static TimeSpan fromMinutes(double minutes) { return fromSeconds(minutes * 60.0); }
    static TimeSpan fromHours(double hours) { return fromSeconds(hours * 3600.0); }
    static TimeSpan fromDays(double days) { return fromSeconds(days * 86400.0); }

    constexpr int days() const { return static_cast<int>(micros_ / kPerDay); }
    constexpr int hours() const { return static_cast<int>(micros_ / kPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(micros_ / kPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(micros_ / kPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(micros_ / 1000 % 1000); }

    constexpr std::int64_t totalMicroseconds() const { return micros_; }
    constexpr double totalMilliseconds() const { return static_cast<double>(micros_) / 1000.0; }
    constexpr double totalSeconds() const { return static_cast<double>(micros_) / kPerSecond; }
    constexpr double totalMinutes() const { return static_cast<double>(micros_) / kPerMinute; }
    constexpr double totalHours() const { return static_cast<double>(micros_) / kPerHour; }
    constexpr double totalDays() const { return static_cast<double>(micros_) / kPerDay; }
    // Whole seconds, cut toward zero.
    constexpr std::int64_t wholeSeconds() const { return micros_ / kPerSecond; }

    constexpr TimeSpan duration() const { return fromMicroseconds(micros_ < 0 ? -micros_ : micros_); }
    constexpr TimeSpan operator-() const { return fromMicroseconds(-micros_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return fromMicroseconds(micros_ + o.micros_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return fromMicroseconds(micros_ - o.micros_); }
    constexpr TimeSpan& operator+=(TimeSpan o) {
        micros_ += o.micros_;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan o) {
        micros_ -= o.micros_;
        return *this;
    }
    // Scaling by NaN or an infinity leaves the span unchanged (with a log line).
    TimeSpan operator*(double factor) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;

    static constexpr std::int64_t kPerSecond = 1'000'000;
    static constexpr std::int64_t kPerMinute = 60 * kPerSecond;
    static constexpr std::int64_t kPerHour = 60 * kPerMinute;
    static constexpr std::int64_t kPerDay = 24 * kPerHour;

private:
    std::int64_t micros_ = 0;
};

} // namespace plat
