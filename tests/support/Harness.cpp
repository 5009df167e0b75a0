/*
 * Runs the engine frame by frame without a window, on a throwaway data folder. Harness owns the
 * folder and the engine, and its run methods differ only in what ends the stepping: a frame count,
 * the game clock or a predicate. GameHarness adds the renderer and the platform services on top,
 * and draws a frame only when asked.
 */
#include "support/Harness.h"

#include "BuildPaths.h"

#include <cmath>
#include <random>
#include <stdexcept>

namespace test {

// create_directory returns false for a folder that already exists, so a name clash just draws
// another number, up to 100 times.
TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto p = base / ("game-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(p)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

// The error_code overload reports failure without throwing, which a destructor must not do.
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

Harness::Harness(std::uint64_t seed, const std::filesystem::path& assetsDir) {
    plat::EngineConfig cfg;
    cfg.dataDir = data_.path();
    cfg.assetsDir = assetsDir.empty() ? std::filesystem::path(GAME_ASSETS_DIR) : assetsDir;
    cfg.randomSeed = seed;
    engine_ = std::make_unique<plat::Engine>(cfg);
}

// Members are destroyed in reverse order, so the engine goes before the data folder it was given.
Harness::~Harness() = default;

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->step(kFrameTime);
    }
}

void Harness::runFor(float seconds) {
    // The small allowance keeps rounding in the clock from costing an extra frame. At normal speed
    // 0.5 s takes 30 frames.
    const double end = engine_->time().time() + seconds - 1e-9;
    // The clock is scaled and may stand still; the guard then ends the loop after a million
    // frames.
    int guard = 0;
    while (engine_->time().time() < end && guard++ < 1000000) {
        step();
    }
}

bool Harness::runUntil(const std::function<bool()>& predicate, int maxFrames) {
    return stepUntil(predicate, maxFrames, kFrameTime);
}

bool Harness::fastForwardUntil(const std::function<bool()>& predicate, float maxSeconds) {
    const float frame = longFrames_ ? kLongFrameTime : kFrameTime;
    // The limit becomes whole frames, rounded up: 0.02 s in ordinary frames is 1.2, so 2 are
    // stepped.
    return stepUntil(predicate, static_cast<int>(std::ceil(maxSeconds / frame)), frame);
}

// The predicate is asked before each step and once after the last, so one that already holds costs
// no frame, and a limit of 2 frames asks up to three times.
bool Harness::stepUntil(const std::function<bool()>& predicate, int maxFrames, float frameTime) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) {
            return true;
        }
        engine_->step(frameTime);
    }
    return predicate();
}

} // namespace test

#include "platform/backend/null/NullBackend.h"
#include "platform/backend/PlatformServices.h"
#include "platform/locale/Localization.h"
#include "platform/render/RenderSystem.h"

namespace test {

GameHarness::GameHarness(std::uint64_t seed) : GameHarness(seed, std::make_unique<plat::NullBackend>()) {}

GameHarness::GameHarness(std::uint64_t seed, std::unique_ptr<plat::RenderBackend> renderer)
    : GameHarness(seed, {}, std::move(renderer)) {}

GameHarness::GameHarness(std::uint64_t seed, const std::filesystem::path& assetsDir)
    : GameHarness(seed, assetsDir, std::make_unique<plat::NullBackend>()) {}

GameHarness::GameHarness(std::uint64_t seed, const std::filesystem::path& assetsDir,
                         std::unique_ptr<plat::RenderBackend> renderer)
    : Harness(seed, assetsDir) {
    // As the game: the renderer first, so frames are drawn (and, headless, recorded).
    engine().addSystem<plat::RenderSystem>(std::move(renderer));
    plat::PlatformServicesOptions options;
    options.offline = true;
    options.audioDevice = false;
    plat::installPlatformServices(engine(), options);
    drawEveryFrame(false);
}

void GameHarness::drawEveryFrame(bool on) {
    engine().system<plat::RenderSystem>().setDrawsFrames(on);
}

plat::NullBackend& GameHarness::backend() {
    auto& rs = engine().system<plat::RenderSystem>();
    // Draws only if the current frame has not been drawn yet, so repeated calls within a frame
    // read the same records.
    if (rs.drawnFrame() != engine().time().frameCount()) {
        rs.render(engine());
    }
    return rs.backendAs<plat::NullBackend>();
}

// Unlike backend(), this does not draw a skipped frame, and the pointer cast gives null for
// another renderer.
plat::NullBackend* GameHarness::recorder() {
    return dynamic_cast<plat::NullBackend*>(&engine().system<plat::RenderSystem>().backend());
}

void GameHarness::initLocalization() {
    auto task = engine().system<plat::Localization>().initialize();
    runUntil([&task] { return task.isDone(); }, 10);
}

} // namespace test
