/*
 * Checks how sprites that carry a picture (an emoji or an image file) are drawn, cached, masked
 * and replaced by a plain box when the picture can't be had. Most tests build a small scene, step
 * the harness one or more frames, then read what reached the null backend: draw records matched to
 * a component by owner id, texture counts and labels. Texture tests depend on the exact number of
 * frames stepped, since the cache makes and releases textures by how long a size has been drawn.
 * The image file test asks a cache of its own directly, without a scene.
 */
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/PointerInput.h"
#include "platform/log/Log.h"
#include "platform/render/EmojiFont.h"
#include "platform/render/PictureCache.h"
#include "platform/render/SoftShape.h"
#include "platform/render/SpriteMask.h"
#include "RenderFixture.h"

#include <algorithm>
#include <functional>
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
        // Sprite sizes count 100 to a world unit, while the fixture's camera shows 72 screen
        // pixels to a unit, so {100, 100} covers 72 x 72 on screen.
        s.size = pixels;
        // Red stands out: a picture drawn normally must not take this colour, and a sprite that
        // falls back to its box must show it.
        s.color = {1, 0, 0, 1};
        s.picture = picture;
        return go.addComponent<plat::SpriteRenderer>(s);
    }
    // Picks out the last frame's records by owner id, in the order they were drawn. The pointers
    // lead into the backend's own records, so read them before the next step and call this again
    // after it.
    std::vector<const plat::DrawRecord*> recordsOf(const plat::Component& c) const {
        std::vector<const plat::DrawRecord*> out;
        for (const auto& r : nb.records()) {
            if (r.owner == c.instanceId()) {
                out.push_back(&r);
            }
        }
        return out;
    }
    // Counts log lines holding the fragment, not occurrences within a line. It sees whatever the
    // log still keeps, so clear the log first when the number matters.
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
    // The box is 144 x 72 screen pixels, so the height is the side that limits an upright picture.
    EXPECT_NEAR(size.y, 72.0f, 1.0f);
    EXPECT_LT(size.x, 72.0f);
    // The picture is centred in its box: two units left of the screen's middle is 640 - 144 = 496.
    EXPECT_NEAR((eggDraws[0]->min.x + eggDraws[0]->max.x) / 2, 640.0f - 2 * 72.0f, 1.0f);

    const auto plainDraws = recordsOf(plain);
    ASSERT_FALSE(plainDraws.empty());
    EXPECT_TRUE(plainDraws[0]->picture.empty());
    EXPECT_EQ(plainDraws[0]->color, (plat::Color{1, 0, 0, 1}));
    EXPECT_TRUE(nb.labels().empty()) << "no name outside the debug view";
}

// Flips, tints, material alpha and masks act on a picture as on a box.
TEST_F(PictureTest, FlipsTintsAlphaAndMasksApplyToPictures) {
    // One change to a pictured sprite and what its single draw record must then show. The set
    // function runs before the frame, the check after it.
    struct Case {
        const char* what;
        std::function<void(plat::SpriteRenderer&)> set;
        std::function<void(const plat::DrawRecord&)> check;
    };
    const std::vector<Case> cases = {
        {"flipped: the picture's left edge on the right", [](plat::SpriteRenderer& sr) { sr.setFlipX(true); },
         [](const plat::DrawRecord& r) { EXPECT_GT(r.points[0].x, r.points[1].x); }},
        {"unflipped", [](plat::SpriteRenderer&) {},
         [](const plat::DrawRecord& r) { EXPECT_LT(r.points[0].x, r.points[1].x); }},
        {"tinted by the renderer, not by the box colour",
         [](plat::SpriteRenderer& sr) {
             // The box colour is {1, 0, 0, 1}. Had it been multiplied in, green and blue would
             // come out as 0 instead of 1.
             sr.setColor({0.5f, 1, 1, 1});
         },
         [](const plat::DrawRecord& r) {
             EXPECT_EQ(r.color, (plat::Color{0.5f, 1, 1, 1}));
         }},
        {"faded by the material", [](plat::SpriteRenderer& sr) { sr.material().setFloat("_Alpha", 0.25f); },
         [](const plat::DrawRecord& r) { EXPECT_FLOAT_EQ(r.color.a, 0.25f); }},
        {"inside a mask: clipped to it",
         [this](plat::SpriteRenderer& sr) {
             sr.setMaskInteraction(plat::MaskInteraction::VisibleInsideMask);
             auto& m = e.createObject("mask").addComponent<plat::SpriteMask>();
             // Mask sizes are in world units: half a unit at 72 pixels each gives the clip width
             // of 36 checked below.
             m.setSize({0.5f, 0.5f});
         },
         [](const plat::DrawRecord& r) {
             // A fatal assertion, because the next line reads through the optional.
             ASSERT_TRUE(r.clip.has_value());
             EXPECT_EQ(r.clip->w, 36);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& sr = pictured("Egg", "🐿️");
        c.set(sr);
        h.step();
        const auto draws = recordsOf(sr);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0]->picture, "🐿️");
        c.check(*draws[0]);
        // A mask lives on an object of its own, so destroying the sprite would leave it in the
        // scene for a following case.
        for (plat::SpriteMask* m : e.findObjectsOfType<plat::SpriteMask>()) {
            e.destroy(m->gameObject());
        }
        e.destroy(sr.gameObject());
        h.step();
    }
}

TEST_F(PictureTest, EachPictureIsRasterisedOncePerDrawnSizeKeptWhileDrawnAndThenReleased) {
    std::vector<plat::SpriteRenderer*> bones;
    for (int i = 0; i < 20; ++i) {
        // The x positions repeat every five bones, so four lie on each spot. Place plays no part
        // in sharing: twenty draws of one size need one texture.
        bones.push_back(&pictured("Bone" + std::to_string(i), "🦴", {static_cast<float>(i % 5) - 2, 0, 0}));
    }
    h.step(3);
    EXPECT_EQ(rs.pictures().textureCount(), 1u);
    EXPECT_EQ(nb.liveTextures(), 1u);
    // Drawn at the texture's own size: a copy, never scaled.
    const auto draws = recordsOf(*bones[0]);
    ASSERT_EQ(draws.size(), 1u);
    const glm::vec2 drawn = draws[0]->max - draws[0]->min;
    const auto tex = rs.pictures().texture("🦴", {72, 72}); // the box each bone asks for
    // Asking for a size that is already made hands back the existing texture, so the count does
    // not move.
    EXPECT_EQ(rs.pictures().textureCount(), 1u);
    EXPECT_NEAR(drawn.x, static_cast<float>(tex.size.x), 1.0f);
    EXPECT_NEAR(drawn.y, static_cast<float>(tex.size.y), 1.0f);
    EXPECT_EQ(tex.texture, draws[0]->texture);

    // Another size gets its own texture once it is drawn at it for a while, the frames before drawn
    // scaled from the size made: near a size made, until it has rested; far from it, in two frames
    // running.
    auto& bigger = pictured("SlightlyBigger", "🦴", {}, {104, 104});
    // 104 sprite pixels are about 75 on screen, near the 72 already made. The new size therefore
    // has to last RESTING_FRAMES frames: one fewer still draws the old texture scaled, and the
    // single step after that makes the new one.
    h.step(plat::SizeRequests::RESTING_FRAMES - 1);
    EXPECT_EQ(rs.pictures().textureCount(), 1u);
    EXPECT_EQ(recordsOf(bigger).at(0)->texture, tex.texture);
    h.step();
    EXPECT_EQ(rs.pictures().textureCount(), 2u);
    EXPECT_NE(recordsOf(bigger).at(0)->texture, tex.texture);
    // About 22 and 648 pixels on screen, both far from the sizes made. The first frame borrows an
    // existing texture, and the second in a row makes one for each, taking the count from 2 to 4.
    auto& small = pictured("Small", "🦴", {}, {30, 30});
    pictured("Huge", "🦴", {}, {900, 900}); // past the source: made larger, drawn unscaled
    h.step();
    EXPECT_EQ(rs.pictures().textureCount(), 2u);
    EXPECT_EQ(recordsOf(small).at(0)->texture, tex.texture);
    h.step();
    EXPECT_EQ(rs.pictures().textureCount(), 4u);
    EXPECT_EQ(nb.liveTextures(), 4u);

    // A size no longer drawn is released after a while; the ones still drawn stay.
    e.destroy(bigger.gameObject());
    // One frame short of the idle limit nothing may be released. The three steps that follow leave
    // a little room for the exact frame on which the release happens.
    h.step(static_cast<int>(plat::PictureCache::IDLE_FRAMES) - 1);
    EXPECT_EQ(rs.pictures().textureCount(), 4u);
    h.step(3);
    EXPECT_EQ(rs.pictures().textureCount(), 3u);
    EXPECT_EQ(nb.liveTextures(), 3u);
    // The bones kept their texture id throughout, so releasing one size did not make the others be
    // rasterised again.
    EXPECT_EQ(recordsOf(*bones[3]).at(0)->texture, tex.texture);
}

// Guards against making a texture for each step of an animation that changes size slowly. The
// sizes here stay within 8 percent of the one made, so the resting rule applies and not the
// two-frame rule for distant sizes.
TEST_F(PictureTest, APictureThatPulsesSlowlyIsDrawnScaledAndMadeOnceItRests) {
    auto& heart = pictured("Heart", "🦴", {}, {100, 100});
    h.step(2);
    ASSERT_EQ(rs.pictures().textureCount(), 1u);
    const plat::TextureId first = recordsOf(heart).at(0)->texture;
    // Draws one frame at the given size and returns the texture used. It changes a copy of the
    // current sprite, so the picture stays the same and only the size differs.
    auto drawAt = [&](float px) {
        plat::Sprite s = *heart.sprite();
        s.size = {px, px};
        heart.setSprite(s);
        h.step();
        return recordsOf(heart).at(0)->texture;
    };
    // A slow pulse, as a breathing button: two frames at each step, a few pixels either way.
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Each size is held for two frames, which would be enough to make a texture if it were far
        // from the one made. Here it must not be.
        for (const float px : {102.0f, 104.0f, 106.0f, 108.0f, 106.0f, 104.0f, 102.0f, 100.0f}) {
            EXPECT_EQ(drawAt(px), first);
            EXPECT_EQ(drawAt(px), first);
        }
    }
    EXPECT_EQ(rs.pictures().textureCount(), 1u) << "no size made while it pulses";
    // Resting at a size near the one made: made once it has rested a while, then drawn unscaled.
    for (int i = 1; i < plat::SizeRequests::RESTING_FRAMES; ++i) {
        // The pulse ended at 100, so the rest at 106 starts with the first of these calls. The
        // loop covers RESTING_FRAMES - 1 frames and the call after it is the one that makes the
        // texture.
        EXPECT_EQ(drawAt(106.0f), first);
    }
    const plat::TextureId rested = drawAt(106.0f);
    EXPECT_NE(rested, first);
    EXPECT_EQ(rs.pictures().textureCount(), 2u);
    const auto* r = recordsOf(heart).at(0);
    // Looks up the size just drawn on screen. Getting the same texture back shows that it was made
    // for that size and is not a scaled neighbour.
    const auto made = rs.pictures().texture("🦴", r->max - r->min);
    EXPECT_EQ(made.texture, rested);
}

TEST_F(PictureTest, PreparingAHiddenScreenMakesItsTexturesAndDrawsNothing) {
    auto& root = e.createObject("Incoming");
    auto& egg = pictured("Egg", "🥚", {-2, 0, 0});
    egg.transform().setParent(&root.transform());
    auto& hill = e.createObject("Hill", &root);
    auto& shape = hill.addComponent<plat::SoftShape>();
    shape.setSize({3, 1});
    shape.setColor({0.2f, 0.6f, 0.2f, 1});
    // Hidden before the first frame, so that the step below can't make the textures early and the
    // counts start from zero.
    root.setActive(false);
    h.step();
    const std::size_t drawnBefore = nb.records().size();
    EXPECT_EQ(rs.pictures().textureCount(), 0u);

    // Called while the root is still inactive: it has to reach the picture and the soft shape
    // below it, though an ordinary frame skips both.
    rs.prepare(e, root);
    EXPECT_EQ(nb.records().size(), drawnBefore) << "nothing drawn";
    EXPECT_EQ(rs.pictures().textureCount(), 1u);
    EXPECT_EQ(rs.painted().textureCount(), 1u);
    // Taken after preparing and compared after the first visible frame. A higher number there
    // would mean that work was left to the frame in which the screen appears.
    const std::size_t made = nb.liveTextures();

    root.setActive(true);
    h.step();
    EXPECT_EQ(nb.liveTextures(), made) << "the frame it appears in makes no texture";
    ASSERT_EQ(recordsOf(egg).size(), 1u);
    ASSERT_EQ(recordsOf(shape).size(), 1u) << "the soft shape is one copy of its painted texture";
    EXPECT_NE(recordsOf(shape)[0]->texture, 0u);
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
        // Set anew for every case, since the first one leaves the cache with a font that can't be
        // opened.
        rs.pictures().setEmojiFont(c.font);
        // Drops the lines of earlier cases, so the count below belongs to this case alone.
        plat::Log::clearRecent();
        std::vector<plat::GameObject*> made;
        for (int i = 0; i < 3; ++i) {
            made.push_back(
                &pictured("Item" + std::to_string(i), c.picture, {static_cast<float>(i), 0, 0}).gameObject());
        }
        // Three sprites over four frames fail to get the picture many times, yet only one line may
        // be logged.
        h.step(4);
        EXPECT_EQ(logLinesWith(c.logged), 1);
        for (plat::GameObject* go : made) {
            const auto draws = recordsOf(*go->getComponent<plat::SpriteRenderer>());
            ASSERT_FALSE(draws.empty());
            // Texture 0 marks a plain fill. Only the first record is checked, as a box may draw
            // more than its fill.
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
        // The surface is held in an inner scope and freed once the PNG is written; the cache reads
        // the file, not this surface.
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
            SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s.get(), (dir.path() / "pictures" / "wide.png").string().c_str()), 0);
    }
    // Declared before the cache built on it, so that it is destroyed after the cache.
    plat::NullBackend backend;
    plat::PictureCache cache(backend);
    cache.setAssetsDir(dir.path());
    const plat::PictureTexture t = cache.texture("pictures/wide.png", {40, 40});
    ASSERT_TRUE(t);
    // Fitting 40 x 20 into 40 x 40 is limited by the width at a scale of 1. In the 100 x 100 box
    // below, the scale is the smaller of 2.5 and 5, which gives 100 x 50.
    EXPECT_EQ(t.size, (glm::ivec2{40, 20}));
    // Drawn larger than the file, it is made at the size it is drawn, keeping its aspect (made at
    // once here, as for a screen being prepared).
    EXPECT_EQ(cache.texture("pictures/wide.png", {100, 100}, true).size, (glm::ivec2{100, 50}));
    EXPECT_FALSE(cache.texture("../outside.png", {100, 100})) << "never read outside the assets";
    EXPECT_FALSE(cache.texture("pictures/none.png", {100, 100}));
    // Drawn small, likewise.
    const plat::PictureTexture small = cache.texture("pictures/wide.png", {16, 16}, true);
    ASSERT_TRUE(small);
    EXPECT_EQ(small.size, (glm::ivec2{16, 8}));
}

// What a clip reveals is an object of its own: the skeleton draws that object's sprite, where it
// stands and for it, from the clip's "show" event until a "hide".
TEST_F(PictureTest, ASkeletonShowsAndHidesAnotherObjectsPictureAsItsClipsSay) {
    // The slot starts empty. "tip" fills it halfway through its second, and "back" empties it on
    // its very start.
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
    // Records count as the gem's by owner, although the chair issues the draw, and by picture,
    // which leaves out anything else drawn for that owner.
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
    // Now 0.7 seconds in, past the event at 0.5. The next run goes to 1.7, well beyond the end of
    // the clip, which does not loop.
    h.runFor(0.4f);
    ASSERT_EQ(gemDraws().size(), 1u) << "shown by the event, drawn for the gem's object";
    h.runFor(1.0f);
    ASSERT_EQ(gemDraws().size(), 1u) << "held with the clip's end";
    // At rest the gem is drawn where it stands (it moves with the chair's motion meanwhile).
    const glm::vec2 centre = (gemDraws()[0]->min + gemDraws()[0]->max) * 0.5f;
    EXPECT_NEAR(centre.x, 640.0f + 0.5f * 72.0f, 1.0f);
    // Screen y grows downwards, so the gem's world y of -0.3 lies 21.6 pixels below the middle.
    EXPECT_NEAR(centre.y, 360.0f + 0.3f * 72.0f, 1.0f);
    chair.setAnimation(0, "back", false);
    h.runFor(0.1f);
    EXPECT_TRUE(gemDraws().empty());
    chair.setAnimation(0, "tip", false);
    // Runs past the show event again, so the slot holds the gem and only its inactive object can
    // keep it from being drawn.
    h.runFor(0.7f);
    gem.gameObject().setActive(false);
    h.step();
    EXPECT_TRUE(gemDraws().empty()) << "an inactive object is not drawn, not even in a slot";
}

// Uses a harness of its own with a camera, and feeds the key straight to the input system instead
// of going through window events.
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
    // Holds the key for one frame and releases it for another, so two calls are two separate
    // presses. The view must switch on the press and stay switched after the release.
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
