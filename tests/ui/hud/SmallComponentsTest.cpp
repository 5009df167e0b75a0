/*
 * Checks four small interface components on a bare canvas: a progress bar, a sliding button face,
 * an image that passes presses on to what lies under it, and a width limiter. Each test builds its
 * elements with element(), attaches the component, and steps frames so that the component can
 * react before its effect is read. Pointer events use screen positions taken from the elements
 * themselves.
 */
#include "core/assets/EasyProgressBar.h"
#include "platform/input/PointerInput.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/Harness.h"
#include "ui/hud/ButtLiana.h"
#include "ui/hud/IMAGE___TOP.h"
#include "ui/hud/IMAGE___UNDER.h"
#include "ui/hud/MinMaxSizeForRectTr.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Interface elements on a canvas of the headless game harness (1280 x 720 window).
class SmallComponentsTest : public ::testing::Test {
protected:
    test::GameHarness h;
    // Refers to the engine owned by h, so h has to stay declared above it: members are initialised
    // in order of declaration.
    plat::Engine& e = h.engine();
    plat::GameObject* canvas = nullptr;

    void SetUp() override {
        canvas = &e.createObject("Canvas");
        canvas->addComponent<plat::Canvas>();
    }
    // Creates an image of the given size under the canvas. SetUp must have run first, since the
    // canvas is the parent of the new object.
    plat::Image& element(const std::string& name, glm::vec2 size, glm::vec2 pos = {0.0f, 0.0f}) {
        auto& go = e.createObject(name, canvas);
        auto& rt = plat::RectTransform::of(go);
        rt.setSize(size);
        rt.setAnchoredPosition(pos);
        return go.addComponent<plat::Image>();
    }
    glm::vec2 centre(plat::GameObject& go) { return plat::RectTransform::of(go).screenRect().center(); }
    plat::PointerInput& input() { return e.system<plat::PointerInput>(); }
};

TEST_F(SmallComponentsTest, TheProgressBarDrawsItsFillInProportionAndPassesEveryValueToItsMaterial) {
    auto& image = element("Bar", {800.0f, 40.0f});
    auto& bar = image.gameObject().addComponent<game::EasyProgressBar>();
    ASSERT_NE(bar.material(), nullptr);
    EXPECT_EQ(bar.material()->name(), game::EasyProgressBar::ShaderName);
    bar.setFillAmount(0.25f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f); // picked up on the next frame
    h.step();
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    EXPECT_EQ(image.fillMethod(), plat::Image::FillMethod::Horizontal);
    bar.setFillAmount(0.0f);
    h.step();
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
    // A value above 1 separates the two paths: the image ends up at 1, while the material receives
    // 1.7 unchanged.
    bar.setFillAmount(1.7f);
    h.step();
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(bar.material()->getFloat("_FillAmount"), 1.7f);
    // The size comes from the rectangle given to element(), with the last two components left at
    // 0.
    EXPECT_EQ(bar.material()->getVector("_Size"), glm::vec4(800.0f, 40.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(bar.material()->getFloat("_Roundness"), 0.5f);
    EXPECT_FLOAT_EQ(bar.material()->getFloat("_BorderSize"), 0.15f);
}

TEST_F(SmallComponentsTest, TheSlidingFaceFollowsPressAndHoverAndStaysDownUntilReleased) {
    auto& face = element("Face", {200.0f, 100.0f});
    auto& slide = face.gameObject().addComponent<game::ButtLiana>();
    slide.pressedShift = -10.0f;
    slide.highlightedShift = 4.0f;
    slide.transitionDuration = 0.0f; // a jump in one frame
    auto& rt = plat::RectTransform::of(face.gameObject());
    h.step();
    const glm::vec2 over = centre(face.gameObject());
    input().pointerMoved(over);
    // Two frames give the pointer event time to be seen and the zero-length transition time to
    // land.
    h.step(2);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().y, 4.0f);
    input().pointerPressed(over);
    h.step(2);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().y, -10.0f);
    input().pointerMoved({5.0f, 5.0f}); // dragged out: stays down
    h.step(2);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().y, -10.0f);
    // Released outside the face, so it returns to 0 and not to the hover shift of 4.
    input().pointerReleased({5.0f, 5.0f});
    h.step(2);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().y, 0.0f);
}

TEST_F(SmallComponentsTest, ASlideTakesItsDuration) {
    auto& face = element("Face", {200.0f, 100.0f});
    auto& slide = face.gameObject().addComponent<game::ButtLiana>();
    slide.pressedShift = -12.0f;
    slide.transitionDuration = 0.5f;
    h.step();
    input().pointerPressed(centre(face.gameObject()));
    // Half of the 0.5 s slide to -12, so an even movement would stand near -6. The bounds of -3
    // and -9 allow 3 units either way for frame timing.
    h.runFor(0.25f);
    const float y = plat::RectTransform::of(face.gameObject()).anchoredPosition().y;
    EXPECT_LT(y, -3.0f);
    EXPECT_GT(y, -9.0f);
    // Brings the total to 0.65 s, past the end of the slide. The tolerance below is 12 / 30 = 0.4
    // units.
    h.runFor(0.4f);
    // The last frame of the slide lands within one frame's share of the target.
    EXPECT_NEAR(plat::RectTransform::of(face.gameObject()).anchoredPosition().y, -12.0f, 12.0f / 30.0f);
}

TEST_F(SmallComponentsTest, APressOnThePassThroughImageReachesTheFirstEnabledHandlerOfEachObjectBelow) {
    auto& under = element("Under", {300.0f, 300.0f});
    // Two handlers sit on one object, so the test can tell whether a press reaches just the first
    // or both.
    auto& first = under.gameObject().addComponent<game::IMAGE___UNDER>();
    under.gameObject().addComponent<game::IMAGE___UNDER>();
    auto& plain = element("Plain", {300.0f, 300.0f}); // no handler: gets nothing
    (void)plain;
    // Created last under the same canvas and at the same place, so it is drawn over the others and
    // receives the press itself.
    auto& top = element("Top", {300.0f, 300.0f});
    top.gameObject().addComponent<game::IMAGE___TOP>();
    h.step();
    plat::Log::clearRecent();
    input().pointerPressed(centre(top.gameObject()));
    h.step();
    input().pointerReleased(centre(top.gameObject()));
    h.step();
    // The handler writes a log line when it is pressed, so counting those lines counts the
    // handlers reached. The expected 1 means that the second handler on the object stayed silent.
    int reached = 0;
    for (const auto& line : plat::Log::recent()) {
        reached += line.find("CC__ UNDER OnMouseDown") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reached, 1);
    first.setEnabled(false); // the next enabled one takes it
    // Clears the line left by the first press, which would otherwise satisfy the check below.
    plat::Log::clearRecent();
    input().pointerPressed(centre(top.gameObject()));
    h.step();
    EXPECT_TRUE(plat::Log::contains("CC__ UNDER OnMouseDown"));
}

TEST_F(SmallComponentsTest, TheWidthLimiterPinsTheRectangleToItsBoundsAndFollowsTheCanvasBetween) {
    auto& frame = element("Frame", {0.0f, 100.0f});
    auto& canvasRt = plat::RectTransform::of(*canvas);
    const float canvasWidth = canvasRt.size().x;
    auto& limiter = frame.gameObject().addComponent<game::MinMaxSizeForRectTr>();
    limiter.canvas = &canvasRt;
    // The canvas is 10 wider than this maximum, so the frame, which starts at width 0, must be
    // pinned to the maximum.
    limiter.maxWidth = canvasWidth - 10.0f;
    limiter.minWidth = 300.0f;
    h.step();
    auto& rt = plat::RectTransform::of(frame.gameObject());
    EXPECT_FLOAT_EQ(rt.size().x, canvasWidth - 10.0f);
    // Further frames must leave the width alone, so a limiter that kept adding or shrinking would
    // fail here.
    h.step(3);
    EXPECT_FLOAT_EQ(rt.size().x, canvasWidth - 10.0f);
    EXPECT_FLOAT_EQ(limiter.curWidth(), canvasWidth - 10.0f);

    limiter.maxWidth = canvasWidth + 500.0f;
    // Now the minimum is 100 above the canvas width, so the lower bound decides and the frame
    // becomes wider than the canvas.
    limiter.minWidth = canvasWidth + 100.0f;
    limiter.UpdateSize("test");
    EXPECT_FLOAT_EQ(rt.size().x, canvasWidth + 100.0f);
    // The canvas width now lies between 100 and its own width plus 500, so neither bound applies
    // and the frame takes exactly that width.
    limiter.minWidth = 100.0f;
    limiter.UpdateSize("test");
    EXPECT_FLOAT_EQ(rt.size().x, canvasWidth);
}

} // namespace
