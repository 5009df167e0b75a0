/*
 * Owns the wall clock that calendar time is read from. now() and utcNow() dereference it without a
 * check, so the code that sets it keeps it non-null.
 */
#include "platform/time/ClockService.h"

#include "platform/log/Log.h"
#include "platform/time/SystemWallClock.h"
#include "platform/time/TestWallClock.h"

namespace plat {

ClockService::ClockService() : clock_(std::make_unique<SystemWallClock>()) {}

// Delegating installs the system clock first, so a null argument still leaves a working one.
ClockService::ClockService(std::unique_ptr<WallClock> clock) : ClockService() {
    setWallClock(std::move(clock));
}

void ClockService::setWallClock(std::unique_ptr<WallClock> clock) {
    if (!clock) {
        Log::warn("TIME", "an empty wall clock was turned away");
        return;
    }
    clock_ = std::move(clock);
}

TestWallClock& ClockService::useTestClock(DateTime utc, TimeSpan localOffset) {
    auto clock = std::make_unique<TestWallClock>(utc, localOffset);
    // The service owns the clock, so this reference is good only until another clock is installed.
    TestWallClock& ref = *clock;
    clock_ = std::move(clock);
    return ref;
}

} // namespace plat
