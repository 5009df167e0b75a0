/*
 * Starts the whole game in an offscreen window and drives it one fixed frame at a time, so that a
 * caller can time chosen moments. The constructor builds the engine, its SDL backend and a data
 * folder; after that the game moves only when a frame is stepped. Waits go through runUntil, which
 * keeps the time and texture counts of its last frame, and must turns a wait that ran out into an
 * exception. bootToMap comes before openLocation, which needs an open map.
 */
#pragma once

#include "app/GameBoot.h"
#include "app/GameInitialization.h"
#include "BuildPaths.h"
#include "core/assets/AddressablePrefabsManager.h"
#include "core/assets/LoadingScreen.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/run/Findable.h"
#include "core/run/Location.h"
#include "interaction/layout/LocationLayout.h"
#include "platform/backend/PlatformServices.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/input/PointerInput.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "playroom/tetris/TetrisGame.h"
#include "playroom/tetris/TetrisLogic.h"
#include "playroom/tetris/TetrisScene.h"
#include "playroom/tetris/TetrisTestHost.h"
#include "services/UserConsentManager.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"
#include "ui/menus/PackageCarouselView.h"
#include "ui/menus/PackageMenu.h"
#include "ui/narrative/CharacterNarrativeController.h"
#include "ui/tutorial/TutorialManager.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

// The game as `game` runs it, in a window of SDL's software renderer under the offscreen driver,
// stepped at a fixed frame time: booted to the part 1 map, from which a location is opened through
// the loading screen as the map opens it.
class GameWindow {
public:
    // Game time moves by this much per step however long the frame really took, so limits counted
    // in frames are spans of game time: 1800 frames are 30 seconds.
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit GameWindow(glm::ivec2 size) {
        // The last argument, 0, keeps a value already in the environment, so a caller can choose
        // another driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::random_device rd;
        data_ = std::filesystem::temp_directory_path() / ("game-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(data_);
        plat::EngineConfig cfg;
        cfg.dataDir = data_;
        cfg.assetsDir = GAME_ASSETS_DIR;
        cfg.randomSeed = 1234;
        engine_ = std::make_unique<plat::Engine>(cfg);
        plat::SdlBackendOptions o;
        o.windowSize = size;
        o.softwareRenderer = true;
        o.resizable = false;
        auto backend = std::make_unique<plat::SdlBackend>(o);
        // Taken before the move below, which leaves backend empty. The engine side owns the object
        // from then on, so this pointer is good only while engine_ lives.
        sdl_ = backend.get();
        engine_->addSystem<plat::RenderSystem>(std::move(backend));
        plat::PlatformServicesOptions services;
        services.offline = true;
        services.audioDevice = false;
        plat::installPlatformServices(*engine_, services);
        auto& prefs = engine_->system<plat::Prefs>();
        // These flags are written before bootToMap starts the game, so they are in place when it
        // begins.
        prefs.setInt(game::UserConsentManager::kConsentKey, 1);
        prefs.setInt(game::TutorialManager::IS_TUT_SHOWN_KEY, 1);
        prefs.setInt(game::GameInitialization::IS_CUT_SCENE_SHOW, 1);
    }
    ~GameWindow() {
        // The engine goes first, so that it is no longer using the folder when that is removed.
        // With the error_code overload, a file that cannot be deleted does not throw out of the
        // destructor.
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    plat::Engine& engine() { return *engine_; }
    plat::SdlBackend& sdl() { return *sdl_; }
    plat::RenderSystem& renderSystem() { return engine_->system<plat::RenderSystem>(); }

    void step() { engine_->step(kFrameTime); }
    // The whole frame, timed (seconds).
    double timedStep() {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    void run(float seconds) {
        // The quotient is cut to a whole number, so part of a frame is dropped: 0.04 seconds is
        // 2.4 frames and steps 2.
        for (int i = 0; i < static_cast<int>(seconds / kFrameTime); ++i) {
            step();
        }
    }
    // Steps until done holds; the time of the last frame stepped is kept in lastStep.
    bool runUntil(const std::function<bool()>& done, int maxFrames) {
        // done is asked before each step and once more after the last, up to maxFrames + 1 times.
        // If it holds at once, no frame is stepped and lastStep keeps its earlier value;
        // otherwise, on success, lastStep belongs to the frame that made it hold.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            madeBeforeLastStep = sdl_->texturesMade();
            lastStep = timedStep();
        }
        return done();
    }
    double lastStep = 0.0;
    plat::SdlBackend::TexturesMade madeBeforeLastStep;
    // Textures of each kind the last frame stepped by runUntil made.
    plat::SdlBackend::TexturesMade madeInLastStep() const {
        // The backend's counts are running totals: 120 created before the step and 123 now gives
        // 3. Ask straight after runUntil, since frames stepped by other calls in between would be
        // counted too.
        const auto now = sdl_->texturesMade();
        return {now.created - madeBeforeLastStep.created, now.labels - madeBeforeLastStep.labels,
                now.tinted - madeBeforeLastStep.tinted, now.boxes - madeBeforeLastStep.boxes};
    }

    // Boots to the part 1 map, taking clicks.
    void bootToMap() {
        game::bootGame(*engine_);
        game::PackageCell* part1 = nullptr;
        must(runUntil(
                 [&] {
                     auto* packs = engine_->findObjectOfType<game::PackageMenu>();
                     // While a loading screen is found part1 stays null, even if the chooser
                     // already exists, so the click below waits for it to go.
                     part1 = packs && !engine_->findObject("LoadingScreen") ? cell(*packs) : nullptr;
                     return part1 != nullptr;
                 },
                 1800),
             "the part chooser never showed");
        click(plat::RectTransform::of(part1->gameObject()).screenRect().center());
        must(runUntil([&] { return openMap() && openMap()->isInteractionEnabled; }, 1800),
             "the map never took clicks");
    }

    // Colour Tetris in a room of its own, started by a host as a location's host starts it (the
    // play room does not hold it).
    void openColourTetris() {
        engine_->scenes().registerScene("TetrisBenchRoom", [](plat::Engine& engine) {
            auto& camGo = engine.createObject("Main Camera");
            camGo.transform().setPosition({0.0f, 0.0f, -10.0f});
            camGo.addComponent<plat::Camera>().setMain(true);
            auto& canvas = engine.createObject("Canvas");
            canvas.addComponent<plat::Canvas>();
            game::TetrisGame& tetris = game::buildTetrisGame(
                engine, game::LocationLayout::fromFile(game::tetrisLayoutPath()), canvas);
            engine.createObject("TetrisHost").addComponent<test::TetrisTestHost>().tetrisGame = &tetris;
        });
        engine_->scenes().loadScene("TetrisBenchRoom");
        must(runUntil(
                 [&] {
                     // Started means that the logic has a current shape. Each pointer is tested
                     // before the next is followed, as the wait also covers frames where one is
                     // still null.
                     auto* tetris = engine_->findObjectOfType<game::TetrisGame>();
                     return tetris && tetris->tetrisLogic() && tetris->tetrisLogic()->CurrentShape();
                 },
                 900),
             "colour Tetris never started");
    }

    // Loads the location as the map does, through the loading screen; steps until the loading
    // screen has handed it over.
    game::Location& openLocation(const std::string& key) {
        openMap()->enableInteraction(false);
        game::Location* loaded = nullptr;
        game::AddressablePrefabsManager::shared()->LoadPrefabWithLoadingScreen<game::Location>(
            key, [&loaded](game::Location* location, std::exception_ptr error) {
                // On an error loaded stays null, so a failed load ends as the wait below running
                // out.
                if (location && !error) {
                    loaded = location;
                    game::GameManager::shared()->StartGame(game::MapType::MapDefault, location);
                }
            });
        must(runUntil([&] { return loaded != nullptr; }, 1800), "the location " + key + " never loaded");
        // It runs its first frames under the loading screen: it appears in the frame that goes.
        game::LoadingScreen* screen = game::GameManager::shared()->loadingScreen.get();
        // With no loading screen the wait ends at once. If the screen is still up, the last frame
        // stepped is the one that hid it, so lastStep and madeInLastStep then describe the frame
        // in which the location appears.
        must(runUntil([&] { return !screen || !screen->gameObject().activeSelf(); }, 600),
             "the location " + key + " never appeared");
        return *loaded;
    }

    // Closes any open speech line.
    void closeSpeech() {
        if (auto* speech = game::CharacterNarrativeController::Instance(); speech && speech->isOpened()) {
            speech->closeCurrent();
        }
    }

    // The first findable not found yet whose object shows, or null.
    static game::Findable* findableLeft(game::Location& location) {
        for (const auto& f : location.findables) {
            if (f && !f->isFound() && f->gameObject().activeInHierarchy()) {
                return f.get();
            }
        }
        return nullptr;
    }

    // Throwing ends the run at the wait that failed, instead of letting later code time a game in
    // the wrong state.
    static void must(bool ok, const std::string& what) {
        if (!ok) {
            throw std::runtime_error(what);
        }
    }

private:
    // Null while the game manager, the map menu or the opened map is missing, which is normal
    // while bootToMap polls it.
    game::Map* openMap() {
        game::GameManager* gm = game::GameManager::shared();
        game::MapMenu* menu = gm ? gm->mapMenu.get() : nullptr;
        return menu ? menu->currentOpenedMap.get() : nullptr;
    }
    static game::PackageCell* cell(game::PackageMenu& chooser) {
        game::PackageCarouselView* carousel = chooser.carouselView.get();
        if (!carousel) {
            return nullptr;
        }
        for (const auto& c : carousel->pool()) {
            auto* pack = dynamic_cast<game::PackageCell*>(c.get());
            // The cell is chosen by Index, not by its place in the pool, and must be visible
            // because the caller clicks at its centre on screen.
            if (pack && pack->IsVisible() && pack->Index == 0) {
                return pack;
            }
        }
        return nullptr;
    }
    void click(glm::vec2 at) {
        auto& input = engine_->system<plat::PointerInput>();
        // Press and release go into separate frames, so the game steps once with the pointer down.
        // These two frames are not recorded in lastStep.
        input.pointerPressed(at);
        step();
        input.pointerReleased(at);
        step();
    }

    std::filesystem::path data_;
    std::unique_ptr<plat::Engine> engine_;
    plat::SdlBackend* sdl_ = nullptr;
};
