/*
 * Checks how two resizers scale and place a background against the camera and the top and bottom
 * markers, and how the placing circle is drawn. The fixture sets up the markers and an oddly
 * scaled background; each resizer test then adds its own resizer and steps the engine so that it
 * can run. Because some results are visible in the log alone, several checks count or search
 * recent log lines, which SetUp clears first.
 */
#include "core/run/LocationResizer.h"

#include "core/run/LocationResizerV2.h"
#include "interaction/InteractionScene.h"
#include "interaction/layout/MyGizmos.h"
#include "platform/log/Log.h"
#include "platform/render/LineRenderer.h"
#include "support/LocationRunFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Counts lines, not occurrences: a line holding the text twice counts once. The count covers what
// the log still keeps since it was last cleared.
int linesWith(std::string_view text) {
    const auto lines = plat::Log::recent();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// A 20 x 10 background; the camera shows 17.78 x 10; the gameplay region is 8 high from y = -4.
class LocationResizerTest : public test::InteractionScene {
protected:
    plat::GameObject* bg = nullptr;

    void SetUp() override {
        InteractionScene::SetUp();
        auto& top = e.createObject("Top");
        top.transform().setPosition({0, 4, 0});
        auto& bottom = e.createObject("Bottom");
        bottom.transform().setPosition({0, -4, 0});
        gm->topPoint = &top;
        gm->bottomPoint = &bottom;
        bg = &e.createObject("Background", root);
        // 0.7 matches none of the fitted scales, so a test can tell the original scale from a
        // computed one.
        bg->transform().setLocalScale({0.7f, 0.7f, 1});
        // 2000 x 1000 pixels make 20 x 10 units, which is 100 pixels to a unit.
        bg->addComponent<plat::SpriteRenderer>(plat::Sprite::placeholder("bg", {2000, 1000}));
        // Lines written during set-up would otherwise be counted by the tests.
        plat::Log::clearRecent();
    }
};

TEST_F(LocationResizerTest, WidthDecidesWhileTheVisibleHeightHoldsThePlayablePartAtScaleOne) {
    auto& r = bg->addComponent<game::LocationResizerV2>(); // 0.5 of the height: 5 <= 8
    h.step();
    EXPECT_FLOAT_EQ(r.OriginScale(), 0.7f);
    EXPECT_EQ(r.bgSr(), bg->getComponent<plat::SpriteRenderer>());
    // The playable part is 10 of the 20 units wide, so the scale is 17.78 / 10, about 1.78. The
    // height then becomes about 8.9, more than the region's 8, yet the choice was made on the
    // unscaled 5.
    const float widthScale = cam->halfWidth() * 2.0f / 10.0f;
    EXPECT_NEAR(bg->transform().localScale().x, widthScale, 1e-5f);
    // The background's origin ends up on the bottom marker.
    EXPECT_EQ(bg->transform().position(), glm::vec3(0, -4, 0));
    EXPECT_GT(5.0f * widthScale, 8.0f); // taller than the region once fitted, and still by width
    EXPECT_EQ(linesWith("RES__ ON HEIGHT"), 0);
    EXPECT_TRUE(plat::Log::contains("RES__ bgSize: )10 : 5)"));
    EXPECT_TRUE(plat::Log::contains("RES__ sh: 10"));
}

TEST_F(LocationResizerTest, ChangesAtRunTimeResizeOncePerChange) {
    auto& r = bg->addComponent<game::LocationResizerV2>();
    h.step();
    EXPECT_EQ(linesWith("RES__ RESIZE_IN RESIZER"), 1);
    // Three more frames with nothing changed must add no resize.
    h.step(3);
    EXPECT_EQ(linesWith("RES__ RESIZE_IN RESIZER"), 1);
    // The fit is now 8 / 9, about 0.89. The choice uses the unscaled height of 9, not the height
    // under the scale left by the previous fit.
    r.texMaxH = 0.9f; // 9 > 8: the height decides
    h.step(3);
    EXPECT_EQ(linesWith("RES__ RESIZE_IN RESIZER"), 2);
    EXPECT_EQ(linesWith("RES__ ON HEIGHT"), 1);
    EXPECT_NEAR(bg->transform().localScale().x, 8.0f / 9.0f, 1e-5f);
    r.playableAreaX = 0.6f;
    h.step(3);
    EXPECT_EQ(linesWith("RES__ RESIZE_IN RESIZER"), 3);
}

TEST_F(LocationResizerTest, LocationInitReportsTheResizerScaleWhenItFlattensZ) {
    auto& locObject = e.createObject("Backyard");
    auto& loc = locObject.addComponent<test::TestLocation>();
    bg->transform().setParent(&locObject.transform(), false);
    bg->addComponent<game::LocationResizerV2>();
    // Lets the resizer do its own fit first, so that the scale set by hand below is the one Init
    // finds.
    h.step();
    bg->transform().setLocalScale({0.5f, 0.25f, 3});
    loc.Init(nullptr, nullptr, nullptr);
    EXPECT_TRUE(plat::Log::contains("RES__ res scale in init: 0.5 : 0.25"));
    // The z of 3 is brought to 1 while x and y are reported as they were set.
    EXPECT_EQ(bg->transform().localScale().z, 1.0f);
}

TEST_F(LocationResizerTest, OlderResizerFitsTheBackdropToTheScreen) {
    auto& backdrop = e.createObject("Blur", root);
    auto& blur = backdrop.addComponent<plat::SpriteRenderer>(plat::Sprite::placeholder("blur", {100, 100}));
    auto& r = bg->addComponent<game::LocationResizer>();
    r.bluredBg = &blur;
    r.texMaxH = 0.5f;
    // Markers read as screen points: the bottom and top pixel rows.
    gm->topPoint->transform().setPosition({0, 720, 0});
    gm->bottomPoint->transform().setPosition({0, 0, 0});
    h.step();
    // The whole background counts here: 17.78 / 20, about 0.89. With a view 10 units high, pixel
    // row 0 is at y = -5, which is where the background is placed.
    const float screenW = cam->halfWidth() * 2.0f;
    EXPECT_NEAR(bg->transform().localScale().x, screenW / 20.0f, 1e-5f);
    EXPECT_EQ(bg->transform().position().y, -5.0f);
    // The backdrop is one unit square, so its scale equals the larger side of the screen, here the
    // width.
    EXPECT_NEAR(backdrop.transform().localScale().x, screenW, 1e-4f); // wider than high
    EXPECT_TRUE(plat::Log::contains("Name: Background"));
    EXPECT_TRUE(plat::Log::contains("Name parent: Location"));
}

TEST_F(LocationResizerTest, PlacingCircleHasThirtyPointsAroundItsCentre) {
    plat::LineRenderer* line =
        game::MyGizmos::highlightPlacingArea({1, 2, 0}, 2.0f, {1, 0, 0, 1}, &root->transform(), "Slot");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject().name(), "Line_Circ_Slot");
    EXPECT_EQ(line->sortingOrder(), 100);
    EXPECT_EQ(line->startWidth(), 0.1f);
    EXPECT_TRUE(line->loop());
    // An assertion that stops the test, since the lines below index into the points.
    ASSERT_EQ(line->positionCount(), 30);
    // Point 0 lies at angle zero, x = 1 + 2 = 3. Point 15 of 30 is half a turn on, x = 1 - 2 = -1,
    // at the centre's height.
    EXPECT_NEAR(line->position(0).x, 3.0f, 1e-5f);
    EXPECT_NEAR(line->position(15).x, -1.0f, 1e-5f);
    EXPECT_NEAR(line->position(15).y, 2.0f, 1e-5f);
    // Moves the points of the same line: centre 0 and radius 1 put point 0 at x = 1.
    game::MyGizmos::updateLine(line, {0, 0, 0}, 1.0f);
    EXPECT_NEAR(line->position(0).x, 1.0f, 1e-5f);
    game::MyGizmos::updateLine(nullptr, {0, 0, 0}, 1.0f); // nothing to do
}

} // namespace
