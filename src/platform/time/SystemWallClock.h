#pragma once

#include "platform/time/WallClock.h"

namespace plat {

// The operating system's clock and time zone.
class SystemWallClock : public WallClock {
public:
    DateTime now() const override;
    DateTime utcNow() const override;
};

} // namespace plat
