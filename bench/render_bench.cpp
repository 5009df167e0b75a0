#include "platform/backend/null/NullBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace {

// 500 labelled placeholder sprites over a 1280 x 720 game area, in a 25 x 20 grid.
void buildScene(plat::Engine& engine, bool rotated, bool labelled) {
    auto& cam = engine.createObject("cam");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<plat::Camera>();
    for (int i = 0; i < 500; ++i) {
        auto& go = engine.createObject("item");
        go.transform().setPosition({-8.5f + static_cast<float>(i % 25) * 0.7f,
                                    -4.6f + static_cast<float>(i / 25) * 0.48f, static_cast<float>(i % 7)});
        if (rotated) {
            go.transform().setEulerAngles({0, 0, static_cast<float>(i % 13) * 5.0f});
        }
        auto& sr = go.addComponent<plat::SpriteRenderer>(
            plat::Sprite::placeholder(labelled ? "Item " + std::to_string(i) : "", {66, 44}));
        sr.setSortingOrder(i % 5);
    }
}

void renderFrames(benchmark::State& state, std::unique_ptr<plat::RenderBackend> backend) {
    plat::EngineConfig cfg;
    cfg.randomSeed = 1;
    plat::Engine engine(cfg);
    auto& rs = engine.addSystem<plat::RenderSystem>(std::move(backend));
    buildScene(engine, state.range(0) != 0, state.range(1) != 0);
    rs.render(engine); // fills the label cache, as every frame after the first finds it
    for (auto _ : state) {
        rs.render(engine);
    }
    state.counters["labels"] = static_cast<double>(rs.backend().counters().texts) /
                               static_cast<double>(rs.backend().counters().frames);
    state.counters["batches"] = static_cast<double>(rs.backend().counters().triangleBatches) /
                                static_cast<double>(rs.backend().counters().frames);
}

void BM_SdlFrame500Sprites(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    plat::SdlBackendOptions o;
    o.windowSize = {1280, 720};
    renderFrames(state, std::make_unique<plat::SdlBackend>(o));
}
// Arguments: rotated sprites (most are turned by a few degrees), labels.
BENCHMARK(BM_SdlFrame500Sprites)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// The same frame without pixels: the cost of sorting and building geometry.
void BM_NullFrame500Sprites(benchmark::State& state) {
    renderFrames(state, std::make_unique<plat::NullBackend>());
}
BENCHMARK(BM_NullFrame500Sprites)->Args({1, 1})->Unit(benchmark::kMillisecond);

} // namespace
