#include "platform/backend/AppRunner.h"

#include "platform/backend/null/NullBackend.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

namespace {

// Counts what the run did, from inside the engine.
struct RunLog {
    std::uint64_t frames = 0;
    int quits = 0;
    bool texturedDraw = false;
    bool placeholderDraw = false;
};

class Watcher : public plat::Component {
public:
    RunLog* log = nullptr;
    void onFrame() override {
        log->frames = engine().time().frameCount();
        auto* nb = dynamic_cast<plat::NullBackend*>(&engine().system<plat::RenderSystem>().backend());
        if (!nb) {
            return;
        }
        for (const auto& r : nb->records()) {
            log->texturedDraw = log->texturedDraw || r.texture != 0;
            log->placeholderDraw =
                log->placeholderDraw || (r.kind == plat::DrawRecord::Kind::Text && r.text == "escape");
        }
    }
    void onAppQuit() override { ++log->quits; }
};

plat::AppOptions optionsIn(const test::TempDir& dir) {
    plat::AppOptions o;
    o.dataDir = dir.path() / "data";
    o.assetsDir = dir.path() / "assets";
    o.randomSeed = 7;
    return o;
}

TEST(AppRunnerTest, HeadlessRunStepsFixedFramesAndQuitsAfterTheTime) {
    test::TempDir dir;
    auto o = optionsIn(dir);
    o.headless = true;
    o.quitAfterSeconds = 1.0;
    RunLog log;
    plat::AppRunner runner(o);
    const int rc = runner.run([&](plat::Engine& e) {
        EXPECT_NE(e.findSystem<plat::RenderSystem>(), nullptr);
        EXPECT_EQ(e.config().dataDir, o.dataDir);
        e.createObject("w").addComponent<Watcher>().log = &log;
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(log.frames, 60u);
    EXPECT_EQ(log.quits, 1);
    EXPECT_TRUE(std::filesystem::is_directory(o.dataDir));
}

TEST(AppRunnerTest, HeadlessScreenshotFailsWithExitCodeOne) {
    test::TempDir dir;
    auto o = optionsIn(dir);
    o.headless = true;
    o.quitAfterSeconds = 0.05;
    o.screenshotFile = dir.path() / "shot.png";
    EXPECT_EQ(plat::AppRunner(o).run([](plat::Engine&) {}), 1);
    EXPECT_FALSE(std::filesystem::exists(o.screenshotFile));
    EXPECT_TRUE(plat::Log::contains("not written"));
}

TEST(AppRunnerTest, SpriteImagesLoadFromTheAssetsFolderOnlyInsideIt) {
    test::TempDir dir;
    auto o = optionsIn(dir);
    o.headless = true;
    o.quitAfterSeconds = 0.05;
    std::filesystem::create_directories(o.assetsDir / "sprites");
    {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
            SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s.get(), (o.assetsDir / "sprites" / "star.png").string().c_str()), 0);
        ASSERT_EQ(IMG_SavePNG(s.get(), (dir.path() / "outside.png").string().c_str()), 0);
    }
    RunLog log;
    const int rc = plat::AppRunner(o).run([&](plat::Engine& e) {
        e.createObject("cam").addComponent<plat::Camera>();
        plat::Sprite star;
        star.name = "star";
        star.size = {200, 200};
        star.imagePath = "sprites/star.png";
        e.createObject("star").addComponent<plat::SpriteRenderer>(star);
        plat::Sprite escape = star;
        escape.name = "escape";
        escape.imagePath = "../outside.png"; // never read: drawn as its placeholder
        e.createObject("escape").addComponent<plat::SpriteRenderer>(escape);
        e.createObject("w").addComponent<Watcher>().log = &log;
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(log.texturedDraw);
    EXPECT_TRUE(log.placeholderDraw);
}

TEST(AppRunnerTest, WindowedRunWritesTheScreenshotAtQuitAfter) {
    test::TempDir dir;
    auto o = optionsIn(dir);
    o.quitAfterSeconds = 0.1;
    o.fixedFrameTime = 1.0f / 60.0f; // scripted: no waiting on the wall clock
    o.windowSize = {640, 360};
    o.screenshotFile = dir.path() / "shots" / "out.png";
    RunLog log;
    const int rc = plat::AppRunner(o).run([&](plat::Engine& e) {
        auto& cam = e.createObject("cam").addComponent<plat::Camera>();
        cam.setBackgroundColor({1, 0, 0, 1});
        e.createObject("w").addComponent<Watcher>().log = &log;
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(log.frames, 6u);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> img(IMG_Load(o.screenshotFile.string().c_str()),
                                                                 &SDL_FreeSurface);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 640);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(img.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + 180 * rgba->pitch + 320 * 4;
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
}

} // namespace
