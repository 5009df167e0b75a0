// Every location of the catalogue: building it from its builder and layout file, and one frame of
// it running from its start (skeletons playing, tweens and routines of its props under way).
#include "core/run/Location.h"
#include "locations/LocationCatalogue.h"
#include "platform/backend/PlatformServices.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

// entry is used when the benchmark runs, long after registration, so it must point to a catalogue
// entry that stays in place.
void BM_BuildLocation(benchmark::State& state, const game::LocationEntry* entry) {
    plat::EngineConfig cfg;
    plat::Engine engine(cfg);
    for (auto _ : state) {
        plat::GameObject* root = nullptr;
        {
            // The block ends the batch inside the timed part and before the root is destroyed.
            plat::Engine::Batch batch(engine);
            root = &entry->build(engine);
        }
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        engine.destroyNow(*root);
        state.ResumeTiming();
    }
}

void BM_LocationFrame(benchmark::State& state, const game::LocationEntry* entry) {
    plat::EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "catalogue_bench";
    std::filesystem::create_directories(cfg.dataDir);
    plat::Engine engine(cfg);
    plat::PlatformServicesOptions services;
    services.offline = true;
    services.audioDevice = false;
    plat::installPlatformServices(engine, services);
    plat::GameObject* root = nullptr;
    {
        plat::Engine::Batch batch(engine);
        root = &entry->build(engine);
    }
    root->setActive(true);
    root->getComponent<game::Location>()->Init(nullptr, nullptr, nullptr);
    // The first frame after Init is stepped untimed; the loop then carries on from there, each
    // iteration being the next frame of the same scene.
    engine.step(1.0f / 60.0f);
    for (auto _ : state) {
        engine.step(1.0f / 60.0f);
    }
}

// The value itself is not needed: initialising it runs the lambda before main, so the benchmarks
// are registered by the time the library looks for them. A location added to the catalogue gets
// both benchmarks with no change here.
const bool registered = [] {
    for (const auto& entry : game::locationCatalogue()) {
        const std::string name(game::toString(entry.name));
        // The prefix lets a benchmark filter pick one kind, such as BM_Build/ for all the builds.
        benchmark::RegisterBenchmark(("BM_Build/" + name).c_str(), BM_BuildLocation, &entry)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Frame/" + name).c_str(), BM_LocationFrame, &entry)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
