#include "core/hub/GameManager.h"
#include "core/run/Findable.h"
#include "core/run/Game.h"
#include "core/run/Location.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "support/LocationFixture.h"
#include "ui/hud/UIGamePlay.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct PixelBox {
    int x0, y0, x1, y1; // output pixels, x1 and y1 past the end
    bool contains(int x, int y, int margin) const {
        return x >= x0 - margin && y >= y0 - margin && x < x1 + margin && y < y1 + margin;
    }
};

// The Backyard drawn by the real renderer under SDL's offscreen driver, read back as a screenshot.
class BackyardOnScreenTest : public test::LocationFixture {
protected:
    BackyardOnScreenTest() : LocationFixture(std::make_unique<plat::SdlBackend>(plat::SdlBackendOptions{})) {}

    plat::RenderSystem& rs = e.system<plat::RenderSystem>();
    test::TempDir shots;
    int shot_ = 0;

    plat::ImageFile screenshot() {
        rs.render(e);
        const auto file = shots.path() / ("shot" + std::to_string(shot_++) + ".png");
        EXPECT_TRUE(rs.backend().saveScreenshot(file));
        auto image = plat::ImageFile::load(file);
        EXPECT_TRUE(image.has_value());
        return image ? *image : plat::ImageFile{};
    }

    PixelBox toPixels(glm::vec2 a, glm::vec2 b) const {
        const glm::vec2 p = rs.gameToScreen(a);
        const glm::vec2 q = rs.gameToScreen(b);
        const glm::vec2 lo = glm::min(p, q);
        const glm::vec2 hi = glm::max(p, q);
        return {int(lo.x), int(lo.y), int(hi.x + 0.999f), int(hi.y + 0.999f)};
    }

    PixelBox boxOf(const plat::SpriteRenderer& r) const {
        const plat::Camera* cam = plat::Camera::main();
        const plat::Bounds b = r.bounds();
        return toPixels(glm::vec2(cam->worldToScreenPoint(b.min())),
                        glm::vec2(cam->worldToScreenPoint(b.max())));
    }
};

TEST_F(BackyardOnScreenTest, TheBarLiesAtTheBottomAndAFindableWhereItsRendererPutsIt) {
    open(game::LocName::Backyard);
    startPlay();
    play.tap("WheatBag");
    waitUntilShown("Egg");
    // Drawn every frame, as the game is: a picture's drawn size is made once it holds for two
    // drawn frames, so a lone drawn frame could still show the egg's neighbours scaled.
    h.drawEveryFrame(true);
    h.runFor(1.0f);

    const plat::ImageFile shown = screenshot();
    ASSERT_GT(shown.width, 0);
    auto pixel = [](const plat::ImageFile& img, int x, int y) {
        return img.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                        static_cast<std::size_t>(x)];
    };

    // The bar's panel: a band along the bottom edge, most of its top row in the panel's colour.
    const auto panelRect = bar->bottomPanel->screenRect();
    const PixelBox panel = toPixels(panelRect.min, panelRect.max);
    EXPECT_GE(panel.y1, shown.height - 1);
    EXPECT_GT(panel.y1 - panel.y0, shown.height / 10);
    const std::uint32_t panelColour = pixel(shown, 2, panel.y0 + 3);
    int same = 0;
    for (int x = 0; x < shown.width; ++x) {
        same += pixel(shown, x, panel.y0 + 3) == panelColour ? 1 : 0;
    }
    EXPECT_GT(same, shown.width / 2);
    EXPECT_NE(panelColour, pixel(shown, 2, panel.y0 - 6)); // the location above it is not the bar

    // Every findable that can be found now changes exactly its own box: hidden, the rest of the frame is the
    // same.
    int checked = 0;
    for (auto& handle : gm->game()->location()->findables) {
        game::Findable* f = handle.get();
        auto* r = f ? f->gameObject().getComponent<plat::SpriteRenderer>() : nullptr;
        auto* touch = f ? f->gameObject().getComponent<plat::Collider2D>() : nullptr;
        if (!r || !r->enabled() || !f->gameObject().activeInHierarchy() || !touch || !touch->enabled()) {
            continue; // not to be found yet (the flower under the dwarf, the letter in the box)
        }
        SCOPED_TRACE(f->gameObject().name());
        const PixelBox box = boxOf(*r);
        r->setEnabled(false);
        const plat::ImageFile hidden = screenshot();
        r->setEnabled(true);
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                if (pixel(shown, x, y) != pixel(hidden, x, y)) {
                    (box.contains(x, y, 2) ? inside : outside) += 1;
                }
            }
        }
        EXPECT_GT(inside, (box.x1 - box.x0) * (box.y1 - box.y0) / 10)
            << "too little of it is drawn in its box";
        EXPECT_EQ(outside, 0) << "it is drawn outside its box";
        ++checked;
    }
    EXPECT_GE(checked, 1); // the egg at least
}

} // namespace
