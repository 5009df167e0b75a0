/*
 * Times single writes and reads of the preference store on a real folder. Each benchmark silences
 * the log's echo, makes its own folder and opens a store in it, so none finds another's values.
 */
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>

namespace {

// A folder for the store under the system's temporary folder, removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("prefs-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    // The error_code overload reports a failed removal instead of throwing, which in a destructor
    // would end the process.
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// One committed (synchronous=FULL) write: what every set in the game costs.
void BM_CommittedIntWrite(benchmark::State& state) {
    plat::Log::setEchoToStderr(false);
    // Declared before the store so that it is destroyed after it: the files are removed once the
    // store is gone.
    BenchFolder folder;
    plat::Prefs prefs(folder.path());
    int i = 0;
    for (auto _ : state) {
        prefs.setInt("location_state_PoliceRoom", ++i);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CommittedIntWrite)->Unit(benchmark::kMicrosecond);

void BM_CommittedStringWrite(benchmark::State& state) {
    plat::Log::setEchoToStderr(false);
    BenchFolder folder;
    plat::Prefs prefs(folder.path());
    // The value changes each time: SQLite skips a write that changes nothing.
    std::string last;
    int i = 0;
    for (auto _ : state) {
        // Kept outside the loop for the check below. The first iteration stores a level_count of
        // 1, the next 2.
        last = R"({"level_number":6,"level_name":"Forest","level_count":)" + std::to_string(++i) +
               R"(,"time":120,"result":"closed_game"})";
        prefs.setString("game_quit_key", last);
    }
    // The read-back covers the last write only; the log search looks for a failure in earlier
    // ones.
    if (prefs.getString("game_quit_key") != last || plat::Log::contains("could not store")) {
        state.SkipWithError("the record was not stored");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CommittedStringWrite)->Unit(benchmark::kMicrosecond);

void BM_Read(benchmark::State& state) {
    plat::Log::setEchoToStderr(false);
    BenchFolder folder;
    plat::Prefs prefs(folder.path());
    // Stored first, so the reads find 3 and not the default 0.
    prefs.setInt("hint_count_key", 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs.getInt("hint_count_key", 0));
    }
}
BENCHMARK(BM_Read)->Unit(benchmark::kMicrosecond);

} // namespace
