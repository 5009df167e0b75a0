#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

// Times our code and its references in the same iteration, one after the other, so both see the
// same machine state. The benchmark's own time is ours (register it with UseManualTime());
// counters give each side per item in nanoseconds and ours over each reference.
class SideBySide {
public:
    SideBySide(benchmark::State& state, double itemsPerRun) : state_(state), items_(itemsPerRun) {}

    template <class F>
    void ours(F&& run) {
        const double s = seconds(run);
        ours_ += s;
        state_.SetIterationTime(s);
    }

    template <class F>
    void reference(const std::string& name, F&& run) {
        const double s = seconds(run);
        for (auto& [n, total] : references_) {
            if (n == name) {
                total += s;
                return;
            }
        }
        references_.emplace_back(name, s);
    }

    void report() {
        const double runs = static_cast<double>(state_.iterations()) * items_;
        if (runs <= 0.0) {
            return;
        }
        state_.counters["ours_ns"] = ours_ / runs * 1e9;
        for (const auto& [name, total] : references_) {
            state_.counters[name + "_ns"] = total / runs * 1e9;
            state_.counters["ratio_" + name] = total > 0.0 ? ours_ / total : 0.0;
        }
    }

private:
    template <class F>
    static double seconds(F&& run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(end - start).count();
    }

    benchmark::State& state_;
    double items_;
    double ours_ = 0.0;
    std::vector<std::pair<std::string, double>> references_;
};
