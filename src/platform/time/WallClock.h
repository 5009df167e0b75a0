#pragma once

#include "platform/time/DateTime.h"

namespace plat {

// The calendar clock. Game code asks it through ClockService so tests can set the date.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime now() const = 0;    // local date and time
    virtual DateTime utcNow() const = 0; // UTC
};

} // namespace plat
