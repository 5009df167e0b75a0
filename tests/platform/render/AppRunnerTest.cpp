/*
 * Runs plat::AppRunner from start to exit code. A test typically fills AppOptions, hands run() a
 * callback that builds a scene, and then checks the returned code, the log, the files and what its
 * components noted down. Those components write through raw pointers into locals of the test,
 * which are declared before the run and outlive it. Headless runs use the null backend, which
 * keeps draw records but gives no picture; tests that look at pixels open a window, fix the frame
 * time and read the screenshot back.
 */
#include "platform/backend/AppRunner.h"

#include "platform/backend/null/NullBackend.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"
#include "support/ScopedEnv.h"

#include <array>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>
#include <string>
#include <vector>

namespace {

// Counts what the run did, from inside the engine.
struct RunLog {
    // The engine's frame count as last seen by the watcher, not a number of callbacks.
    std::uint64_t frames = 0;
    int quits = 0;
    bool texturedDraw = false;
    bool placeholderDraw = false;
};

class Watcher : public plat::Component {
public:
    // Has to be set as soon as the component is added, since the callbacks use it without a check.
    RunLog* log = nullptr;
    void onFrame() override {
        log->frames = engine().time().frameCount();
        // Only the null backend keeps records. In a windowed run the cast gives null, and the draw
        // flags stay false while frames and quits are still noted.
        auto* nb = dynamic_cast<plat::NullBackend*>(&engine().system<plat::RenderSystem>().backend());
        if (!nb) {
            return;
        }
        // Both flags only ever turn from false to true, so one matching draw in any frame is
        // enough.
        for (const auto& r : nb->records()) {
            log->texturedDraw = log->texturedDraw || r.texture != 0;
            // A texture of 0 means drawn without an image. Green is the colour the sprite test
            // gives to its refused image, so other plain boxes are not counted.
            log->placeholderDraw =
                log->placeholderDraw || (r.texture == 0 && r.color == plat::Color{0, 1, 0, 1});
        }
    }
    void onAppQuit() override { ++log->quits; }
};

// Only names the two folders and creates neither. Tests that need images make the assets folder
// themselves, and the data folder is left to the run.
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
    // One second at 60 steps a second. No fixedFrameTime is set here, so the even steps come from
    // the headless mode.
    EXPECT_EQ(log.frames, 60u);
    EXPECT_EQ(log.quits, 1);
    EXPECT_TRUE(std::filesystem::is_directory(o.dataDir));
}

TEST(AppRunnerTest, ChosenDataFolderThatCannotBeUsedStopsTheRunWithExitCodeTwo) {
    test::TempDir dir;
    auto o = optionsIn(dir);
    o.headless = true;
    o.quitAfterSeconds = 0.05;
    std::ofstream(dir.path() / "plain") << "x";
    // Two ways to fail: the path is itself a plain file, or it lies below one.
    for (const auto& bad : {dir.path() / "plain", dir.path() / "plain" / "below"}) {
        plat::Log::clearRecent();
        o.dataDir = bad;
        bool started = false;
        EXPECT_EQ(plat::AppRunner(o).run([&](plat::Engine&) { started = true; }),
                  plat::AppRunner::kBadDataFolder);
        // The run has to stop before the scene is built, so no game starts that could not save.
        EXPECT_FALSE(started);
        EXPECT_TRUE(plat::Log::contains("--data-dir cannot be used")) << bad;
        EXPECT_TRUE(plat::Log::contains(bad.string())) << bad;
    }
}

TEST(AppRunnerTest, UnusableDataHomeAndTemporaryFolderFallBackToAPrivateFolder) {
    test::TempDir dir;
    auto o = optionsIn(dir);
    o.headless = true;
    o.quitAfterSeconds = 0.05;
    // Empty means that no folder was chosen, so the runner looks for one itself instead of
    // stopping as in the test above.
    o.dataDir.clear();
    const auto plain = dir.path() / "plain";
    std::ofstream(plain) << "x";
    const auto run = dir.path() / "run";
    std::filesystem::create_directory(run);
    // The XDG rules ask for a runtime folder that only its owner can enter.
    std::filesystem::permissions(run, std::filesystem::perms::owner_all);
    // This path and the one for TMPDIR lie below a plain file, where no folder can be created;
    // only the runtime folder remains.
    test::ScopedEnv data("XDG_DATA_HOME", (plain / "data").c_str());
    test::ScopedEnv temp("TMPDIR", (plain / "tmp").c_str());
    test::ScopedEnv runtime("XDG_RUNTIME_DIR", run.c_str());
    bool persistent = false;
    const int rc = plat::AppRunner(o).run([&](plat::Engine& e) {
        EXPECT_EQ(e.config().dataDir, run / o.dataFolderName);
        persistent = e.system<plat::Prefs>().persistent();
    });
    EXPECT_EQ(rc, 0);
    // Checked besides the exit code, since a store kept only in memory could also let the run end
    // with 0.
    EXPECT_TRUE(persistent);
    EXPECT_TRUE(plat::Log::contains("saves go to " + (run / o.dataFolderName).string()));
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

// Notes the time of each press it gets.
class Touched : public plat::Component {
public:
    std::vector<std::string>* presses = nullptr;
    void onPointerDown() override {
        // Two decimals are enough to tell neighbouring frames apart, as they lie about 0.017
        // seconds apart.
        presses->push_back(fmt::format("{} at {:.2f}", gameObject().name(), engine().time().unscaledTime()));
    }
};

// Makes the object "Late" half a second in, so the route has to wait for it.
class LateMaker : public plat::Component {
public:
    std::vector<std::string>* presses = nullptr;
    void onFrame() override {
        // made_ keeps the condition, true on every later frame as well, from creating "Late"
        // again.
        if (!made_ && engine().time().unscaledTime() >= 0.5) {
            made_ = true;
            auto& late = engine().createObject("Late");
            late.transform().setPosition({2, 0, 0});
            late.addComponent<plat::BoxCollider2D>().setSize({1, 1});
            late.addComponent<Touched>().presses = presses;
        }
    }

private:
    bool made_ = false;
};

TEST(AppRunnerTest, ATapRouteWaitsForEachObjectAndItsDelayAndPressesItThroughTheInput) {
    test::TempDir dir;
    auto o = optionsIn(dir);
    o.headless = true;
    o.quitAfterSeconds = 1.0;
    // Put into the store before the callback runs, which is where the 3 is read back.
    o.startPrefs = {{"progress", 3}};
    // Steps are 1/60 s. The 0.2 s wait lasts 12 frames, so Early is pressed on frame 13, at
    // 0.2167. Late appears on frame 30 and is pressed on 31, at 0.5167. Its release on 32 and six
    // frames for 0.1 s lead to frame 38, at 0.6333.
    ASSERT_TRUE(plat::TapRoute::parseStep("Early@0.2", o.taps.emplace_back()));
    ASSERT_TRUE(plat::TapRoute::parseStep("Late", o.taps.emplace_back()));
    ASSERT_TRUE(plat::TapRoute::parseStep("Early@0.1", o.taps.emplace_back()));
    std::vector<std::string> presses;
    int storedAtStart = 0;
    const int rc = plat::AppRunner(o).run([&](plat::Engine& e) {
        storedAtStart = e.system<plat::Prefs>().getInt("progress");
        e.createObject("cam").addComponent<plat::Camera>().setMain(true);
        auto& early = e.createObject("Early");
        // Four units from where "Late" will appear, with boxes one unit wide, so a press on one
        // cannot hit the other.
        early.transform().setPosition({-2, 0, 0});
        early.addComponent<plat::BoxCollider2D>().setSize({1, 1});
        early.addComponent<Touched>().presses = &presses;
        e.createObject("maker").addComponent<LateMaker>().presses = &presses;
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(storedAtStart, 3);
    // Pressed on the frame after the wait; each tap is a press and, a frame later, a release.
    EXPECT_EQ(presses, (std::vector<std::string>{"Early at 0.22", "Late at 0.52", "Early at 0.63"}));
}

TEST(AppRunnerTest, AnUnfinishedTapRouteWritesNoScreenshotAndFails) {
    test::TempDir dir;
    auto o = optionsIn(dir);
    // Not headless, so a screenshot would be possible here; that none is written is due to the
    // unfinished route alone.
    o.quitAfterSeconds = 0.1;
    o.fixedFrameTime = 1.0f / 60.0f;
    o.windowSize = {320, 180};
    o.screenshotFile = dir.path() / "shot.png";
    o.taps = {{"Nowhere", 0.0}};
    plat::Log::clearRecent();
    EXPECT_EQ(plat::AppRunner(o).run([](plat::Engine&) {}), 1);
    EXPECT_FALSE(std::filesystem::exists(o.screenshotFile));
    EXPECT_TRUE(plat::Log::contains("'Nowhere' was never there to tap"));
}

// A route meant to end somewhere says so: the run fails unless each expected object is there.
TEST(AppRunnerTest, AnExpectedObjectMissingAtQuitTimeFailsTheRun) {
    test::TempDir dir;
    auto o = optionsIn(dir);
    o.headless = true;
    o.quitAfterSeconds = 0.1;
    // "Map" exists in both runs below, so only "Dialog" decides between failure and success.
    o.expectAtQuit = {"Map", "Dialog"};
    // Returns the scene callback for one of the two runs. The flag is captured by value because
    // the outer lambda's parameter no longer exists when the callback is called.
    auto build = [](bool dialog) {
        return [dialog](plat::Engine& e) {
            e.createObject("Map");
            if (dialog) {
                e.createObject("Dialog");
            }
        };
    };
    plat::Log::clearRecent();
    EXPECT_EQ(plat::AppRunner(o).run(build(false)), plat::AppRunner::kScriptNotDone);
    EXPECT_TRUE(plat::Log::contains("'Dialog' is not there at quit time"));
    EXPECT_EQ(plat::AppRunner(o).run(build(true)), 0);
}

// The game ends its own run with a code of its choosing, say when its data cannot be read.
TEST(AppRunnerTest, TheRunEndsWithTheCodeTheGameQuitWith) {
    test::TempDir dir;
    auto o = optionsIn(dir);
    // No quit time is given, so the quit(2) in the callback is what ends this run.
    o.headless = true;
    plat::AppRunner runner(o);
    EXPECT_EQ(runner.run([](plat::Engine& e) { e.quit(2); }), 2);
}

TEST(AppRunnerTest, RouteStepsAndPrefsParseOrAreRefused) {
    struct Case {
        const char* text;
        bool ok;
        const char* name;
        double seconds;
    };
    for (const Case& c :
         {Case{"Icon_Backyard", true, "Icon_Backyard", 0.0}, Case{"Rate@8", true, "Rate", 8.0},
          Case{"a@b@1.5", true, "a@b", 1.5}, Case{"@3", false, "", 0.0}, Case{"Rate@", false, "", 0.0},
          Case{"Rate@-1", false, "", 0.0}, Case{"Rate@x", false, "", 0.0},
          Case{"Rate@nan", false, "", 0.0}}) {
        plat::TapRoute::Step step;
        ASSERT_EQ(plat::TapRoute::parseStep(c.text, step), c.ok) << c.text;
        // What a refused text leaves in step is not looked at.
        if (c.ok) {
            EXPECT_EQ(step.object, c.name);
            EXPECT_DOUBLE_EQ(step.afterSeconds, c.seconds);
        }
    }
    std::pair<std::string, int> pref;
    EXPECT_TRUE(plat::AppOptions::parsePref("location_completed_PoliceRoom=1", pref));
    EXPECT_EQ(pref, (std::pair<std::string, int>{"location_completed_PoliceRoom", 1}));
    // Split at the last equals sign, so "a=b=-4" gives the key "a=b" and the value -4.
    EXPECT_TRUE(plat::AppOptions::parsePref("a=b=-4", pref));
    EXPECT_EQ(pref, (std::pair<std::string, int>{"a=b", -4}));
    // The last of these is a whole number but does not fit an int; it has to be refused, not cut
    // down.
    for (const char* bad : {"=1", "key", "key=", "key=1.5", "key=x", "key=99999999999"}) {
        EXPECT_FALSE(plat::AppOptions::parsePref(bad, pref)) << bad;
    }
}

TEST(AppRunnerTest, SpriteImagesLoadFromTheAssetsFolderOnlyInsideIt) {
    test::TempDir dir;
    auto o = optionsIn(dir);
    o.headless = true;
    o.quitAfterSeconds = 0.05;
    std::filesystem::create_directories(o.assetsDir / "sprites");
    {
        // The unique_ptr frees the surface through SDL_FreeSurface, also when an ASSERT leaves the
        // test early.
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
            SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s.get(), (o.assetsDir / "sprites" / "star.png").string().c_str()), 0);
        // A real, readable image, so the refusal further down is due to where the path leads and
        // not to a missing file.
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
        // Copied from star, so the two sprites differ in name, path and colour only, and in the
        // scene one must be textured and the other not.
        plat::Sprite escape = star;
        escape.name = "escape";
        escape.imagePath = "../outside.png"; // never read: drawn as its box
        escape.color = {0, 1, 0, 1};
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
    // The "shots" folder does not exist yet; the run has to create it.
    o.screenshotFile = dir.path() / "shots" / "out.png";
    RunLog log;
    const int rc = plat::AppRunner(o).run([&](plat::Engine& e) {
        auto& cam = e.createObject("cam").addComponent<plat::Camera>();
        cam.setBackgroundColor({1, 0, 0, 1});
        e.createObject("w").addComponent<Watcher>().log = &log;
    });
    EXPECT_EQ(rc, 0);
    // 0.1 seconds in steps of 1/60 make 6 frames, and the window must not change that number.
    EXPECT_EQ(log.frames, 6u);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> img(IMG_Load(o.screenshotFile.string().c_str()),
                                                                 &SDL_FreeSurface);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 640);
    // Converted so that the bytes lie in the order R, G, B, A whatever format the PNG was loaded
    // in.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(img.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    // The middle pixel of a 640 by 360 picture: 180 rows of pitch bytes, then 320 pixels of 4
    // bytes. It shows the camera's red background.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + 180 * rgba->pitch + 320 * 4;
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
}

} // namespace

namespace {

// Top row red, green; bottom row blue, white.
void writeQuadrants(const std::filesystem::path& file) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
        SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    auto* px = static_cast<Uint32*>(s->pixels);
    // The pitch is in bytes and px steps by 4, so it is divided. Using the stride and not the
    // width of 2 keeps the second row right if rows are padded.
    const int stride = s->pitch / 4;
    px[0] = SDL_MapRGBA(s->format, 255, 0, 0, 255);
    px[1] = SDL_MapRGBA(s->format, 0, 255, 0, 255);
    px[stride] = SDL_MapRGBA(s->format, 0, 0, 255, 255);
    px[stride + 1] = SDL_MapRGBA(s->format, 255, 255, 255, 255);
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s.get(), file.string().c_str()), 0);
}

TEST(AppRunnerTest, ImagesDrawUprightAndFlipsMirrorThem) {
    test::TempDir dir;
    auto o = optionsIn(dir);
    o.quitAfterSeconds = 0.02;
    o.fixedFrameTime = 1.0f / 60.0f;
    // An orthographic size of 5 is half the visible height: 360 pixels over 10 units.
    o.windowSize = {640, 360}; // 36 pixels per unit with orthographic size 5
    o.screenshotFile = dir.path() / "img.png";
    writeQuadrants(o.assetsDir / "sprites" / "quad.png");
    const int rc = plat::AppRunner(o).run([&](plat::Engine& e) {
        e.createObject("cam").addComponent<plat::Camera>();
        plat::Sprite s;
        s.name = "quad";
        s.size = {200, 200};
        s.imagePath = "sprites/quad.png";
        auto& plain = e.createObject("plain");
        plain.transform().setPosition({-3, 0, 0});
        plain.addComponent<plat::SpriteRenderer>(s);
        auto& flipped = e.createObject("flipped");
        flipped.transform().setPosition({3, 0, 0});
        // The same sprite as on the left, so the two pictures can differ only by the flip and the
        // position.
        flipped.addComponent<plat::SpriteRenderer>(s).setFlipX(true);
        auto& quarter = e.createObject("quarter"); // turned a quarter anticlockwise
        quarter.transform().setPosition({0, 3, 0});
        quarter.transform().setEulerAngles({0, 0, 90});
        quarter.addComponent<plat::SpriteRenderer>(s);
        auto& slanted = e.createObject("slanted");
        slanted.transform().setPosition({0, -3, 0});
        slanted.transform().setEulerAngles({0, 0, 30});
        slanted.addComponent<plat::SpriteRenderer>(s);
    });
    // Without a clean run there is no picture worth comparing, so the test ends here.
    ASSERT_EQ(rc, 0);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> raw(IMG_Load(o.screenshotFile.string().c_str()),
                                                                 &SDL_FreeSurface);
    ASSERT_NE(raw, nullptr);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> img(
        SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    // World (x, y) to window pixels: centre (320, 180), 36 pixels per unit, y down.
    auto rgb = [&](float x, float y) {
        // For the first sample, (-3.5, 0.5), this gives 320 - 126 = 194 across and 180 - 18 = 162
        // down.
        const int px = static_cast<int>(320 + x * 36);
        const int py = static_cast<int>(180 - y * 36);
        const auto* p = static_cast<const Uint8*>(img->pixels) + py * img->pitch + px * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    using C = std::array<int, 3>;
    // The samples lie half a unit, 18 pixels, from the object's centre on both axes, so they stay
    // clear of the seams between the four colours.
    EXPECT_EQ(rgb(-3.5f, 0.5f), (C{255, 0, 0}));  // top left
    EXPECT_EQ(rgb(-2.5f, 0.5f), (C{0, 255, 0}));  // top right
    EXPECT_EQ(rgb(-3.5f, -0.5f), (C{0, 0, 255})); // bottom left
    EXPECT_EQ(rgb(-2.5f, -0.5f), (C{255, 255, 255}));
    EXPECT_EQ(rgb(2.5f, 0.5f), (C{0, 255, 0})); // mirrored: green on the left
    EXPECT_EQ(rgb(3.5f, 0.5f), (C{255, 0, 0}));
    EXPECT_EQ(rgb(2.5f, -0.5f), (C{255, 255, 255}));
    // A quarter turn anticlockwise brings the top-right texel to the top left.
    EXPECT_EQ(rgb(-0.5f, 3.5f), (C{0, 255, 0}));
    // The turn takes an offset (x, y) to (-y, x): white moves from (0.5, -0.5) to (0.5, 0.5), and
    // red from (-0.5, 0.5) to (-0.5, -0.5), which is the next sample.
    EXPECT_EQ(rgb(0.5f, 3.5f), (C{255, 255, 255}));
    EXPECT_EQ(rgb(-0.5f, 2.5f), (C{255, 0, 0}));
    // Turned by 30 degrees: the texel under the picture's own top-left quarter is red.
    const glm::vec2 tl =
        glm::vec2(0, -3) +
        glm::vec2(glm::cos(glm::radians(30.0f)) * -0.5f - glm::sin(glm::radians(30.0f)) * 0.5f,
                  glm::sin(glm::radians(30.0f)) * -0.5f + glm::cos(glm::radians(30.0f)) * 0.5f);
    // The offset (-0.5, 0.5) turned by 30 degrees is about (-0.683, 0.183), so the point is
    // (-0.683, -2.817), or pixel (295, 281). This catches a wrong direction of turn at an angle
    // where width and height do not simply swap.
    EXPECT_EQ(rgb(tl.x, tl.y), (C{255, 0, 0}));
}

} // namespace
