#pragma once

#include "platform/scene/EngineSystem.h"
#include "platform/time/WallClock.h"

#include <memory>

namespace plat {

class TestWallClock;

// The engine's calendar clock: the system clock by default, replaceable (tests set a TestWallClock).
// engine.system<ClockService>().now()
class ClockService : public EngineSystem {
public:
    ClockService();
    explicit ClockService(std::unique_ptr<WallClock> clock);

    DateTime now() const { return clock_->now(); }
    DateTime utcNow() const { return clock_->utcNow(); }
    const WallClock& wallClock() const { return *clock_; }

    // A null clock is turned away (with a log line).
    void setWallClock(std::unique_ptr<WallClock> clock);
    // Installs a settable clock at the given UTC time and returns it.
    TestWallClock& useTestClock(DateTime utc = {}, TimeSpan localOffset = {});

private:
    std::unique_ptr<WallClock> clock_;
};

} // namespace plat
