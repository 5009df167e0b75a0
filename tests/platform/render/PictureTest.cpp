#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/PointerInput.h"
#include "platform/log/Log.h"
#include "platform/render/EmojiFont.h"
#include "platform/render/PictureCache.h"
#include "RenderFixture.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <SDL.h>
#include <SDL_image.h>
#include <string>
#include <vector>

namespace {

using rendertest::RenderFixture;

class PictureTest : public RenderFixture {
protected:
    // A sprite 1 x 1 unit (72 pixels) with a box colour and a picture.
    plat::SpriteRenderer& pictured(const std::string& name, const std::string& picture, glm::vec3 pos = {},
                                   glm::vec2 pixels = {100, 100}) {
        auto& go = e.createObject(name);
        go.transform().setPosition(pos);
        plat::Sprite s;
        s.name = name;
        s.size = pixels;
        s.color = {1, 0, 0, 1};
        s.picture = picture;
        return go.addComponent<plat::SpriteRenderer>(s);
    }
    std::vector<const plat::DrawRecord*> recordsOf(const plat::Component& c) const {
        std::vector<const plat::DrawRecord*> out;
        for (const auto& r : nb.records()) {
            if (r.owner == c.instanceId()) {
                out.push_back(&r);
            }
        }
        return out;
    }
    static int logLinesWith(const std::string& fragment) {
        const auto lines = plat::Log::recent();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(fragment) != std::string::npos;
        }));
    }
};

TEST_F(PictureTest, TheRecordNamesThePictureAndAPictureFillsItsBoxKeepingItsAspect) {
    auto& egg = pictured("Egg", "🥚", {-2, 0, 0}, {200, 100}); // 2 x 1 units
    auto& plain = pictured("Plain", "", {2, 0, 0});
    h.step();
    const auto eggDraws = recordsOf(egg);
    ASSERT_EQ(eggDraws.size(), 1u) << "a picture alone: no box, no outline, no name";
    EXPECT_EQ(eggDraws[0]->picture, "🥚");
    EXPECT_NE(eggDraws[0]->texture, 0u);
    // The egg is taller than wide: it fills the box's height and is narrower than the box.
    const glm::vec2 size = eggDraws[0]->max - eggDraws[0]->min;
    EXPECT_NEAR(size.y, 72.0f, 1.0f);
    EXPECT_LT(size.x, 72.0f);
    EXPECT_NEAR((eggDraws[0]->min.x + eggDraws[0]->max.x) / 2, 640.0f - 2 * 72.0f, 1.0f);

    const auto plainDraws = recordsOf(plain);
    ASSERT_FALSE(plainDraws.empty());
    EXPECT_TRUE(plainDraws[0]->picture.empty());
    EXPECT_EQ(plainDraws[0]->color, (plat::Color{1, 0, 0, 1}));
    EXPECT_TRUE(nb.labels().empty()) << "no name outside the debug view";
}

TEST_F(PictureTest, EachPictureIsRasterisedOncePerSizeClass) {
    for (int i = 0; i < 20; ++i) {
        pictured("Bone" + std::to_string(i), "🦴", {static_cast<float>(i % 5) - 2, 0, 0});
    }
    h.step(3);
    EXPECT_EQ(rs.pictures().textureCount(), 1u);
    EXPECT_EQ(nb.liveTextures(), 1u);
    pictured("SlightlyBigger", "🦴", {}, {104, 104}); // 75 pixels: the same class
    h.step();
    EXPECT_EQ(rs.pictures().textureCount(), 1u);
    pictured("Small", "🦴", {}, {30, 30});  // 22 pixels
    pictured("Huge", "🦴", {}, {900, 900}); // past the source: the source's own class
    h.step(2);
    EXPECT_EQ(rs.pictures().textureCount(), 3u);
    EXPECT_EQ(nb.liveTextures(), 3u);
}

TEST_F(PictureTest, WhatCannotBeDrawnFallsBackToItsBoxWithOneLogLine) {
    struct Case {
        const char* what;
        std::string font;
        std::string picture;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"missing font", "/nonexistent/emoji.ttf", "🥚", "emoji font /nonexistent/emoji.ttf not opened"},
        {"not in the font", plat::EmojiFont::defaultFile().string(), "\xee\x80\x80",
         "is not in the emoji font"},
        {"missing file", plat::EmojiFont::defaultFile().string(), "pictures/none.png",
         "picture file 'pictures/none.png' not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rs.pictures().setEmojiFont(c.font);
        plat::Log::clearRecent();
        std::vector<plat::GameObject*> made;
        for (int i = 0; i < 3; ++i) {
            made.push_back(
                &pictured("Item" + std::to_string(i), c.picture, {static_cast<float>(i), 0, 0}).gameObject());
        }
        h.step(4);
        EXPECT_EQ(logLinesWith(c.logged), 1);
        for (plat::GameObject* go : made) {
            const auto draws = recordsOf(*go->getComponent<plat::SpriteRenderer>());
            ASSERT_FALSE(draws.empty());
            EXPECT_EQ(draws[0]->texture, 0u);
            EXPECT_EQ(draws[0]->color, (plat::Color{1, 0, 0, 1})) << "the box in its colour";
            e.destroy(*go);
        }
        h.step();
    }
}

TEST_F(PictureTest, ImageFilesUnderTheAssetsFolderArePicturesToo) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "pictures");
    {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
            SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s.get(), (dir.path() / "pictures" / "wide.png").string().c_str()), 0);
    }
    plat::NullBackend backend;
    plat::PictureCache cache(backend);
    cache.setAssetsDir(dir.path());
    const plat::PictureTexture t = cache.texture("pictures/wide.png", {100, 100});
    ASSERT_TRUE(t);
    EXPECT_EQ(t.size, (glm::ivec2{40, 20}));
    EXPECT_FALSE(cache.texture("../outside.png", {100, 100})) << "never read outside the assets";
    EXPECT_FALSE(cache.texture("pictures/none.png", {100, 100}));
    // Drawn small, the file is kept at a smaller class with its aspect.
    const plat::PictureTexture small = cache.texture("pictures/wide.png", {16, 16});
    ASSERT_TRUE(small);
    EXPECT_EQ(small.size, (glm::ivec2{16, 8}));
}

// What a clip reveals is an object of its own: the skeleton draws that object's sprite, where it
// stands and for it, from the clip's "show" event until a "hide".
TEST_F(PictureTest, ASkeletonShowsAndHidesAnotherObjectsPictureAsItsClipsSay) {
    auto data = plat::SkeletonData::fromJson(nlohmann::json::parse(R"({
        "animations": {"tip": {"duration": 1.0, "motion": "squash", "events": [{"name": "show", "string": "Gem", "time": 0.5}]},
                       "back": {"duration": 1.0, "events": [{"name": "hide", "string": "Gem", "time": 0.0}]}},
        "slots": {"Gem": null}})"));
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->canShowAttachment("Gem"));
    auto& chair = e.createObject("Chair").addComponent<plat::SkeletonAnimation>(data);
    chair.setPicture("🪑");
    auto& gem = pictured("Gem", "💎", {0.5f, -0.3f, 0});
    gem.setEnabled(false); // its own renderer stays off: the chair draws it
    chair.bindAttachment("Gem", &gem);
    auto gemDraws = [&] {
        std::vector<const plat::DrawRecord*> out;
        for (const auto* r : recordsOf(gem)) {
            if (r->picture == "💎") {
                out.push_back(r);
            }
        }
        return out;
    };
    chair.setAnimation(0, "tip", false);
    h.runFor(0.3f);
    EXPECT_TRUE(gemDraws().empty());
    h.runFor(0.4f);
    ASSERT_EQ(gemDraws().size(), 1u) << "shown by the event, drawn for the gem's object";
    h.runFor(1.0f);
    ASSERT_EQ(gemDraws().size(), 1u) << "held with the clip's end";
    // At rest the gem is drawn where it stands (it moves with the chair's motion meanwhile).
    const glm::vec2 centre = (gemDraws()[0]->min + gemDraws()[0]->max) * 0.5f;
    EXPECT_NEAR(centre.x, 640.0f + 0.5f * 72.0f, 1.0f);
    EXPECT_NEAR(centre.y, 360.0f + 0.3f * 72.0f, 1.0f);
    chair.setAnimation(0, "back", false);
    h.runFor(0.1f);
    EXPECT_TRUE(gemDraws().empty());
    chair.setAnimation(0, "tip", false);
    h.runFor(0.7f);
    gem.gameObject().setActive(false);
    h.step();
    EXPECT_TRUE(gemDraws().empty()) << "an inactive object is not drawn, not even in a slot";
}

TEST(DebugView, F3SwitchesTheNamesOnAndOff) {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    auto& cam = e.createObject("cam");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<plat::Camera>();
    plat::Sprite s;
    s.name = "Bucket";
    s.size = {200, 100};
    s.picture = "🪣";
    e.createObject("Bucket").addComponent<plat::SpriteRenderer>(s);
    auto& input = e.system<plat::PointerInput>();
    auto press = [&] {
        input.keyChanged(plat::RenderSystem::DEBUG_VIEW_KEY, true);
        h.step();
        input.keyChanged(plat::RenderSystem::DEBUG_VIEW_KEY, false);
        h.step();
    };
    h.step();
    EXPECT_TRUE(h.backend().labels().empty());
    press();
    EXPECT_EQ(h.backend().labels(), (std::vector<std::string>{"Bucket"}));
    press();
    EXPECT_TRUE(h.backend().labels().empty());
}

} // namespace
