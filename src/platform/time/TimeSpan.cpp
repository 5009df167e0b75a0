/*
 * Makes spans from floating-point amounts, rounded to the nearest microsecond and range-checked
 * before the cast, which is undefined for a value outside int64.
 */
#include "platform/time/TimeSpan.h"

#include "platform/log/Log.h"

#include <cmath>

namespace plat {

namespace {
// Beyond this a double of microseconds no longer fits an int64.
constexpr double kMaxMicros = 9.2e18;
} // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
    const double us = std::round(seconds * static_cast<double>(kPerSecond));
    // NaN compares false with any limit, so it needs the isfinite test.
    if (!std::isfinite(us) || std::fabs(us) > kMaxMicros) {
        Log::warn("TIME", "time span of {} seconds turned away", seconds);
        return {};
    }
    return fromMicroseconds(static_cast<std::int64_t>(us));
}

TimeSpan TimeSpan::operator*(double factor) const {
    // A double is exact up to 2^53 microseconds, about 285 years; longer spans can lose single
    // microseconds.
    const double us = std::round(static_cast<double>(micros_) * factor);
    if (!std::isfinite(us) || std::fabs(us) > kMaxMicros) {
        Log::warn("TIME", "time span scale {} turned away", factor);
        return *this;
    }
    return fromMicroseconds(static_cast<std::int64_t>(us));
}

} // namespace plat
