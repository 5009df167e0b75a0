/*
 * Adds up stretches of time read from a source of seconds. start marks the beginning of a stretch
 * and stop folds it into accumulated_, so alternating them keeps a running total until reset.
 */
#include "platform/time/Stopwatch.h"

#include "platform/scene/Engine.h"

#include <chrono>
#include <cmath>

namespace plat {

namespace {
// Picks the clock at each reading, not at construction. The two have different zero points, so
// both ends of a stretch must come from the same one.
double engineOrSteadySeconds() {
    if (Engine* e = Engine::currentOrNull()) {
        return e->time().unscaledTime();
    }
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Stopwatch::Stopwatch() : source_(engineOrSteadySeconds) {}

Stopwatch::Stopwatch(Source source) : source_(source ? std::move(source) : Source(engineOrSteadySeconds)) {}

Stopwatch Stopwatch::startNew() {
    Stopwatch s;
    s.start();
    return s;
}

void Stopwatch::start() {
    if (!running_) {
        startedAt_ = source_();
        running_ = true;
    }
}

void Stopwatch::stop() {
    if (running_) {
        accumulated_ += source_() - startedAt_;
        running_ = false;
    }
}

void Stopwatch::reset() {
    running_ = false;
    accumulated_ = 0.0;
}

void Stopwatch::restart() {
    // Must come first, since start does nothing while the watch is running.
    reset();
    start();
}

double Stopwatch::elapsedSeconds() const {
    // Adds the open stretch without closing it, so reading does not disturb the measurement.
    return running_ ? accumulated_ + (source_() - startedAt_) : accumulated_;
}

std::int64_t Stopwatch::elapsedMilliseconds() const {
    // A hair of slack so 0.05 s read from a float clock still gives 50.
    return static_cast<std::int64_t>(std::floor(elapsedSeconds() * 1000.0 + 1e-6));
}

} // namespace plat
