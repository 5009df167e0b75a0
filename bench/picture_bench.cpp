#include "platform/backend/null/NullBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

// 500 sprites in a 25 x 20 grid over the game area, under one parent: plain boxes, or pictures.
plat::GameObject& grid(plat::Engine& engine, bool pictures) {
    static const std::array<const char*, 10> kPictures = {"🥚", "🦴",    "🪿", "🐕", "🪑",
                                                          "📿", "🐿️", "👟",    "🌷", "✉️"};
    auto& parent = engine.createObject(pictures ? "pictures" : "boxes");
    for (int i = 0; i < 500; ++i) {
        auto& go = engine.createObject("item", &parent);
        go.transform().setPosition({-8.5f + static_cast<float>(i % 25) * 0.7f,
                                    -4.6f + static_cast<float>(i / 25) * 0.48f, static_cast<float>(i % 7)});
        plat::Sprite s = plat::Sprite::placeholder("item " + std::to_string(i), {66, 44});
        if (pictures) {
            s.picture = kPictures[static_cast<std::size_t>(i) % kPictures.size()];
        }
        go.addComponent<plat::SpriteRenderer>(s).setSortingOrder(i % 5);
    }
    return parent;
}

// The two scenes side by side in one engine, drawn in turn: the time of a frame of pictures over
// the time of a frame of boxes, with the pictures' textures made before timing starts.
void picturesAgainstBoxes(benchmark::State& state, std::unique_ptr<plat::RenderBackend> backend) {
    plat::EngineConfig cfg;
    cfg.randomSeed = 1;
    plat::Engine engine(cfg);
    auto& rs = engine.addSystem<plat::RenderSystem>(std::move(backend));
    auto& cam = engine.createObject("cam");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<plat::Camera>();
    plat::GameObject& boxes = grid(engine, false);
    plat::GameObject& pictures = grid(engine, true);
    auto show = [&](bool pics) {
        boxes.setActive(!pics);
        pictures.setActive(pics);
    };
    show(true);
    rs.render(engine); // fills the picture cache, as every frame after the first finds it
    using Clock = std::chrono::steady_clock;
    Clock::duration boxTime{};
    Clock::duration pictureTime{};
    for (auto _ : state) {
        show(false);
        auto t0 = Clock::now();
        rs.render(engine);
        boxTime += Clock::now() - t0;
        show(true);
        t0 = Clock::now();
        rs.render(engine);
        pictureTime += Clock::now() - t0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["box_ms"] = std::chrono::duration<double, std::milli>(boxTime).count() / n;
    state.counters["picture_ms"] = std::chrono::duration<double, std::milli>(pictureTime).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(pictureTime).count() /
                              std::max(1e-12, std::chrono::duration<double>(boxTime).count());
    state.counters["textures"] = static_cast<double>(rs.pictures().textureCount());
}

void BM_SdlPicturesAgainstBoxes(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    plat::SdlBackendOptions o;
    o.windowSize = {1280, 720};
    picturesAgainstBoxes(state, std::make_unique<plat::SdlBackend>(o));
}
BENCHMARK(BM_SdlPicturesAgainstBoxes)->Unit(benchmark::kMillisecond);

// Without pixels: what the cache look-ups and the fitting cost over building boxes.
void BM_NullPicturesAgainstBoxes(benchmark::State& state) {
    picturesAgainstBoxes(state, std::make_unique<plat::NullBackend>());
}
BENCHMARK(BM_NullPicturesAgainstBoxes)->Unit(benchmark::kMillisecond);

} // namespace

// ---- pictures plain, tinted and fading, side by side in one window of the software renderer:
// the same 500 pictures white and opaque, then tinted, then fading (a new alpha every frame).

namespace {

void BM_SdlTintedAndFadingPictures(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    plat::SdlBackendOptions o;
    o.windowSize = {1280, 720};
    o.softwareRenderer = true;
    plat::EngineConfig cfg;
    cfg.randomSeed = 1;
    plat::Engine engine(cfg);
    auto& rs = engine.addSystem<plat::RenderSystem>(std::make_unique<plat::SdlBackend>(o));
    auto& cam = engine.createObject("cam");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<plat::Camera>();
    plat::GameObject& pictures = grid(engine, true);
    const auto sprites = pictures.getComponentsInChildren<plat::SpriteRenderer>();
    auto paint = [&](plat::Color c) {
        for (plat::SpriteRenderer* s : sprites) {
            s->setColor(c);
        }
    };
    paint(plat::Color::white());
    rs.render(engine);
    using Clock = std::chrono::steady_clock;
    auto timed = [&] {
        const auto t0 = Clock::now();
        rs.render(engine);
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    double plain = 0.0, tinted = 0.0, fading = 0.0;
    int frame = 0;
    for (auto _ : state) {
        paint(plat::Color::white());
        plain += timed();
        paint({1.0f, 0.6f, 0.6f, 1.0f});
        tinted += timed();
        paint({1.0f, 1.0f, 1.0f, 0.3f + 0.6f * static_cast<float>(frame++ % 60) / 60.0f});
        fading += timed();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plain / n * 1e3;
    state.counters["tinted_ms"] = tinted / n * 1e3;
    state.counters["fading_ms"] = fading / n * 1e3;
    state.counters["tinted_ratio"] = tinted / plain;
    state.counters["fading_ratio"] = fading / plain;
}
BENCHMARK(BM_SdlTintedAndFadingPictures)->Unit(benchmark::kMillisecond);

} // namespace
