#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "RenderFixture.h"

namespace {

class CanvasHostedRendererTest : public rendertest::RenderFixture {};

// A skeleton on an interface canvas is drawn once, by its canvas, in tree order and at the place the
// canvas gives it; the same skeleton outside any canvas is the render system's.
TEST_F(CanvasHostedRendererTest, ScreenSkeletonUnderACanvasDrawsThroughItInTreeOrder) {
    auto& canvasGo = e.createObject("Canvas");
    auto& canvas = canvasGo.addComponent<plat::Canvas>();
    canvas.setReferenceResolution({2560, 1440}); // half scale at 1280 x 720
    auto& figure = e.createObject("Figure", &canvasGo);
    plat::RectTransform::of(figure).setAnchoredPosition({400, 0});
    auto& sk = figure.addComponent<plat::SkeletonAnimation>();
    sk.setScreenSpace(true);
    sk.setSize({200, 100});
    const plat::Color skin{0.2f, 0.4f, 0.6f, 1.0f};
    sk.setColor(skin);
    auto& over = e.createObject("Over", &canvasGo); // later sibling: drawn on top of the figure
    auto& overImage = over.addComponent<plat::Image>();
    const plat::Color cover{0.9f, 0.1f, 0.1f, 1.0f};
    overImage.setColor(cover);
    plat::RectTransform::of(over).setSizeDelta({50, 50});
    h.step(2);

    int fills = 0;
    int figureAt = -1;
    int coverAt = -1;
    for (std::size_t i = 0; i < nb.records().size(); ++i) {
        const auto& r = nb.records()[i];
        if (r.kind != plat::DrawRecord::Kind::Triangles) {
            continue;
        }
        if (r.color == skin) {
            ++fills;
            figureAt = static_cast<int>(i);
            // Centred 400 canvas pixels right of the middle, at half scale: x 640 + 200.
            EXPECT_NEAR((r.min.x + r.max.x) * 0.5f, 840.0f, 1.0f);
            EXPECT_NEAR(r.max.x - r.min.x, 100.0f, 1.0f);
        }
        if (r.color == cover && coverAt < 0) {
            coverAt = static_cast<int>(i);
        }
    }
    EXPECT_EQ(fills, 1);
    ASSERT_GE(figureAt, 0);
    EXPECT_LT(figureAt, coverAt);
}

// Sparkles on an interface canvas: emitted, moved and sized in canvas pixels, drawn by the canvas.
TEST_F(CanvasHostedRendererTest, ScreenParticlesUnderACanvasDrawInItsPixels) {
    auto& canvasGo = e.createObject("Canvas");
    auto& canvas = canvasGo.addComponent<plat::Canvas>();
    canvas.setReferenceResolution({2560, 1440}); // half scale at 1280 x 720
    auto& sparksGo = e.createObject("Sparks", &canvasGo);
    plat::RectTransform::of(sparksGo).setAnchoredPosition({400, 0});
    sparksGo.setActive(false);
    auto& sparks = sparksGo.addComponent<plat::ParticleSystem>();
    sparks.setScreenSpace(true);
    sparks.setEmissionRate(0.0f);
    sparks.setBurstCount(1);
    sparks.setStartSpeed(0.0f);
    sparks.setStartSize(20.0f);
    const plat::Color gold{1.0f, 0.8f, 0.2f, 1.0f};
    sparks.setStartColor(gold);
    sparksGo.setActive(true);
    h.step();

    int dots = 0;
    for (const auto& r : nb.records()) {
        if (r.kind == plat::DrawRecord::Kind::Triangles && r.color.r == gold.r && r.color.b == gold.b) {
            ++dots;
            EXPECT_NEAR((r.min.x + r.max.x) * 0.5f, 840.0f, 1.0f);
            EXPECT_NEAR(r.max.x - r.min.x, 10.0f, 1.0f);
        }
    }
    EXPECT_EQ(dots, 1);
}

// A canvas inside a canvas draws its own subtree, once, in its own sorting order: above its parent
// canvas with a higher order, below it with a lower one. Each record names the graphic that drew it.
TEST_F(CanvasHostedRendererTest, NestedCanvasDrawsItselfInItsOwnSortingOrder) {
    auto& outerGo = e.createObject("Outer");
    outerGo.addComponent<plat::Canvas>();
    auto& back = e.createObject("Back", &outerGo);
    auto& backImage = back.addComponent<plat::Image>();
    const plat::Color backColor{0.1f, 0.2f, 0.3f, 1.0f};
    backImage.setColor(backColor);
    auto& innerGo = e.createObject("Inner", &outerGo);
    auto& inner = innerGo.addComponent<plat::Canvas>();
    auto& bar = e.createObject("Bar", &innerGo);
    auto& barImage = bar.addComponent<plat::Image>();
    const plat::Color barColor{0.7f, 0.6f, 0.1f, 1.0f};
    barImage.setColor(barColor);

    auto indexOf = [&](plat::Color c) {
        int at = -1;
        int count = 0;
        for (std::size_t i = 0; i < nb.records().size(); ++i) {
            if (nb.records()[i].color == c) {
                at = static_cast<int>(i);
                ++count;
            }
        }
        EXPECT_EQ(count, 1);
        return at;
    };
    for (const int order : {1, -1}) {
        inner.setSortingOrder(order);
        h.step();
        const int backAt = indexOf(backColor);
        const int barAt = indexOf(barColor);
        ASSERT_GE(backAt, 0);
        ASSERT_GE(barAt, 0);
        EXPECT_EQ(order > 0, barAt > backAt) << "order " << order;
        EXPECT_EQ(nb.records()[static_cast<std::size_t>(barAt)].owner, barImage.instanceId());
        EXPECT_EQ(nb.records()[static_cast<std::size_t>(backAt)].owner, backImage.instanceId());
    }
}

} // namespace
