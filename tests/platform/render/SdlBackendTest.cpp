#include "platform/backend/sdl/SdlBackend.h"

#include "platform/input/InputFeed.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <SDL.h>
#include <SDL_image.h>
#include <string>
#include <vector>

namespace {

// Under SDL's offscreen driver (set by ctest): a real window and renderer with no display.
class SdlBackendTest : public ::testing::Test {
protected:
    test::Harness h;
    plat::Engine& e = h.engine();
    plat::RenderSystem* rs = nullptr;
    plat::SdlBackend* sdl = nullptr;

    void open(glm::ivec2 size) {
        plat::SdlBackendOptions o;
        o.title = "test";
        o.windowSize = size;
        auto b = std::make_unique<plat::SdlBackend>(o);
        sdl = b.get();
        rs = &e.addSystem<plat::RenderSystem>(std::move(b));
        sdl->processEvents(e); // whatever the window said when it opened
    }

    plat::Camera& camera() {
        auto& go = e.createObject("cam");
        go.transform().setPosition({0, 0, -10});
        auto& c = go.addComponent<plat::Camera>();
        c.setBackgroundColor({0, 0, 1, 1});
        return c;
    }

    plat::SpriteRenderer& box(glm::vec3 pos, plat::Color color, int order, std::string name = "") {
        plat::Sprite s;
        s.name = std::move(name);
        s.size = {200, 200};
        s.color = color;
        auto& go = e.createObject("box");
        go.transform().setPosition(pos);
        auto& sr = go.addComponent<plat::SpriteRenderer>(s);
        sr.setSortingOrder(order);
        return sr;
    }

    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // What the window shows now, read back through a PNG as RGBA; null when it cannot be.
    Surface screenshot() {
        test::TempDir dir;
        const auto file = dir.path() / "shot.png";
        Surface none(nullptr, &SDL_FreeSurface);
        if (!rs->saveScreenshot(file)) {
            return none;
        }
        Surface raw(IMG_Load(file.string().c_str()), &SDL_FreeSurface);
        if (!raw) {
            return none;
        }
        return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    }

    void push(Uint8 windowEvent) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = windowEvent;
        ev.window.windowID = sdl->windowId();
        ASSERT_EQ(SDL_PushEvent(&ev), 1);
    }
};

struct Pixel {
    int r, g, b;
};

Pixel pixelAt(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2]};
}

TEST_F(SdlBackendTest, ScreenshotShowsTheSceneInTheGameAreaWithBars) {
    open({800, 600}); // game area 800 x 450 at y 75
    auto& cam = camera();
    box({-3, 0, 0}, {1, 0, 0, 1}, 0, "Red");
    box({3, 0, 0}, {0, 1, 0, 1}, 0);
    box({-2, 1, 0}, {1, 1, 0, 1}, 1);                  // overlaps the red one, drawn over it
    auto& turned = box({0, 2.5f, 0}, {1, 1, 1, 1}, 0); // a diamond: its bounding-box corners stay background
    turned.transform().setEulerAngles({0, 0, 45});
    auto& glass = box({6, -3, 0}, {1, 1, 1, 0.5f}, 0); // half-transparent white over blue
    (void)glass;
    h.step();
    const Surface img = screenshot();
    ASSERT_NE(img, nullptr);
    ASSERT_EQ(img->w, 800);
    ASSERT_EQ(img->h, 600);
    auto at = [&](glm::vec3 world) {
        const glm::vec3 s = cam.worldToScreenPoint(world);
        const glm::vec2 w = rs->gameToScreen({s.x, s.y});
        return pixelAt(img.get(), static_cast<int>(w.x), static_cast<int>(w.y));
    };
    struct Probe {
        const char* what;
        Pixel got;
        Pixel want;
    };
    const std::vector<Probe> probes = {
        {"red box, below its label", at({-3.5f, -0.7f, 0}), {255, 0, 0}},
        {"green box", at({3, 0, 0}), {0, 255, 0}},
        {"yellow over red", at({-2.5f, 0.5f, 0}), {255, 255, 0}},
        {"camera background", at({0, -3, 0}), {0, 0, 255}},
        {"turned box centre", at({0, 2.5f, 0}), {255, 255, 255}},
        {"turned box tip", at({0, 2.5f + 1.3f, 0}), {255, 255, 255}},
        {"beside the turned box", at({0.9f, 2.5f + 0.9f, 0}), {0, 0, 255}},
        {"half-transparent box", at({6, -3, 0}), {128, 128, 255}},
        {"top bar", pixelAt(img.get(), 400, 10), {0, 0, 0}},
        {"bottom bar", pixelAt(img.get(), 400, 590), {0, 0, 0}},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_NEAR(p.got.r, p.want.r, 2);
        EXPECT_NEAR(p.got.g, p.want.g, 2);
        EXPECT_NEAR(p.got.b, p.want.b, 2);
    }
    // The darker outline (0.45 of the fill) across the green box's left edge.
    bool outline = false;
    for (float dx = -3; dx <= 3; dx += 1) {
        const Pixel p = at({2.0f + dx / 45.0f, 0, 0});
        outline = outline || (p.r < 3 && p.b < 3 && std::abs(p.g - 115) < 4);
    }
    EXPECT_TRUE(outline);
}

TEST_F(SdlBackendTest, APolygonsRowsAreDrawnAsFewBoxesCopiedWithTheFilledPixels) {
    open({400, 300});
    // A translucent octagon: cut corners and straight sides, as a rounded button's shape.
    const glm::vec2 corners[] = {{100, 50},  {200, 50},  {220, 70}, {220, 150},
                                 {200, 170}, {100, 170}, {80, 150}, {80, 70}};
    std::vector<plat::Vertex> fan;
    std::vector<int> indices;
    for (const glm::vec2 c : corners) {
        fan.push_back({c, {1, 0, 0, 0.5f}});
    }
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    struct Frame {
        std::vector<plat::DrawnBox> boxes;
        Surface shot{nullptr, &SDL_FreeSurface};
    };
    auto frame = [&] {
        sdl->keepDrawnBoxes(true);
        sdl->beginFrame({0, 0, 1, 1});
        sdl->drawTriangles(fan, indices);
        sdl->endFrame();
        Frame f{sdl->drawnBoxes(), screenshot()};
        sdl->keepDrawnBoxes(false);
        return f;
    };
    const Frame first = frame(); // a colour's first frame is filled
    frame();
    const Frame later = frame(); // then copied from the colour's texture
    ASSERT_NE(first.shot, nullptr);
    ASSERT_NE(later.shot, nullptr);
    auto area = [](const std::vector<plat::DrawnBox>& boxes) {
        long a = 0;
        for (const auto& b : boxes) {
            a += static_cast<long>(b.rect.w) * b.rect.h;
        }
        return a;
    };
    EXPECT_EQ(area(first.boxes), area(later.boxes));
    EXPECT_NEAR(static_cast<double>(area(later.boxes)), 140.0 * 120.0 - 2.0 * 20.0 * 20.0, 300.0);
    // The sides' 80 rows of one span are one box: a box per corner row and the middle.
    EXPECT_LE(later.boxes.size(), 45u);
    for (const auto& b : later.boxes) {
        EXPECT_EQ(b.how, plat::DrawnBox::How::Copy);
    }
    for (int y = 40; y < 180; y += 3) {
        for (int x = 70; x < 230; x += 3) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const Pixel a = pixelAt(first.shot.get(), x, y);
            const Pixel b = pixelAt(later.shot.get(), x, y);
            EXPECT_NEAR(a.r, b.r, 1);
            EXPECT_NEAR(a.b, b.b, 1);
        }
    }
    const Pixel inside = pixelAt(later.shot.get(), 150, 110);
    EXPECT_NEAR(inside.r, 128, 2);
    EXPECT_NEAR(inside.b, 127, 2);
}

TEST_F(SdlBackendTest, BoxesAndPolygonsFarLargerThanTheScreenAreDrawnClippedToIt) {
    open({320, 180});
    const float far = 4.0e7f; // a cover scaled far past the screen
    const std::vector<plat::Vertex> box = {{{-far, -far}, {1, 0, 0, 0.5f}},
                                           {{far, -far}, {1, 0, 0, 0.5f}},
                                           {{far, far}, {1, 0, 0, 0.5f}},
                                           {{-far, far}, {1, 0, 0, 0.5f}}};
    const std::vector<int> quad = {0, 1, 2, 0, 2, 3};
    const std::vector<plat::Vertex> diamond = {
        {{160, -far}, {0, 1, 0, 1}}, {{far, 90}, {0, 1, 0, 1}}, {{160, far}, {0, 1, 0, 1}}};
    const std::vector<int> fan = {0, 1, 2};
    for (int frame = 0; frame < 3; ++frame) { // the colours' first frame fills, later ones copy
        sdl->keepDrawnBoxes(true);
        sdl->beginFrame({0, 0, 1, 1});
        sdl->drawTriangles(box, quad);
        sdl->drawTriangles(diamond, fan);
        sdl->endFrame();
        for (const auto& b : sdl->drawnBoxes()) {
            EXPECT_GE(b.rect.x, 0);
            EXPECT_GE(b.rect.y, 0);
            EXPECT_LE(b.rect.x + b.rect.w, 320);
            EXPECT_LE(b.rect.y + b.rect.h, 180);
        }
        sdl->keepDrawnBoxes(false);
    }
    const Surface shot = screenshot();
    ASSERT_NE(shot, nullptr);
    const Pixel left = pixelAt(shot.get(), 20, 90); // red over blue
    EXPECT_NEAR(left.r, 128, 2);
    EXPECT_NEAR(left.b, 127, 2);
    const Pixel right = pixelAt(shot.get(), 300, 90); // the diamond's half on this side
    EXPECT_EQ(right.g, 255);
}

class Journal : public plat::Component {
public:
    std::vector<std::string>* out = nullptr;
    void onAppPaused(bool p) override { out->push_back(p ? "paused" : "resumed"); }
    void onAppQuit() override { out->push_back("quit"); }
};

TEST_F(SdlBackendTest, WindowEventsPauseResumeAndQuitOnlyOnChanges) {
    open({640, 360});
    std::vector<std::string> j;
    e.createObject("j").addComponent<Journal>().out = &j;
    struct Step {
        Uint8 event;
        std::vector<std::string> after;
    };
    const std::vector<Step> steps = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, {}}, // not paused: no change
        {SDL_WINDOWEVENT_MINIMIZED, {"paused"}},
        {SDL_WINDOWEVENT_FOCUS_LOST, {"paused"}}, // already paused
        {SDL_WINDOWEVENT_RESTORED, {"paused", "resumed"}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {"paused", "resumed"}},
        {SDL_WINDOWEVENT_FOCUS_LOST, {"paused", "resumed", "paused"}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {"paused", "resumed", "paused", "resumed"}},
        {SDL_WINDOWEVENT_CLOSE, {"paused", "resumed", "paused", "resumed", "quit"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        push(steps[i].event);
        sdl->processEvents(e);
        EXPECT_EQ(j, steps[i].after);
    }
    EXPECT_TRUE(e.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    sdl->processEvents(e);
    EXPECT_EQ(j.back(), "quit");
    EXPECT_EQ(std::count(j.begin(), j.end(), "quit"), 1); // once
}

class FakeFeed : public plat::InputFeed {
public:
    std::vector<std::string> calls;
    glm::vec2 last{0};
    void pointerMoved(glm::vec2 p) override { note("move", p); }
    void pointerPressed(glm::vec2 p) override { note("down", p); }
    void pointerReleased(glm::vec2 p) override { note("up", p); }
    void keyChanged(std::string_view key, bool down) override {
        calls.push_back(std::string(down ? "key down " : "key up ") + std::string(key));
    }

private:
    void note(const char* what, glm::vec2 p) {
        calls.push_back(what);
        last = p;
    }
};

TEST_F(SdlBackendTest, MouseTouchAndKeysReachTheFeedInGamePixels) {
    open({800, 600}); // bars of 75 px above and below
    FakeFeed feed;
    sdl->setInputFeed(&feed);

    SDL_Event ev{};
    ev.type = SDL_MOUSEBUTTONDOWN;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.x = 100;
    ev.button.y = 500;
    ev.button.windowID = sdl->windowId();
    SDL_PushEvent(&ev);
    sdl->processEvents(e);
    ASSERT_EQ(feed.calls, (std::vector<std::string>{"down"}));
    EXPECT_EQ(feed.last, glm::vec2(100, 25));

    // A touch the system also reports as a mouse click counts once, as the first finger.
    SDL_Event synth = ev;
    synth.button.which = SDL_TOUCH_MOUSEID;
    synth.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&synth);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.5f;
    SDL_PushEvent(&f);
    SDL_Event second = f;
    second.tfinger.fingerId = 8; // a second finger is ignored
    SDL_PushEvent(&second);
    f.type = SDL_FINGERUP;
    SDL_PushEvent(&f);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    sdl->processEvents(e);
    EXPECT_EQ(feed.calls, (std::vector<std::string>{"down", "down", "up", "key down Space"}));
    EXPECT_EQ(feed.last, glm::vec2(400, 225));
}

TEST_F(SdlBackendTest, ResizingRecomputesTheLetterbox) {
    open({1280, 720});
    EXPECT_EQ(rs->gameArea().w, 1280);
    SDL_Window* w = SDL_GetWindowFromID(sdl->windowId());
    ASSERT_NE(w, nullptr);
    SDL_SetWindowSize(w, 1000, 1000);
    sdl->processEvents(e);
    EXPECT_EQ(rs->gameArea().y, 218);
    EXPECT_EQ(rs->gameArea().h, 563);
    h.step(); // the frame draws at the new size
    EXPECT_EQ(sdl->outputSize(), glm::ivec2(1000, 1000));
}

TEST_F(SdlBackendTest, LabelsAreMeasuredWithTheFontAndCached) {
    open({640, 360});
    const glm::vec2 a = sdl->measureText("Bucket", 16);
    const glm::vec2 b = sdl->measureText("Bucket Bucket", 16);
    EXPECT_GT(a.x, 20);
    EXPECT_GT(b.x, a.x * 1.8f);
    EXPECT_GE(a.y, 16);
    camera();
    box({0, 0, 0}, {1, 1, 1, 1}, 0, "Bucket");
    rs->setDebugView(true); // names are drawn in the debug view only
    h.step(2);
    EXPECT_EQ(sdl->counters().texts, 2u);
}

// An environment variable set for one scope, and put back as it was.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Without a display SDL may fall back to a driver that shows nothing: the log says so, unless
// that driver was asked for.
TEST(SdlBackendDisplayTest, AWindowWithoutADisplayIsReportedAsNotShown) {
    struct Case {
        const char* driver;
        bool warned;
    };
    for (const Case c : {Case{"offscreen", false}, Case{nullptr, true}}) {
        ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
        ScopedEnv x11("DISPLAY", nullptr);
        ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        plat::Log::clearRecent();
        std::unique_ptr<plat::SdlBackend> window;
        try {
            window = std::make_unique<plat::SdlBackend>(plat::SdlBackendOptions{});
        } catch (const std::exception&) {
            continue; // no driver at all: the game runs headless (AppRunner says so)
        }
        const std::string_view used = SDL_GetCurrentVideoDriver();
        if (used != "offscreen" && used != "dummy") {
            continue; // a display after all (a console driver)
        }
        EXPECT_EQ(plat::Log::contains("the window is not shown"), c.warned) << (c.driver ? c.driver : "none");
    }
}

// A pictured sprite shows the picture's own colours fitted into its box, never the box fill;
// tints and alpha apply to the picture. The green square emoji is one flat colour in its middle.
TEST_F(SdlBackendTest, PicturedSpritesShowThePicturesColoursNotTheBoxFill) {
    open({800, 450}); // no bars; 45 pixels per unit
    auto& cam = camera();
    struct Case {
        const char* what;
        float x;
        plat::Color tint;
    };
    const std::vector<Case> cases = {
        {"plain", -5.0f, {1, 1, 1, 1}},
        {"tinted grey", 0.0f, {0.5f, 0.5f, 0.5f, 1}},
        {"half transparent", 5.0f, {1, 1, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        auto& sr = box({c.x, 0, 0}, {1, 0, 0, 1}, 0); // a red box 2 x 2 units
        plat::Sprite s = *sr.sprite();
        s.size = {300, 150}; // 3 x 1.5 units: the square picture leaves the sides empty
        s.picture = "🟩";
        sr.setSprite(s);
        sr.setColor(c.tint);
    }
    h.step();
    const Surface img = screenshot();
    ASSERT_NE(img, nullptr);
    auto at = [&](float x, float y) {
        const glm::vec3 s = cam.worldToScreenPoint({x, y, 0});
        const glm::vec2 w = rs->gameToScreen({s.x, s.y});
        return pixelAt(img.get(), static_cast<int>(w.x), static_cast<int>(w.y));
    };
    const Pixel plain = at(-5.0f, 0.0f);
    EXPECT_LT(plain.r, 128) << "the box's red shows through";
    EXPECT_GT(plain.g, 128) << "no green picture";
    EXPECT_LT(plain.b, 128);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pixel side = at(c.x + 1.3f, 0.0f); // inside the box, beside the fitted picture
        EXPECT_EQ(side.r, 0);
        EXPECT_EQ(side.b, 255) << "the camera background, not the box";
    }
    const Pixel grey = at(0.0f, 0.0f);
    EXPECT_NEAR(grey.g, plain.g / 2, 4);
    const Pixel glass = at(5.0f, 0.0f);
    EXPECT_NEAR(glass.g, plain.g / 2, 4);
    EXPECT_NEAR(glass.b, (plain.b + 255) / 2, 4);
}

} // namespace
