/*
 * Logs frame times from three places: the frame hook and two endless routines started together.
 * Each routine times one wait for the next frame with a fresh stopwatch and prints it beside the
 * engine's delta time, so the two can be compared. Only endOfFrame heeds isPaused; the other logs
 * go on.
 */
#include "devtools/testttt.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/time/Stopwatch.h"

#include <fmt/format.h>

namespace game {

void testttt::onStarted() {
    startRoutine(endOfFrame());
    startRoutine(nullWait());
}

void testttt::onFrame() {
    plat::Log::line("Update");
    plat::Log::line(fmt::format("Update, deltaT = {}", engine().time().deltaTime()));
}

plat::Routine testttt::endOfFrame() {
    for (;;) {
        // The pause is waited out before the stopwatch starts, so paused time does not enter the
        // reading.
        co_await plat::WaitWhile{[this] { return isPaused; }};
        plat::Stopwatch watch = plat::Stopwatch::startNew();
        co_await plat::NextFrame{};
        plat::Log::line(fmt::format("Time endOfFrame: {}", watch.elapsedMilliseconds()));
        plat::Log::line(fmt::format("Time endOfFrame:, deltaT = {}", engine().time().deltaTime()));
        plat::Log::line(SEPARATOR);
    }
}

plat::Routine testttt::nullWait() {
    for (;;) {
        plat::Stopwatch watch = plat::Stopwatch::startNew();
        co_await plat::NextFrame{};
        plat::Log::line(fmt::format("Time NULL: {}", watch.elapsedMilliseconds()));
        plat::Log::line(fmt::format("Time NULL:, deltaT = {}", engine().time().deltaTime()));
        plat::Log::line(SEPARATOR);
    }
}

} // namespace game
