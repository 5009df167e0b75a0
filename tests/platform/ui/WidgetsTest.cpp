/*
 * Puts canvas widgets and world text on a live scene and checks what they draw, how they measure
 * and what their events report. Drawing goes into a FakeContext, which records each call by kind
 * with its points, colour and texture. Those records pile up from draw to draw, so a test clears
 * ctx.calls before it counts again. Recorded points are in output pixels, whereas drawnRect and
 * the text's character boxes are local to the widget. Taps run through the fixture's press and
 * release, a frame for each, so a handler has run by the time tap returns.
 */
#include "FakeRender.h"
#include "platform/log/Log.h"
#include "platform/text/TextSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "UiFixture.h"

#include <array>
#include <cmath>

namespace {

class WidgetsTest : public test::UiFixture {
protected:
    // The rectangle comes from image(), so the object carries an Image beside the Text. Its colour
    // is set to clear, leaving the text as the only visible part.
    plat::Text& text(const std::string& name, glm::vec2 centre, glm::vec2 size, std::string s) {
        auto& img = image(name, centre, size);
        auto& go = img.gameObject();
        img.setColor(plat::Color::clear());
        auto& t = go.addComponent<plat::Text>();
        t.setText(std::move(s));
        return t;
    }
    test::FakeContext ctx;
};

TEST_F(WidgetsTest, CanvasDrawsInTreeOrderWithGroupAlphaAndMasks) {
    auto& a = image("a", {500, 500}, {100, 100});
    a.setColor({1, 0, 0, 1});
    auto& b = image("b", {520, 500}, {100, 100});
    b.setColor({0, 1, 0, 0.5f});
    b.gameObject().addComponent<plat::CanvasGroup>().setAlpha(0.5f);
    // With b as the parent, image() subtracts b's position, (-440, -40) from the canvas centre.
    // The same screen point then gives an anchored position of (0, 0), right in the middle of b.
    auto& masked = image("masked", {520, 500}, {40, 40}, &b.gameObject());
    masked.setSprite("Key");
    b.gameObject().addComponent<plat::RectMask>();
    auto& hidden = image("hidden", {0, 0}, {10, 10});
    hidden.gameObject().setActive(false);
    ctx.fake.size = {960, 540}; // half the reference: everything at half size
    canvas->draw(ctx);

    const auto fills = ctx.of("fill");
    // Three of the four images draw, as the inactive one is left out. ASSERT stops the test here,
    // since the indexing below would otherwise run past the end.
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].color, (plat::Color{1, 0, 0, 1}));
    EXPECT_NEAR(fills[1].color.a, 0.25f, 1e-6); // its own alpha times the group's
    // The child takes the group's 0.5 but not the 0.5 of its parent's own colour; with both it
    // would come to 0.25.
    EXPECT_NEAR(fills[2].color.a, 0.5f, 1e-6);
    EXPECT_NEAR(fills[0].points[0].x, 225.0f, 1e-3); // (500 - 50) / 2
    // Point 2 is the top right corner: (500 + 50) / 2.
    EXPECT_NEAR(fills[0].points[2].y, 275.0f, 1e-3);
    // The mask wraps the children only; the sprite's name shows in the debug view alone.
    auto kinds = [&] {
        std::vector<std::string> order;
        for (const auto& c : ctx.calls) {
            order.push_back(c.kind);
        }
        return order;
    };
    EXPECT_EQ(kinds(), (std::vector<std::string>{"fill", "fill", "push", "fill", "pop"}));
    ctx.calls.clear();
    ctx.debug = true;
    canvas->draw(ctx);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"fill", "fill", "push", "fill", "label", "pop"}));
    EXPECT_EQ(ctx.of("label")[0].text, "Key");
}

TEST_F(WidgetsTest, AnImageDrawsItsPictureFittedAndTintedElseItsRectangle) {
    auto& img = image("icon", {960, 540}, {200, 100});
    img.setColor({1, 1, 1, 0.5f});
    img.setSprite("egg_icon");
    img.setPicture("egg");
    canvas->draw(ctx);
    ASSERT_EQ(ctx.of("texture").size(), 1u);
    EXPECT_TRUE(ctx.of("fill").empty()) << "the picture alone";
    EXPECT_TRUE(ctx.of("label").empty()) << "the sprite name only in the debug view";
    const auto quad = ctx.of("texture")[0];
    EXPECT_EQ(quad.texture, 9u);
    // The 200 x 100 rectangle limits a square picture to 100 x 100, so it spans 910 to 1010 and
    // stays centred on 960.
    EXPECT_NEAR(quad.points[1].x - quad.points[0].x, 100.0f, 1e-3) << "square, as high as the rect";
    EXPECT_NEAR((quad.points[0].x + quad.points[1].x) / 2, 960.0f, 1e-3);
    EXPECT_FLOAT_EQ(quad.color.a, 0.5f);

    // A fill shows its part of the picture through a clip.
    ctx.calls.clear();
    img.setFillMethod(plat::Image::FillMethod::Horizontal);
    img.setFillAmount(0.25f);
    canvas->draw(ctx);
    std::vector<std::string> kinds;
    for (const auto& c : ctx.calls) {
        kinds.push_back(c.kind);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"push", "texture", "pop"}));
    // The clip is a quarter of the 200 wide rectangle, 50. A quarter of the fitted picture would
    // be only 25.
    EXPECT_NEAR(ctx.of("push")[0].points[1].x - ctx.of("push")[0].points[0].x, 50.0f, 1e-3);

    ctx.calls.clear();
    img.setFillMethod(plat::Image::FillMethod::None);
    // With no texture to be had under this name, the image falls back to one plain fill, even
    // though its sprite name is still set.
    img.setPicture("missing");
    canvas->draw(ctx);
    EXPECT_TRUE(ctx.of("texture").empty());
    ASSERT_EQ(ctx.of("fill").size(), 1u);
}

TEST_F(WidgetsTest, ImageFillShowsOnlyPartOfTheRect) {
    auto& img = image("bar", {960, 540}, {200, 40});
    img.setFillMethod(plat::Image::FillMethod::Horizontal);
    img.setFillAmount(0.25f);
    auto r = img.drawnRect();
    // Local x runs from -100 to 100 around the centre. A quarter of 200 is 50, so a fill from the
    // left ends at -100 + 50 = -50.
    EXPECT_NEAR(r[0].x, -100.0f, 1e-4);
    EXPECT_NEAR(r[1].x, -50.0f, 1e-4);
    // Origin 1 fills from the other end, so the same quarter starts at 100 - 50 = 50.
    img.setFillOrigin(1);
    r = img.drawnRect();
    EXPECT_NEAR(r[0].x, 50.0f, 1e-4);
    img.setFillMethod(plat::Image::FillMethod::Vertical);
    // NaN is ignored and the last good amount stays, while a number beyond the range is clamped,
    // here 3 to 1.
    img.setFillAmount(NAN);
    EXPECT_EQ(img.fillAmount(), 0.25f);
    img.setFillAmount(3.0f);
    EXPECT_EQ(img.fillAmount(), 1.0f);
    img.setFillMethod(plat::Image::FillMethod::None);
    img.setPreserveAspect(true);
    // Only the ratio of the native size matters here: 10 x 10 is scaled up until the height of 40
    // stops it.
    img.setNativeSize(glm::vec2(10, 10));
    r = img.drawnRect();
    EXPECT_NEAR(r[1].x - r[0].x, 40.0f, 1e-4); // a square inside 200 x 40
    EXPECT_NEAR(r[0].x, -20.0f, 1e-4);
}

TEST_F(WidgetsTest, TextDrawsFromACachedTextureAndAnswersInLocalSpace) {
    auto& t = text("label", {960, 540}, {300, 100}, "Hello world");
    t.setFontSize(30);
    canvas->draw(ctx);
    ASSERT_EQ(ctx.of("texture").size(), 1u);
    EXPECT_EQ(ctx.fake.created.size(), 1u);
    canvas->draw(ctx);
    EXPECT_EQ(ctx.fake.created.size(), 1u); // unchanged text: the same texture
    t.setText("Hello there");
    canvas->draw(ctx);
    EXPECT_EQ(ctx.fake.created.size(), 2u);
    // A limit of 0 hides the text without shortening it: no texture is drawn, yet the layout
    // queries below still see the whole string.
    t.setMaxVisibleCharacters(0);
    ctx.calls.clear();
    canvas->draw(ctx);
    EXPECT_TRUE(ctx.of("texture").empty());

    // Local space: origin at the pivot, y up; the first line starts at the rect's top-left.
    const auto c0 = t.character(0);
    // Half of the 300 x 100 box lies on each side of the pivot, so its top left is (-150, 50).
    EXPECT_NEAR(c0.left, -150.0f, 1e-3);
    EXPECT_NEAR(c0.top, 50.0f, 1e-3);
    EXPECT_LT(c0.bottom, c0.top);
    EXPECT_EQ(t.lineCount(), 1);
    // "Hello there" has 11 characters with the space, counted in full although none is visible at
    // the moment.
    EXPECT_EQ(t.characterCount(), 11);

    // Best fit through the widget; the size it arrived at is readable.
    t.setText("A rather long line of speech that has to fit inside the cloud");
    t.setBestFit(true, 10, 60);
    // Best fit reports its result through usedFontSize and leaves the requested fontSize alone,
    // which is why the check after the NaN still finds the 30 set at the start.
    EXPECT_LT(t.usedFontSize(), 60.0f);
    EXPECT_TRUE(t.layout().fitsBox());
    t.setFontSize(NAN);
    EXPECT_EQ(t.fontSize(), 30.0f);

    // Automatic container sizing makes the rectangle hug the text.
    t.setBestFit(false, 10, 60);
    t.setText("Hi");
    t.setAutoSizeContainer(true);
    t.layout();
    EXPECT_NEAR(t.rectTransform().size().x, t.renderedWidth(), 1e-3);
    EXPECT_NEAR(t.rectTransform().size().y, t.renderedHeight(), 1e-3);
    // The box was 300 wide until now, so a width below 100 proves that it shrank, and not merely
    // that the text is short.
    EXPECT_LT(t.rectTransform().size().x, 100.0f);
}

TEST_F(WidgetsTest, TextOnAScaledCanvasIsRasterisedAtTheSizeItIsDrawn) {
    auto& t = text("label", {960, 540}, {300, 100}, "Hello world");
    t.setFontSize(30);
    canvas->draw(ctx); // at the reference size
    ASSERT_EQ(ctx.fake.created.size(), 1u);
    const glm::ivec2 full(ctx.fake.created[0].w, ctx.fake.created[0].h);

    // Each texel lands on one output pixel, so the backend copies it unscaled.
    std::array<test::FakeContext, 2> contexts; // each a backend of its own, alive as long as the cache
    for (std::size_t i = 0; i < contexts.size(); ++i) {
        const float scale = i == 0 ? 0.5f : 2.0f / 3.0f;
        SCOPED_TRACE(scale);
        test::FakeContext& fresh = contexts[i];
        // The rounding comes before the conversion because ivec2 cuts off the fraction: 1920 * 2/3
        // in floats may land just below 1280 and would then become 1279.
        fresh.fake.size = glm::ivec2(glm::round(glm::vec2(1920, 1080) * scale));
        canvas->draw(fresh); // a backend of its own: its texture is made for it
        ASSERT_EQ(fresh.fake.created.size(), 1u);
        const glm::ivec2 made(fresh.fake.created[0].w, fresh.fake.created[0].h);
        // The texture shrinks with the canvas, but its sides are whole pixels, so up to 2 pixels
        // of difference are allowed. The quad checks further down are strict, as they compare with
        // the texture really made.
        EXPECT_NEAR(made.x, full.x * scale, 2.0f);
        EXPECT_NEAR(made.y, full.y * scale, 2.0f);
        const auto quads = fresh.of("texture");
        ASSERT_EQ(quads.size(), 1u);
        const auto& q = quads[0].points; // bottom left, bottom right, top right, top left
        EXPECT_NEAR(q[1].x - q[0].x, static_cast<float>(made.x), 0.01f);
        EXPECT_NEAR(q[2].y - q[1].y, static_cast<float>(made.y), 0.01f);
    }
    t.gameObject().setActive(false); // gives its texture back while its backend is alive
}

TEST_F(WidgetsTest, TogglesFlipOnClickAndAGroupKeepsOneOn) {
    auto& groupGo = e.createObject("group", &canvas->gameObject());
    auto& group = groupGo.addComponent<plat::ToggleGroup>();
    auto& a = image("a", {200, 200}, {50, 50}).gameObject().addComponent<plat::Toggle>();
    auto& b = image("b", {400, 200}, {50, 50}).gameObject().addComponent<plat::Toggle>();
    auto& check = image("check", {200, 200}, {20, 20}, &a.gameObject());
    a.setGraphic(&check);
    std::vector<bool> changes;
    a.onValueChanged.add([&](bool on) { changes.push_back(on); });
    tap({200, 200});
    EXPECT_TRUE(a.isOn());
    EXPECT_TRUE(check.enabled());
    // The check mark now shows at the very point being tapped, so this tap must get to the toggle
    // although a child image lies over it.
    tap({200, 200});
    EXPECT_FALSE(a.isOn());
    EXPECT_FALSE(check.enabled());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // Both toggles are off when they join, so the group starts with none on. The rule that one
    // stays on is seen to hold after the first tap.
    a.setGroup(&group);
    b.setGroup(&group);
    tap({200, 200});
    tap({400, 200});
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    tap({400, 200}); // the one on stays on
    EXPECT_TRUE(b.isOn());
    // With this allowed, a tap on the only toggle that is on turns it off and leaves the group
    // empty.
    group.setAllowSwitchOff(true);
    tap({400, 200});
    EXPECT_FALSE(group.anyTogglesOn());
    // This really turns a on, as it was off since b took over, but sends no event. The count below
    // therefore stays at 4.
    a.setIsOnWithoutNotify(true);
    EXPECT_EQ(changes.size(), 4u); // on, off, on (by click), off (b took over)
}

TEST_F(WidgetsTest, DropdownOpensAListAndAnItemChoosesTheValue) {
    auto& img = image("languages", {960, 700}, {300, 50});
    auto& dd = img.gameObject().addComponent<plat::Dropdown>();
    auto& captionGo = e.createObject("caption", &img.gameObject());
    auto& caption = captionGo.addComponent<plat::Text>();
    // Keeps the caption out of pointer hits, so that a tap on the dropdown lands on the dropdown's
    // own image.
    caption.setRaycastTarget(false);
    dd.setCaptionText(&caption);
    dd.setOptions({"English", "Deutsch", "Arabic (ar)"});
    // Setting the options is enough to fill the caption with the first one; nothing has been
    // chosen yet.
    EXPECT_EQ(caption.text(), "English");
    std::vector<int> chosen;
    dd.onValueChanged.add([&](int v) { chosen.push_back(v); });

    tap({960, 700});
    ASSERT_TRUE(dd.isExpanded());
    // Items hang below the dropdown's bottom edge (675), 40 pixels each: the second at 595..635.
    tap({960, 615});
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(caption.text(), "Deutsch");
    EXPECT_FALSE(dd.isExpanded());
    // isExpanded turns false with the tap itself, but the list object is only looked for after a
    // further frame, when it has gone.
    h.step();
    EXPECT_EQ(dd.listObject(), nullptr);

    tap({960, 700});
    ASSERT_TRUE(dd.isExpanded());
    tap({100, 100}); // the blocker closes it and nothing else happens
    EXPECT_FALSE(dd.isExpanded());
    EXPECT_EQ(chosen.size(), 1u);
    // An index past the end is clamped to the last option: 7 becomes 2 with three options.
    dd.setValue(7);
    EXPECT_EQ(dd.value(), 2);
}

TEST_F(WidgetsTest, WorldTextDrawsAtItsTransformInWorldUnits) {
    auto& go = e.createObject("sign");
    go.transform().setPosition({2, 1, 0});
    auto& mesh = go.addComponent<plat::TextMesh>();
    mesh.setText("Saloon");
    mesh.setFontSize(0.5f);
    mesh.setSortingOrder(3);
    EXPECT_FALSE(mesh.screenSpace());
    // World text is drawn by its own draw call and needs no canvas, so the recorded points are
    // world units.
    mesh.draw(ctx);
    const auto tex = ctx.of("texture");
    ASSERT_EQ(tex.size(), 1u);
    // Points 0 and 2 are opposite corners, so their average is the middle of the quad.
    const glm::vec3 centre = (tex[0].points[0] + tex[0].points[2]) * 0.5f;
    EXPECT_NEAR(centre.x, 2.0f, 0.2f); // centred on the transform
    EXPECT_NEAR(centre.y, 1.0f, 0.2f);
    const glm::vec2 size = mesh.renderedSize();
    EXPECT_GT(size.x, 1.0f);
    EXPECT_LT(size.y, 1.0f);
    // A negative size is refused and the earlier 0.5 stays.
    mesh.setFontSize(-1.0f);
    EXPECT_EQ(mesh.fontSize(), 0.5f);

    // The hidden sizing copy of a world speech cloud: best fit in a box of world units.
    mesh.setText("A long remark that will not fit at the largest size");
    mesh.setBoxSize({3, 1});
    mesh.setBestFit(true, 0.1f, 1.0f);
    const float used = mesh.usedFontSize();
    // Strictly below the maximum of 1.0, so the fit had to shrink the text to get it into the 3 x
    // 1 box.
    EXPECT_LT(used, 1.0f);
    EXPECT_GE(used, 0.1f);
    EXPECT_LE(mesh.renderedSize().y, 1.0f + 1e-3f);
}

} // namespace
