/*
 * Runs the game's start scene frame by frame and checks which scenes follow and what the loading
 * bar does on the way. The fixture registers assets and scenes, boot loads the start scene and
 * answers the consent window, and runUntilScene steps until a named scene is active. Results are
 * read back from the log, the saved intro flag and the LoadingScreen. The log, the consent manager
 * and HeldConsent's fields outlive a single test, so they are reset around each fixture test.
 */
#include "app/GameDataAssets.h"
#include "app/GameInitialization.h"
#include "app/SceneBuilders.h"
#include "core/assets/EasyProgressBar.h"
#include "core/assets/LoadingScreen.h"
#include "core/progress/PlayerPrefs.h"
#include "platform/assets/AssetStore.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "services/UserConsentManager.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::GameInitialization;
using game::LoadingScreen;
using game::PlayerPrefs;

// Keeps the confirmation until the test gives it, as a player who has not yet accepted.
class HeldConsent : public game::UserConsentManager {
public:
    // Static because SetInstance takes ownership of the object: the tests can still reach the
    // callback and the count without a pointer to it.
    static inline std::function<void()> pending;
    static inline int asked = 0;
    void HandleGdpr(std::function<void()> onConfirmed) override {
        ++asked;
        pending = std::move(onConfirmed);
    }
};

class StartUpTest : public ::testing::Test {
protected:
    // Declared before e, which refers into it; members are built in this order.
    test::GameHarness h;
    plat::Engine& e = h.engine();

    void SetUp() override {
        // scenesLoaded reads the whole recent log, so lines from an earlier test would show up as
        // extra scenes.
        plat::Log::clearRecent();
        game::registerGameDataAssets(e);
        game::registerGameScenes(e);
    }
    void TearDown() override {
        // Runs before the harness is destroyed, so a held callback is dropped while the engine it
        // came from still exists.
        game::UserConsentManager::SetInstance(nullptr);
        HeldConsent::pending = nullptr;
        HeldConsent::asked = 0;
    }

    // A failed ASSERT in here only leaves boot; the calling test carries on. The wait for the
    // consent window is not checked, because with HeldConsent installed no window needs to appear,
    // and it then gives up after 3 frames.
    void boot() {
        e.scenes().loadScene(GameInitialization::kStartScene);
        h.step();
        ASSERT_EQ(e.scenes().activeScene().name(), GameInitialization::kStartScene);
        // A first start's consent window, answered as the player does.
        h.runUntil([&] { return test::acceptConsentWindow(h); }, 3);
    }
    std::string sceneName() { return e.scenes().activeScene().name(); }
    bool runUntilScene(const std::string& name, int frames = 60 * 40) { // the intro runs about 22 s
        return h.runUntil([&] { return sceneName() == name; }, frames);
    }
    // The argument true lets the search find inactive objects, which the tests need while the
    // screen is hidden.
    LoadingScreen* screen() { return e.findObjectOfType<LoadingScreen>(true); }
    static std::vector<std::string> scenesLoaded() {
        std::vector<std::string> out;
        for (const auto& line : plat::Log::recent()) {
            if (auto pos = line.find("SCENE loading '"); pos != std::string::npos) {
                // The marker is 15 characters long and the closing quote is one more. For "SCENE
                // loading 'CutScene'" at position 0 the length is 24 - 16 = 8, giving CutScene.
                // The quote has to be the last character of the line.
                out.push_back(line.substr(pos + 15, line.size() - pos - 16));
            }
        }
        return out;
    }
};

TEST_F(StartUpTest, FirstStartWritesTheFlagAndGoesThroughTheIntro) {
    EXPECT_FALSE(PlayerPrefs::HasKey(GameInitialization::IS_CUT_SCENE_SHOW));
    boot();
    ASSERT_TRUE(runUntilScene("MainScene"));
    EXPECT_EQ(PlayerPrefs::GetInt(GameInitialization::IS_CUT_SCENE_SHOW), 1);
    EXPECT_EQ(scenesLoaded(), (std::vector<std::string>{"StartScene", "CutScene", "MainScene"}));
    EXPECT_TRUE(plat::Log::contains("START__ time for HandleGdpr: "));
    EXPECT_TRUE(plat::Log::contains("START__ time Localization init: "));
}

TEST_F(StartUpTest, SecondStartGoesStraightToTheMainSceneWithTheBarKeptUp) {
    PlayerPrefs::SetInt(GameInitialization::IS_CUT_SCENE_SHOW, 1);
    boot();
    // Keep the start scene's screen past the switch to read where its bar was left.
    LoadingScreen* kept = screen();
    e.keepAcrossScenes(kept->transform().root()->gameObject());
    ASSERT_TRUE(runUntilScene("MainScene"));
    // Read through kept and not screen(), since the main scene has a loading screen of its own
    // that the search could return.
    const float lastFill = kept->fill();
    const float lastTarget = kept->targetProgress;
    EXPECT_EQ(scenesLoaded(), (std::vector<std::string>{"StartScene", "MainScene"}));
    EXPECT_FLOAT_EQ(lastTarget, 0.75f);
    EXPECT_GT(lastFill, 0.95f); // 0.75 below the bar leaves it where it is
    EXPECT_EQ(PlayerPrefs::GetInt(GameInitialization::IS_CUT_SCENE_SHOW), 1);
}

TEST_F(StartUpTest, ABrokenFlagValueCountsAsNotShown) {
    // 2 is neither unset nor the 1 that marks the intro as shown, so the intro runs and the flag
    // is rewritten as 1.
    PlayerPrefs::SetInt(GameInitialization::IS_CUT_SCENE_SHOW, 2);
    boot();
    ASSERT_TRUE(runUntilScene("MainScene"));
    EXPECT_EQ(scenesLoaded(), (std::vector<std::string>{"StartScene", "CutScene", "MainScene"}));
    EXPECT_EQ(PlayerPrefs::GetInt(GameInitialization::IS_CUT_SCENE_SHOW), 1);
}

TEST_F(StartUpTest, TheBarNeverMovesBackDuringStartUp) {
    boot();
    std::vector<float> fills;
    ASSERT_TRUE(h.runUntil([&] {
        // Samples only while the start scene's screen is up, so values of a hidden bar or of the
        // next scene's bar do not count as steps back.
        if (LoadingScreen* s = screen(); s && sceneName() == "StartScene" && s->gameObject().activeSelf()) {
            fills.push_back(s->fill());
        }
        return sceneName() == "CutScene" || sceneName() == "MainScene";
    }));
    ASSERT_TRUE(runUntilScene("MainScene")); // let every load finish
    ASSERT_GT(fills.size(), 10u);
    // The hosted load restarts the bar once at 0 (Show); apart from that it only rises.
    int restarts = 0;
    for (std::size_t i = 1; i < fills.size(); ++i) {
        // Equal neighbours are fine; only a real drop counts, and it must land on exactly 0. Fills
        // of 0.3, 0.6, 0, 0.4 would make one restart, at the third value.
        if (fills[i] < fills[i - 1]) {
            EXPECT_EQ(fills[i], 0.0f);
            ++restarts;
        }
    }
    EXPECT_EQ(restarts, 1);
}

TEST_F(StartUpTest, ConsentNeverConfirmedLoadsNothingAndShowsNoScreen) {
    // Installed before boot, so the start sequence asks this one for consent.
    game::UserConsentManager::SetInstance(std::make_unique<HeldConsent>());
    boot();
    h.runFor(5.0f);
    EXPECT_EQ(HeldConsent::asked, 1);
    EXPECT_EQ(sceneName(), "StartScene");
    ASSERT_NE(screen(), nullptr);
    EXPECT_FALSE(screen()->gameObject().activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey(GameInitialization::IS_CUT_SCENE_SHOW));
    EXPECT_FALSE(plat::Log::contains("START__"));
    EXPECT_EQ(scenesLoaded(), (std::vector<std::string>{"StartScene"}));

    // Accepting later lets the sequence go on from where it waited.
    ASSERT_TRUE(HeldConsent::pending);
    HeldConsent::pending();
    h.step(2);
    // The five seconds run above are part of the measured wait, so the logged number begins with
    // 5; the digits after it are left open.
    EXPECT_TRUE(plat::Log::contains("START__ time for HandleGdpr: 5"));
    EXPECT_TRUE(screen()->gameObject().activeSelf());
    ASSERT_TRUE(runUntilScene("MainScene"));
}

TEST_F(StartUpTest, AFailingIntroLoadHidesTheScreenAndGoesOnToTheMainScene) {
    // The text given here is what both log lines below must repeat, which shows that the error is
    // passed on unchanged.
    e.system<plat::AssetStore>().scriptFailure("CutScene", "no intro today");
    boot();
    bool hiddenBeforeMain = false;
    ASSERT_TRUE(h.runUntil([&] {
        if (plat::Log::contains("LOAD__ load failed") && sceneName() == "StartScene") {
            // Set again on each frame between the failure and the switch, so the last frame in the
            // start scene decides.
            hiddenBeforeMain = !screen()->gameObject().activeSelf();
        }
        return sceneName() == "MainScene";
    }));
    EXPECT_TRUE(hiddenBeforeMain);
    EXPECT_TRUE(plat::Log::contains("LOAD__ load failed: no intro today"));
    EXPECT_TRUE(plat::Log::contains("START__ intro scene failed to load: no intro today"));
    EXPECT_EQ(scenesLoaded(), (std::vector<std::string>{"StartScene", "MainScene"}));
    // The flag is set although the intro never loaded, so the next start goes straight to the main
    // scene.
    EXPECT_EQ(PlayerPrefs::GetInt(GameInitialization::IS_CUT_SCENE_SHOW), 1);
}

TEST_F(StartUpTest, TheMainSceneHoldsTheHubAndItsParts) {
    PlayerPrefs::SetInt(GameInitialization::IS_CUT_SCENE_SHOW, 1);
    boot();
    ASSERT_TRUE(runUntilScene("MainScene"));
    h.step();
    LoadingScreen* s = screen();
    ASSERT_NE(s, nullptr);
    // Up while the default map loads, down once it is shown.
    EXPECT_TRUE(h.runUntil([&] { return !s->gameObject().activeSelf(); }, 600));
    EXPECT_NE(s->progressBar(), nullptr);
}

TEST_F(StartUpTest, LoadMainSceneFollowsTheLoadBehindTheScreenAndRetryStartsAgain) {
    game::UserConsentManager::SetInstance(std::make_unique<HeldConsent>());
    boot();
    auto* init = e.findObjectOfType<GameInitialization>();
    ASSERT_NE(init, nullptr);
    init->Retry();
    h.step(2); // the switch ends this frame; the new sequence starts on the next
    EXPECT_EQ(scenesLoaded(), (std::vector<std::string>{"StartScene", "StartScene"}));
    EXPECT_EQ(HeldConsent::asked, 2); // the sequence began again

    // Retry reloaded the start scene and with it this component, so the old pointer must not be
    // used any more.
    init = e.findObjectOfType<GameInitialization>();
    // Consent is still held, so the sequence itself is waiting and this direct call is what brings
    // the main scene.
    init->LoadMainScene();
    LoadingScreen* s = screen();
    EXPECT_TRUE(s->gameObject().activeSelf());
    std::vector<float> targets;
    ASSERT_TRUE(h.runUntil([&] {
        if (sceneName() == "MainScene") {
            return true;
        }
        // The scene is checked first, so no target of the main scene's own screen gets into the
        // list.
        targets.push_back(screen()->targetProgress);
        return false;
    }));
    ASSERT_FALSE(targets.empty());
    // Equal neighbours pass: the target may rest, but it may not fall.
    EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end()));
    EXPECT_EQ(scenesLoaded().back(), "MainScene");
}

// An ordinary start (consent given, intro and tutorial seen) to the part chooser writes no warning
// or error: nothing has gone wrong.
TEST(StartUpLines, AnOrdinaryStartReportsNothingWrong) {
    test::GameHarness h;
    // This test has no fixture to clean up after it, so it clears the consent manager at both
    // ends.
    game::UserConsentManager::SetInstance(nullptr);
    PlayerPrefs::SetInt(game::UserConsentManager::kConsentKey, 1);
    plat::Log::clearRecent();
    ASSERT_NE(test::bootMainSceneToChooser(h), nullptr);
    h.runFor(1.0f);
    EXPECT_EQ(plat::Log::recentProblems(), std::vector<std::string>{});
    game::UserConsentManager::SetInstance(nullptr);
}

TEST(StartUpLines, SecondsAreCutToTwoDecimals) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Digits are cut, not rounded: 0.999 gives 0.99 and 12.345 gives 12.34. Trailing zeros go too,
    // so 1.5 stays 1.5, and 0.65 must not slip to 0.64 although a double holds it only
    // approximately.
    for (const Case& c : {Case{0.0, "0"}, Case{0.016, "0.01"}, Case{0.999, "0.99"}, Case{1.5, "1.5"},
                          Case{12.345, "12.34"}, Case{0.65, "0.65"}}) {
        EXPECT_EQ(GameInitialization::twoDecimals(c.seconds), c.text) << c.seconds;
    }
}

} // namespace
