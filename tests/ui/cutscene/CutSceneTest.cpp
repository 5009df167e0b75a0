/*
 * Boots the whole game in a harness, waits for the intro controller to appear, then steps frames
 * to check the intro's timing, its skip button and the hand-over to the main scene. The fixture
 * holds the harness and a plain pointer to the controller found in it. That pointer is read while
 * the intro scene is still up; once MainScene is active the tests rely on the scene name and the
 * log instead. Scene loads are counted from the recent log lines, so a second load would show even
 * if the active scene stayed the same.
 */
#include "app/GameBoot.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextMesh.h"
#include "support/ContentDriver.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "support/ScreenChecks.h"
#include "ui/cutscene/CutSceneController.h"

#include <gtest/gtest.h>

namespace {

using game::CutSceneController;

// A first start: the game boots from a fresh data folder and reaches the intro.
class CutSceneTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    CutSceneController* intro = nullptr;

    void SetUp() override {
        // Must come before the boot: mainSceneLoads() counts log lines, and lines left by an
        // earlier test in the same process would be counted too.
        plat::Log::clearRecent();
        game::bootGame(e);
        ASSERT_TRUE(h.runUntil(
            [&] {
                test::acceptConsentWindow(h);
                return (intro = e.findObjectOfType<CutSceneController>()) != nullptr;
            },
            600));
    }
    std::string scene() { return e.scenes().activeScene().name(); }
    static int mainSceneLoads() {
        int n = 0;
        for (const auto& line : plat::Log::recent()) {
            n += line.find("SCENE loading 'MainScene'") != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // Reads as empty while the text reference is unset.
    std::string typed() const { return intro->initIntroText ? intro->initIntroText->text() : std::string{}; }
    float lightAlpha() const { return intro->portalLight->material().getColor(intro->COLOR_KEY).a; }
    void skip() {
        test::ContentDriver play(h);
        play.click(intro->skipButton->gameObject());
    }
    // Frames until the main scene replaces the intro.
    int framesToMainScene() {
        int frames = 0;
        // The cap is 2400 frames. On a timeout that number is returned, which would still pass a
        // "more than" check, so callers with such a check also look at the scene name.
        while (scene() != "MainScene" && frames < 60 * 40) {
            h.step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(CutSceneTest, PlaysItsScriptToTheEndAndLoadsTheMainSceneOnce) {
    EXPECT_SCREEN_OK(h); // the skip button over the first shot
    // The line has 13 characters. One is out at 0.4 s and the other twelve follow at 0.2 s each,
    // so 2.4 s later it is whole.
    h.runFor(0.3f + 0.1f);
    EXPECT_EQ(typed(), "Z");
    h.runFor(12 * 0.2f);
    EXPECT_EQ(typed(), "Zivudar, 1990");
    EXPECT_TRUE(intro->initIntroTextScreen->activeSelf());
    EXPECT_SCREEN_OK(h);
    h.runFor(1.0f);
    EXPECT_FALSE(intro->initIntroTextScreen->activeSelf());
    EXPECT_TRUE(intro->doorFrame->activeSelf());

    // The boy plays, the portal light comes up after half his clip, then the door closes.
    h.runFor(0.5f + 0.4f + 2.0f);
    EXPECT_GT(lightAlpha(), 0.0f);
    h.runFor(3.0f);
    EXPECT_NEAR(lightAlpha(), intro->lightFinalColor.a, 1e-3f);
    ASSERT_TRUE(h.runUntil([&] { return intro->outsideView->activeSelf(); }, 60 * 10));
    // The camera zooms in, so its size falls towards the target; the small tolerance absorbs float
    // rounding at the end.
    ASSERT_TRUE(
        h.runUntil([&] { return intro->cam->orthographicSize() <= intro->camSheriffSize + 1e-4f; }, 60 * 15));
    EXPECT_EQ(mainSceneLoads(), 0);
    const int frames = framesToMainScene();
    EXPECT_GT(frames, 60); // the sound fades for a second first
    EXPECT_EQ(scene(), "MainScene");
    // Running on after the switch gives a second load time to show up in the log.
    h.runFor(2.0f);
    EXPECT_EQ(mainSceneLoads(), 1);
    EXPECT_TRUE(plat::Log::contains("LL_ 3333"));
}

TEST_F(CutSceneTest, ASkipDuringTheTypingStopsItCoversTheScreenAndLoadsThreeFramesLater) {
    h.runFor(1.0f);
    const std::string before = typed();
    ASSERT_FALSE(before.empty());
    skip();
    ASSERT_TRUE(intro->isFinishing);
    EXPECT_LE(typed().size(), before.size() + 1); // at most the letter already due
    h.step();
    EXPECT_FALSE(intro->skipButton->gameObject().activeSelf());
    EXPECT_TRUE(intro->darkOverlay->gameObject().activeSelf());
    EXPECT_EQ(intro->darkOverlay->color(), (plat::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_LE(framesToMainScene(), 3);
    h.runFor(25.0f); // nothing of the intro goes on to load again
    EXPECT_EQ(scene(), "MainScene");
    EXPECT_EQ(mainSceneLoads(), 1);
}

TEST_F(CutSceneTest, ASkipAfterThePortalLightStartedKillsItsTweenWhereItIs) {
    ASSERT_TRUE(h.runUntil([&] { return lightAlpha() > 0.1f; }, 60 * 10));
    skip();
    const float at = lightAlpha();
    EXPECT_LT(at, intro->lightFinalColor.a);
    // A tween still running would raise the alpha in these two frames. The intro must still be
    // loaded here, because lightAlpha() reads through its controller.
    h.step(2);
    EXPECT_FLOAT_EQ(lightAlpha(), at);
    EXPECT_LE(framesToMainScene(), 3);
    EXPECT_EQ(mainSceneLoads(), 1);
}

} // namespace
