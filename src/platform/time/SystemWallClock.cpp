/*
 * Reads the system clock as UTC microseconds; local time is derived from that same reading by
 * DateTime::toLocal, which applies the time zone.
 */
#include "platform/time/SystemWallClock.h"

#include <chrono>

namespace plat {

DateTime SystemWallClock::utcNow() const {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return DateTime::fromUnixMicroseconds(us, DateTime::Kind::Utc);
}

DateTime SystemWallClock::now() const {
    return utcNow().toLocal();
}

} // namespace plat
