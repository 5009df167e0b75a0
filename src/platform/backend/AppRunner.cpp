/*
 * Runs the application from its options to an exit code. The data folder is settled first, since
 * the engine's configuration needs it, then come the engine, the backend, the platform services,
 * the start-up and the tap route, in that order. The loop then takes window events, picks a frame
 * time, steps the engine and, once quit-after time is reached, judges the scripted run and quits.
 */
#include "platform/backend/AppRunner.h"

#include "platform/backend/null/NullBackend.h"
#include "platform/backend/PlatformServices.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/input/InputFeed.h"
#include "platform/log/Log.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace plat {

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// Without vsync a window would spin; about 60 frames a second is plenty for this game.
constexpr std::chrono::microseconds kMinFrame{16000};
} // namespace

bool AppOptions::parsePref(std::string_view text, std::pair<std::string, int>& pref) {
    // The last '=' splits the text, so a key may hold one itself: "a=b=3" gives key "a=b" and
    // value 3.
    const auto eq = text.rfind('=');
    if (eq == std::string_view::npos || eq == 0) {
        return false;
    }
    const std::string_view number = text.substr(eq + 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must use up the whole text and fit an int: "12x", "1.5" and "+3" all fail, and
    // pref is then left as it was.
    if (number.empty() || ec != std::errc{} || end != number.data() + number.size()) {
        return false;
    }
    pref = {std::string(text.substr(0, eq)), value};
    return true;
}

AppRunner::AppRunner(AppOptions options) : options_(std::move(options)) {}

int AppRunner::run(const StartUp& startUp) {
    EngineConfig cfg;
    if (!options_.dataDir.empty()) {
        // A folder the player chose is used or the run stops: saves never go elsewhere unasked.
        try {
            cfg.dataDir = DataFolder::resolve(options_.dataDir, options_.dataFolderName);
        } catch (const std::exception& e) {
            Log::error("APP", "the data folder given by --data-dir cannot be used: {}", e.what());
            return kBadDataFolder;
        }
    } else {
        try {
            cfg.dataDir = DataFolder::resolve(std::nullopt, options_.dataFolderName);
        } catch (const std::exception& e) {
            cfg.dataDir = DataFolder::privateFallback(options_.dataFolderName);
            if (cfg.dataDir.empty()) {
                Log::error("APP", "no data folder ({}) and no private one to fall back on; nothing is saved",
                           e.what());
            } else {
                Log::warn("APP", "no data folder ({}); saves go to {}", e.what(), cfg.dataDir.string());
            }
        }
    }
    cfg.assetsDir = options_.assetsDir;
    cfg.randomSeed = options_.randomSeed;

    if (!options_.screenshotFile.empty() && options_.quitAfterSeconds < 0.0) {
        Log::warn("APP", "a screenshot is taken at quit-after time; without one none is written");
    }

    Engine engine(cfg);
    // Stays null without a window, which is what decides headless below. Ownership goes to the
    // render system, and this plain pointer is kept for events and input.
    SdlBackend* sdl = nullptr;
    std::unique_ptr<RenderBackend> backend;
    if (!options_.headless) {
        try {
            SdlBackendOptions so;
            so.title = options_.title;
            so.windowSize = options_.windowSize;
            auto window = std::make_unique<SdlBackend>(so);
            sdl = window.get();
            backend = std::move(window);
        } catch (const std::exception& e) {
            Log::error("APP", "no window ({}); running headless", e.what());
        }
    }
    const bool headless = sdl == nullptr;
    const bool fixed = headless || options_.fixedFrameTime > 0.0f;
    // A fixed time asked for is used with or without a window, but no longer than the longest
    // frame: 0.5 becomes 0.1.
    const float fixedDt =
        options_.fixedFrameTime > 0.0f ? std::min(options_.fixedFrameTime, kLongestFrame) : kHeadlessFrame;
    if (!backend) {
        backend = std::make_unique<NullBackend>();
    }
    auto& render = engine.addSystem<RenderSystem>(std::move(backend));
    // After the renderer, so the sound device closes before the window does.
    PlatformServicesOptions services;
    services.audioDevice = !headless;
    installPlatformServices(engine, services);
    // Written after the services, which add Prefs, and before the start-up, so the game already
    // finds these values when it first reads them.
    for (const auto& [key, value] : options_.startPrefs) {
        engine.system<Prefs>().setInt(key, value);
    }

    startUp(engine);
    TapRoute* route = options_.taps.empty() ? nullptr : &engine.addSystem<TapRoute>(options_.taps);
    // Done after the start-up so that an input feed installed there can be found; a feed the
    // backend already has is kept.
    if (sdl && !sdl->inputFeed()) {
        sdl->setInputFeed(engine.findSystem<InputFeed>());
    }

    int exitCode = 0;
    auto last = std::chrono::steady_clock::now();
    while (!engine.quitRequested()) {
        if (sdl) {
            sdl->processEvents(engine);
            // Events can ask to quit, and then no further frame is stepped.
            if (engine.quitRequested()) {
                break;
            }
        }
        float dt = fixedDt;
        if (!fixed) {
            auto now = std::chrono::steady_clock::now();
            const auto spent = now - last;
            // A frame that took 6 ms sleeps for the other 10. The clock is read again afterwards
            // because a sleep can last longer than asked, and that time belongs to this frame.
            if (spent < kMinFrame) {
                std::this_thread::sleep_for(kMinFrame - spent);
                now = std::chrono::steady_clock::now();
            }
            // Time beyond the longest frame is dropped, not caught up: after a stall of 0.35 s the
            // game steps 0.1 s, and the next frame counts from now.
            dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        engine.step(dt);
        // The small tolerance keeps rounding in the summed frame times from costing an extra
        // frame.
        if (options_.quitAfterSeconds >= 0.0 &&
            engine.time().unscaledTime() >= options_.quitAfterSeconds - 1e-6) {
            const auto missing =
                std::find_if(options_.expectAtQuit.begin(), options_.expectAtQuit.end(),
                             [&engine](const std::string& name) { return !engine.findObject(name); });
            // An unfinished route is reported before a missing object, as it is often the cause.
            // The screenshot is tried only when both tests pass, and the run quits in every case.
            if (route && !route->finished()) {
                Log::error("APP", "the tap route did not finish: '{}' was never there to tap",
                           route->waitingFor());
                exitCode = kScriptNotDone;
            } else if (missing != options_.expectAtQuit.end()) {
                Log::error("APP", "the run did not reach its place: '{}' is not there at quit time",
                           *missing);
                exitCode = kScriptNotDone;
            } else if (!options_.screenshotFile.empty() && !render.saveScreenshot(options_.screenshotFile)) {
                exitCode = kScriptNotDone;
            }
            engine.quit();
        }
    }
    // A failed script outranks the code the game quit with.
    return exitCode != 0 ? exitCode : engine.exitCode();
}

} // namespace plat
