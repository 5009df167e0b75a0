/*
 * Runs the start-up as a coroutine that moves on one finished step at a time: consent, then the
 * texts, then a short pause, then the intro or the main scene. A saved preference decides between
 * the two, and a failed intro falls back to the main scene. Separate entry points reload the start
 * scene or load the main scene with its progress on the loading screen. The steps share the
 * loading screen linked by the scene builder, and screen() throws if that link is empty.
 */
#include "app/GameInitialization.h"

#include "core/assets/LoadingScreen.h"
#include "core/assets/SceneLoaderFromAddressables.h"
#include "core/progress/PlayerPrefs.h"
#include "core/util/ExceptionMessage.h"
#include "platform/locale/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "services/UserConsentManager.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace game {

namespace {
constexpr float kLocalizationTarget = 0.4f;
constexpr float kReadyTarget = 0.95f;
constexpr float kIntroShownTarget = 0.75f;
constexpr float kBeforeSceneSeconds = 0.65f;
constexpr float kMainSceneDone = 0.996f;
constexpr float kMainScenePollSeconds = 0.06f;
} // namespace

void GameInitialization::onStarted() {
    startRoutine(StartUpSequence());
}

// Unscaled time, so the logged durations do not change with the game's time scale.
double GameInitialization::now() const {
    return engine().time().unscaledTime();
}

std::string GameInitialization::twoDecimals(double seconds) {
    // 1.239 becomes 123.9, is cut to 123 and prints as 1.23. No zeros are added, so 1.5 stays 1.5.
    return fmt::format("{}", std::trunc(seconds * 100.0) / 100.0);
}

LoadingScreen& GameInitialization::screen() const {
    LoadingScreen* s = loadingScreen.get();
    if (!s) {
        throw std::logic_error("GameInitialization has no loading screen");
    }
    return *s;
}

plat::Routine GameInitialization::StartUpSequence() {
    double stepStart = now();
    // The consent answer may come after this component is gone; the handle then gives null and the
    // answer is dropped.
    plat::Handle<GameInitialization> self(this);
    UserConsentManager::Instance().HandleGdpr([self] {
        if (GameInitialization* g = self.get()) {
            g->isATTCompleted = true;
        }
    });
    // The routine waits until the callback sets the flag. If the answer came at once, the flag is
    // already true here.
    plat::Condition consent([this] { return isATTCompleted; });
    co_await consent;
    plat::Log::line("START__ time for HandleGdpr: " + twoDecimals(now() - stepStart));

    stepStart = now();
    screen().Show();
    screen().SetLoadingProgress(kLocalizationTarget);
    plat::Task<void> localization = engine().system<plat::Localization>().initialize();
    co_await localization;
    plat::Log::line("START__ time Localization init: " + twoDecimals(now() - stepStart));

    // The intro is offered once, on the first start that gets this far, even if it is then cut short.
    const bool introShown = PlayerPrefs::GetInt(IS_CUT_SCENE_SHOW, 0) == 1;
    // Written after the read above; the other way round, every start would look as if the intro
    // had been shown.
    PlayerPrefs::SetInt(IS_CUT_SCENE_SHOW, 1);

    screen().SetLoadingProgress(kReadyTarget);
    co_await plat::WaitForSecondsRealtime{kBeforeSceneSeconds};

    if (introShown) {
        screen().SetLoadingProgress(kIntroShownTarget);
        engine().scenes().loadScene(kMainScene);
        co_return;
    }
    plat::Task<void> intro = screen().Load(std::make_shared<SceneLoaderFromAddressables>(kCutScene), true);
    co_await intro;
    if (intro.isFaulted()) {
        // The screen is down already; the flag is written, so the main scene is the way on.
        plat::Log::line("START__ intro scene failed to load: " + exceptionMessage(intro.error()),
                        plat::Log::Level::Error);
        engine().scenes().loadScene(kMainScene);
    }
}

void GameInitialization::Retry() {
    engine().scenes().loadScene(kStartScene);
}

void GameInitialization::LoadMainScene() {
    startRoutine(LoadMainSceneRoutine());
}

plat::Routine GameInitialization::LoadMainSceneRoutine() {
    std::shared_ptr<plat::SceneLoad> load = engine().scenes().loadSceneAsync(kMainScene);
    screen().Show();
    while (load->progress() < kMainSceneDone) {
        // Checked on each pass, because a failed load may never reach the progress that ends the
        // loop.
        if (load->failed()) {
            // Polling a load that never moves would keep the screen up for ever.
            plat::Log::line("START__ main scene failed to load", plat::Log::Level::Error);
            screen().Hide();
            co_return;
        }
        screen().SetLoadingProgress(load->progress());
        co_await plat::WaitForSecondsRealtime{kMainScenePollSeconds};
    }
}

} // namespace game
