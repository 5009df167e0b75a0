/*
 * Checks the order in which renderers reach the screen and where cameras and screen-space boxes
 * land when the output has bars. The debug view is switched on for all these tests, so each drawn
 * sprite writes its name and the backend's label list reads as the draw order. Tests change the
 * scene, step a frame and compare that list; the placement tests look at the draw records instead.
 * World sprites come first, camera by camera, then the screen-space renderers.
 */
#include "RenderFixture.h"

#include <functional>
#include <vector>

namespace {

using rendertest::RenderFixture;
using Names = std::vector<std::string>;

struct Item {
    std::string name;
    std::string layer;
    int order;
    float z;
};
// Sprites to create and the names expected in draw order, the one drawn first, and so lowest, at
// the front.
struct OrderCase {
    const char* what;
    std::vector<Item> created; // in creation order
    Names drawn;
};

// The debug view writes each sprite's name: the names drawn tell the order.
class RenderOrderTest : public RenderFixture {
protected:
    // Without the debug view no names are drawn, and the label lists would be empty whatever the
    // order.
    RenderOrderTest() { rs.setDebugView(true); }
};

TEST_F(RenderOrderTest, WorldRenderersSortByLayerOrderZThenCreation) {
    const std::vector<OrderCase> cases = {
        {"layer beats order", {{"top", "VeryTop", -100, 0}, {"bg", "Background", 100, 0}}, {"bg", "top"}},
        {"order within a layer", {{"b", "Default", 2, 0}, {"a", "Default", 1, 0}}, {"a", "b"}},
        {"greater z is farther, drawn first",
         {{"near", "Default", 0, -1}, {"far", "Default", 0, 5}},
         {"far", "near"}},
        {"order beats z", {{"o2far", "Items", 2, 10}, {"o1near", "Items", 1, -10}}, {"o1near", "o2far"}},
        {"ties keep creation order",
         {{"zed", "Items", 3, 1}, {"abe", "Items", 3, 1}, {"mid", "Items", 3, 1}},
         {"zed", "abe", "mid"}},
        {"an unknown layer sorts as Default",
         {{"items", "Items", -5, 0}, {"unknown", "NoSuchLayer", 1, 0}, {"default", "Default", 0, 0}},
         {"default", "unknown", "items"}},
        {"VeryTop is last whatever the order",
         {{"vt", "VeryTop", -1000, 50}, {"ui", "UI", 1000, -50}, {"fg", "Foreground", 0, 0}},
         {"fg", "ui", "vt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<plat::GameObject*> made;
        for (const Item& it : c.created) {
            // Depth is given through the position's z. It only decides between equal layers and
            // orders: "o2far" at z 10 is farther than "o1near" at -10, yet draws later because its
            // order is 2 against 1.
            made.push_back(&sprite(it.name, {0, 0, it.z}, it.layer, it.order).gameObject());
        }
        h.step();
        EXPECT_EQ(nb.labels(), c.drawn);
        // Clears the scene for the next case, whose label list must hold its own sprites only.
        for (auto* go : made) {
            e.destroy(*go);
        }
    }
}

TEST_F(RenderOrderTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    auto& a = sprite("shown");
    auto& b = sprite("disabled");
    auto& c = sprite("inactive");
    b.setEnabled(false);
    c.gameObject().setActive(false);
    h.step();
    EXPECT_EQ(nb.labels(), (Names{"shown"}));
    // The states are swapped to show that neither switch is final. The two that return keep their
    // creation order.
    b.setEnabled(true);
    c.gameObject().setActive(true);
    a.gameObject().setActive(false);
    h.step();
    EXPECT_EQ(nb.labels(), (Names{"disabled", "inactive"}));
}

// The frame keeps what it draws between frames only while nothing changed: each change between two
// frames shows in the next one.
TEST_F(RenderOrderTest, WhatIsDrawnFollowsEveryChangeBetweenFrames) {
    auto& a = sprite("a");
    auto& b = sprite("b");
    auto& hidden = e.createObject("Hidden");
    hidden.setActive(false);
    h.step();
    ASSERT_EQ(nb.labels(), (Names{"a", "b"}));

    struct Step {
        const char* what;
        std::function<void()> change;
        Names drawn;
    };
    // Filled in by the step that creates "c" and used by the last one, so the steps only work in
    // the order listed.
    plat::SpriteRenderer* late = nullptr;
    // All steps act on one scene and build on each other. For example, "b" stays under the hidden
    // object from the second step on, so destroying that object later takes "b" with it and leaves
    // only "c".
    const std::vector<Step> steps = {
        {"an idle frame", [] {}, {"a", "b"}},
        {"moved under an inactive parent", [&] { b.transform().setParent(&hidden.transform()); }, {"a"}},
        {"the parent activated", [&] { hidden.setActive(true); }, {"a", "b"}},
        {"a renderer destroyed", [&] { e.destroy(a); }, {"b"}},
        {"a new sprite", [&] { late = &sprite("c"); }, {"b", "c"}},
        {"an object destroyed", [&] { e.destroy(hidden); }, {"c"}},
        {"a renderer disabled", [&] { late->setEnabled(false); }, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        h.step();
        EXPECT_EQ(nb.labels(), s.drawn);
    }
}

TEST_F(RenderOrderTest, CamerasDrawByDepthThroughTheirCullingMasks) {
    auto& world = sprite("world");
    auto& ui = sprite("ui");
    ui.gameObject().setLayer(5);
    // Every layer except 5; the second camera takes layer 5 alone. The masks split the two
    // sprites, so neither is drawn twice.
    cam.setCullingMask(~(1u << 5));
    auto& uiCamGo = e.createObject("UICamera");
    // The camera and its sprite are both moved 100 units aside, so the sprite is in the middle of
    // this camera's view and far outside the main one's.
    uiCamGo.transform().setPosition({100, 0, -10});
    auto& uiCam = uiCamGo.addComponent<plat::Camera>();
    uiCam.setCullingMask(1u << 5);
    ui.transform().setPosition({100, 0, 0});
    // Created later but with a lower depth: it draws first.
    uiCam.setDepth(-1);
    h.step();
    EXPECT_EQ(nb.labels(), (Names{"ui", "world"}));
    EXPECT_EQ(rs.lastFrame().cameras, 2);
    // Raising the depth above the main camera's reverses the order, though nothing was created or
    // destroyed.
    uiCam.setDepth(3);
    h.step();
    EXPECT_EQ(nb.labels(), (Names{"world", "ui"}));
    uiCam.setEnabled(false);
    h.step();
    EXPECT_EQ(nb.labels(), (Names{"world"}));
    (void)world;
}

// A screen-space box: pixels, origin bottom left of the game area.
class ScreenBox : public plat::Renderer {
public:
    std::string label;
    glm::vec2 lo{0}, hi{0};
    // Takes this renderer out of the cameras' sorting: it draws after them, with y counted upwards
    // from the bottom of the game area.
    bool screenSpace() const override { return true; }
    void draw(plat::RenderContext& ctx) override {
        const glm::vec3 pts[4] = {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
        ctx.fillPolygon(pts, plat::Color{0, 0, 1, 1});
        ctx.drawLabel(label, {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0}, 20, plat::Color::white());
    }
    // Empty bounds do not keep a screen-space renderer from being drawn, as the test below shows.
    plat::Bounds bounds() const override { return {}; }
};

TEST_F(RenderOrderTest, ScreenSpaceDrawsAfterEveryCameraBySortingOrderInGamePixels) {
    nb.setOutputSize({1280, 820}); // bars of 50 px above and below
    auto addBox = [&](const std::string& name, int order) -> ScreenBox& {
        auto& b = e.createObject(name).addComponent<ScreenBox>();
        b.label = name;
        b.setSortingOrder(order);
        return b;
    };
    auto& hud = addBox("hud", 10);
    addBox("back", -3);
    // The highest layer with a large order, and still drawn before "back" at -3: sorting orders
    // are not compared between world and screen space.
    sprite("world", {0, 0, 0}, "VeryTop", 500);
    hud.lo = {0, 0};
    hud.hi = {100, 40};
    h.step();
    EXPECT_EQ(nb.labels(), (Names{"world", "back", "hud"}));
    EXPECT_EQ(rs.lastFrame().screenDraws, 2);
    // The hud's bottom-left pixel sits on the bottom edge of the game area, above the lower bar.
    const plat::DrawRecord* fill = nullptr;
    for (const auto& r : nb.records()) {
        // Finds the hud by its right edge at 100. The world sprite spans 568 to 712 and the other
        // box has no size, so neither matches.
        if (r.kind == plat::DrawRecord::Kind::Triangles && r.max.x == 100.0f) {
            fill = &r;
        }
    }
    ASSERT_NE(fill, nullptr);
    // Output y runs downwards. The game area ends at 50 + 720 = 770, so a box 40 high on its
    // bottom edge spans 730 to 770.
    EXPECT_FLOAT_EQ(fill->min.y, 770.0f - 40.0f);
    EXPECT_FLOAT_EQ(fill->max.y, 770.0f);
    ASSERT_TRUE(fill->clip.has_value());
    EXPECT_EQ(fill->clip->y, 50);
    EXPECT_EQ(fill->clip->h, 720);
}

TEST_F(RenderOrderTest, FirstCameraFillsTheGameAreaAndBarsTakeTheClearColour) {
    // A 720 high output holds a game area 1280 wide, which leaves (1600 - 1280) / 2 = 160 pixels
    // on each side, so the background runs from 160 to 1440.
    nb.setOutputSize({1600, 720});
    cam.setBackgroundColor({0.2f, 0.3f, 0.4f, 1});
    h.step();
    // The camera's colour is drawn as a quad over the game area rather than used to clear,
    // otherwise the bars would take it too.
    EXPECT_EQ(nb.lastClearColor(), plat::Color::black());
    const auto* bg = fillOf({0.2f, 0.3f, 0.4f, 1});
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->min, glm::vec2(160, 0));
    EXPECT_EQ(bg->max, glm::vec2(1440, 720));
    // The camera measures the game area, not the whole output of 1600.
    EXPECT_EQ(cam.pixelSize(), glm::vec2(1280, 720));
}

} // namespace
