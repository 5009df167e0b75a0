#pragma once

#include <cstdint>
#include <functional>

namespace plat {

// Measures elapsed real time. By default it reads the engine's unscaled clock, which advances once
// per frame (so a headless test gets exact figures); without an engine it reads the steady clock.
// Any other source of seconds can be given.
class Stopwatch {
public:
    using Source = std::function<double()>;

    Stopwatch();
    explicit Stopwatch(Source source);
    static Stopwatch startNew();

    void start(); // no effect while running
    void stop();  // keeps the elapsed time
    void reset(); // stops and clears
    void restart();

    bool isRunning() const { return running_; }
    double elapsedSeconds() const;
    std::int64_t elapsedMilliseconds() const; // whole milliseconds, fraction cut off

private:
    Source source_;
    double startedAt_ = 0.0;
    double accumulated_ = 0.0;
    bool running_ = false;
};

} // namespace plat
