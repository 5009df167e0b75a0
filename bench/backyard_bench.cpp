// The backyard: building it from its builder and layout file, and one frame of it running with
// its skeletons playing, the squirrel's laughing routine waiting and the mailbox's letter tweens.
#include "core/Location.h"
#include "interaction/ItemInter.h"
#include "locations/kit/LocationLayout.h"
#include "locations/part1/backyard/BackyardScene.h"
#include "platform/backend/PlatformServices.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

plat::GameObject& build(plat::Engine& engine) {
    // The batch lasts until the function returns, so closing it is part of the time measured by
    // BM_BuildBackyard.
    plat::Engine::Batch batch(engine);
    return game::buildBackyard(engine);
}

void BM_BuildBackyard(benchmark::State& state) {
    plat::EngineConfig cfg;
    plat::Engine engine(cfg);
    for (auto _ : state) {
        plat::GameObject& root = build(engine);
        benchmark::DoNotOptimize(&root);
        state.PauseTiming();
        // Torn down with the clock stopped, so only building counts and each iteration starts
        // without the previous backyard.
        engine.destroyNow(root);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildBackyard)->Unit(benchmark::kMillisecond);

void BM_BuildBackyardFromParsedLayout(benchmark::State& state) {
    plat::EngineConfig cfg;
    plat::Engine engine(cfg);
    // Read once before the loop, so no iteration pays for parsing the file.
    const auto layout = game::LocationLayout::fromFile(game::backyardLayoutPath());
    for (auto _ : state) {
        plat::GameObject* root = nullptr;
        {
            // The inner block closes the batch while the clock still runs, and before destroyNow,
            // which therefore works outside any batch opened here.
            plat::Engine::Batch batch(engine);
            root = &game::buildBackyard(engine, layout);
        }
        state.PauseTiming();
        engine.destroyNow(*root);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildBackyardFromParsedLayout)->Unit(benchmark::kMillisecond);

// Gives the first item whose object has exactly this name, or null when there is none.
game::ItemInter* itemNamed(plat::GameObject& root, const std::string& name) {
    for (auto* item : root.getComponentsInChildren<game::ItemInter>(true)) {
        if (item->gameObject().name() == name) {
            return item;
        }
    }
    return nullptr;
}

void BM_BackyardFrame(benchmark::State& state) {
    plat::EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "backyard_bench";
    std::filesystem::create_directories(cfg.dataDir);
    plat::Engine engine(cfg);
    plat::PlatformServicesOptions services;
    services.offline = true;
    services.audioDevice = false;
    plat::installPlatformServices(engine, services);
    plat::GameObject& root = build(engine);
    // The location is activated and initialised before its items are finished, so their follow-up
    // actions start in a running scene.
    root.setActive(true);
    root.getComponent<game::Location>()->Init(nullptr, nullptr, nullptr);
    itemNamed(root, "Branch")->actionFinished(); // the squirrel laughs from now on
    itemNamed(root, "MailBox")->actionFinished();
    // One frame goes untimed, which keeps first-frame work out of the measurement.
    engine.step(1.0f / 60.0f);
    for (auto _ : state) {
        // The scene is not reset between iterations: 600 of them play through 10 seconds of game
        // time.
        engine.step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_BackyardFrame)->Unit(benchmark::kMicrosecond);

} // namespace
