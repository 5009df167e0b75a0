/*
 * Pins down the layout arithmetic of RectTransform and the scaling of Canvas with numbers that can
 * be worked out by hand. Anchors pick a point or span in the parent, the size delta is added to
 * that span, and the pivot is the point of the element that the anchored position places. The
 * tests check this in the parent's space, then through changes to the transform and refused input,
 * and last through the canvas scale down to screen pixels and hit tests.
 */
#include "platform/ui/RectTransform.h"

#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "support/Harness.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    test::Harness h;
    plat::Engine& e = h.engine();
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsGiveTheRectInTheParent) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        glm::vec2 min, max; // in the parent's space, parent 400 x 200 centred on its origin
    };
    // The parent spans -200 to 200 in x and -100 to 100 in y. For the stretched row with margins,
    // the size is 400 - 20 by 200 - 10, which gives 190 and 95 on each side of the centre. For the
    // left column, the pivot sits at -200 + 15 = -185, the width of 60 ends at -125, and the
    // height is 200 - 20 = 180.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -10}, {100, 50}, {-20, -35}, {80, 15}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100}, {200, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95}, {190, 95}},
        {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80}, {-90, -30}},
        {"top right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {145, 45}, {195, 95}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {-200, 60}, {200, 100}},
        {"left column, pivot left", {0, 0}, {0, 1}, {0, 0.5f}, {15, 0}, {60, -20}, {-185, -90}, {-125, 90}},
    };
    auto& parent = e.createObject("parent");
    plat::RectTransform::of(parent).setSizeDelta({400, 200});
    for (const auto& c : cases) {
        auto& go = e.createObject(c.what, &parent);
        auto& r = plat::RectTransform::of(go);
        r.setAnchors(c.anchorMin, c.anchorMax);
        r.setPivot(c.pivot);
        r.setSizeDelta(c.sizeDelta);
        r.setAnchoredPosition(c.anchored);
        // Corner 0 is the lower left and corner 2 the upper right. The parent is left at the
        // origin, so world coordinates equal the parent's own.
        const auto corners = r.worldCorners();
        EXPECT_NEAR(corners[0].x, c.min.x, 1e-3) << c.what;
        EXPECT_NEAR(corners[0].y, c.min.y, 1e-3) << c.what;
        EXPECT_NEAR(corners[2].x, c.max.x, 1e-3) << c.what;
        EXPECT_NEAR(corners[2].y, c.max.y, 1e-3) << c.what;
        EXPECT_NEAR(r.anchoredPosition().x, c.anchored.x, 1e-3) << c.what;
        EXPECT_NEAR(r.anchoredPosition().y, c.anchored.y, 1e-3) << c.what;
    }
}

TEST_F(RectTransformTest, TheTransformCarriesThePositionAndSettersRefuseNonFiniteValues) {
    auto& parent = e.createObject("parent");
    plat::RectTransform::of(parent).setSizeDelta({400, 200});
    auto& go = e.createObject("child", &parent);
    auto& r = plat::RectTransform::of(go);
    r.setAnchors({0, 0}, {0, 0});
    r.setAnchoredPosition({10, 10});
    // Moving the transform (as a tween would) moves the rectangle.
    go.transform().setLocalPosition(go.transform().localPosition() + glm::vec3(5, 0, 0));
    EXPECT_NEAR(r.anchoredPosition().x, 15.0f, 1e-4);
    // Changing the pivot keeps the anchored position.
    r.setPivot({0, 0});
    EXPECT_NEAR(r.anchoredPosition().x, 15.0f, 1e-4);

    plat::Log::clearRecent();
    const float nan = std::nanf("");
    r.setAnchoredPosition({nan, 0});
    // One bad component refuses the whole call: the valid 1 for the height must not be stored
    // either, and the size delta remains at the 100 by 100 it had without being set here.
    r.setSizeDelta({INFINITY, 1});
    r.setPivot({nan, nan});
    r.setAnchors({0, 0}, {nan, 1});
    EXPECT_NEAR(r.anchoredPosition().x, 15.0f, 1e-4);
    EXPECT_EQ(r.sizeDelta(), glm::vec2(100, 100));
    EXPECT_EQ(r.pivot(), glm::vec2(0, 0));
    EXPECT_EQ(r.anchorMax(), glm::vec2(0, 0));
    EXPECT_TRUE(plat::Log::contains("turned away"));
    // setSize keeps the anchors and reaches the size.
    r.setAnchors({0, 0}, {0.5f, 1});
    r.setSize({250, 80});
    EXPECT_NEAR(r.size().x, 250.0f, 1e-3);
    EXPECT_NEAR(r.size().y, 80.0f, 1e-3);
}

TEST_F(RectTransformTest, CanvasScaleFactorFollowsTheScreenAndMapsToScreenPixels) {
    auto& go = e.createObject("Canvas");
    auto& c = go.addComponent<plat::Canvas>();
    c.setReferenceResolution({1920, 1080});
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // At 1920 x 540 the width ratio is 1 and the height ratio 0.5. Match 0 takes the first and
    // match 1 the second; match 0.5 gives their geometric mean, about 0.707, and not the average
    // of 0.75.
    const Case cases[] = {{{1920, 1080}, 0.5f, 1.0f},       {{1280, 720}, 0.0f, 2.0f / 3.0f},
                          {{1280, 720}, 1.0f, 2.0f / 3.0f}, {{1920, 540}, 0.0f, 1.0f},
                          {{1920, 540}, 1.0f, 0.5f},        {{1920, 540}, 0.5f, std::sqrt(0.5f)}};
    for (const auto& k : cases) {
        c.setScreenSize(k.screen);
        c.setMatchWidthOrHeight(k.match);
        EXPECT_NEAR(c.scaleFactor(), k.scale, 1e-5) << k.screen.x << "x" << k.screen.y << " " << k.match;
        // Canvas units times the scale must give back the screen: at scale 0.5 a 1920 pixel width
        // is 3840 units.
        EXPECT_NEAR(c.size().x * c.scaleFactor(), k.screen.x, 1e-2);
    }
    c.setScreenSize({960, 540});
    c.setMatchWidthOrHeight(0.5f);
    auto& item = e.createObject("item", &go);
    auto& r = plat::RectTransform::of(item);
    r.setSizeDelta({200, 100});
    r.setAnchors({1, 1}, {1, 1});
    r.setPivot({1, 1});
    r.setAnchoredPosition({0, 0}); // the canvas's top-right corner
    // The scale is 960 / 1920 = 0.5, so 200 by 100 units cover 100 by 50 pixels, measured back
    // from the corner at (960, 540). Screen y grows upwards.
    const auto sr = r.screenRect();
    EXPECT_NEAR(sr.min.x, 860.0f, 1e-3);
    EXPECT_NEAR(sr.min.y, 490.0f, 1e-3);
    EXPECT_NEAR(sr.max.x, 960.0f, 1e-3);
    EXPECT_NEAR(sr.max.y, 540.0f, 1e-3);
    EXPECT_TRUE(r.containsScreenPoint({900, 500}));
    EXPECT_FALSE(r.containsScreenPoint({850, 500}));
    // Mirrored about its pivot at the right edge, it now reaches right of the canvas.
    item.transform().setLocalScale({-1, 1, 1});
    EXPECT_TRUE(r.containsScreenPoint({1000, 500}));
    EXPECT_FALSE(r.containsScreenPoint({900, 500}));
    // A flattened element takes no touches.
    item.transform().setLocalScale({0, 1, 1});
    EXPECT_FALSE(r.containsScreenPoint({960, 500}));
}

} // namespace
