/*
 * Checks how masks, materials, lines and the debug view change what is drawn, mostly by stepping a
 * frame and searching the draw records. Fills are found by their exact final colour, so sprites
 * that share a scene here need distinct colours. Colour rules are mostly read from finalColor()
 * right after a setter, without a frame, while clips, labels and batches exist only after a step.
 * The rectangle arithmetic behind masking is also tested by itself, without a scene.
 */
#include "platform/log/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/SpriteMask.h"
#include "RenderFixture.h"

#include <vector>

namespace {

using rendertest::RenderFixture;

class MaskMaterialTest : public RenderFixture {
protected:
    // Puts the mask on an object of its own, so it acts on sprites it has no parent link to. The
    // object stays in the scene even when a test ignores the returned reference.
    plat::SpriteMask& mask(glm::vec3 pos, glm::vec2 size) {
        auto& go = e.createObject("mask");
        go.transform().setPosition(pos);
        auto& m = go.addComponent<plat::SpriteMask>();
        m.setSize(size);
        return m;
    }
    // Fills of the sprite's colour, one per clip piece.
    std::vector<plat::DrawRecord> fillsOf(plat::Color c) const {
        // Records are copied out, so the result does not point into the record list that later
        // frames write to.
        std::vector<plat::DrawRecord> out;
        for (const auto& r : nb.records()) {
            // Four vertices means a single quad, which keeps the 16-vertex outline out of the
            // count whatever its colour.
            if (r.kind == plat::DrawRecord::Kind::Triangles && r.vertexCount == 4 && r.color == c) {
                out.push_back(r);
            }
        }
        return out;
    }
};

TEST_F(MaskMaterialTest, InsideMaskClipsToTheMaskAndHidesWithoutOne) {
    auto& sr = sprite("masked");
    sr.setColor({1, 0, 0, 1});
    sr.setMaskInteraction(plat::MaskInteraction::VisibleInsideMask);
    rs.setDebugView(true); // the name too
    h.step();
    EXPECT_TRUE(fillsOf(sr.finalColor()).empty()); // no mask: nothing to be seen through

    // 72 pixels per unit: a 1 x 1 mask at (1, 0) covers x 676..748 and y 324..396 of the output.
    auto& m = mask({1, 0, 0}, {1, 1});
    h.step();
    auto fills = fillsOf(sr.finalColor());
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_TRUE(fills[0].clip.has_value());
    // The clip is the mask's full rectangle and not its overlap with the sprite, whose right edge
    // is already at 640 + 72 = 712.
    EXPECT_EQ(fills[0].clip->x, 676);
    EXPECT_EQ(fills[0].clip->y, 324);
    EXPECT_EQ(fills[0].clip->w, 72);
    EXPECT_EQ(fills[0].clip->h, 72);
    // The name is clipped with it.
    ASSERT_EQ(nb.labels().size(), 1u);
    for (const auto& r : nb.records()) {
        if (r.kind == plat::DrawRecord::Kind::Text) {
            ASSERT_TRUE(r.clip.has_value());
            EXPECT_EQ(r.clip->x, 676);
            EXPECT_EQ(r.clip->w, 72);
        }
    }

    // A disabled mask counts as no mask, so the sprite is hidden again.
    m.setEnabled(false);
    h.step();
    EXPECT_TRUE(fillsOf(sr.finalColor()).empty());
}

TEST_F(MaskMaterialTest, OutsideMaskDrawsAroundTheMaskAndUnmaskedIgnoresIt) {
    auto& out = sprite("outside");
    out.setColor({0, 1, 0, 1});
    out.setMaskInteraction(plat::MaskInteraction::VisibleOutsideMask);
    auto& plain = sprite("plain");
    plain.setColor({0, 0, 1, 1});
    h.step();
    ASSERT_EQ(fillsOf(out.finalColor()).size(), 1u); // no mask: drawn whole
    mask({0, 0, 0}, {1, 1});
    h.step();
    const auto fills = fillsOf(out.finalColor());
    ASSERT_EQ(fills.size(), 4u); // below, above, left and right of the mask
    // A 1 x 1 mask at the origin is 72 pixels wide around the centre (640, 360), so it starts at
    // 640 - 36 = 604 and 360 - 36 = 324.
    const plat::PixelRect hole{604, 324, 72, 72};
    for (const auto& f : fills) {
        ASSERT_TRUE(f.clip.has_value());
        // Sharing an edge counts as apart, because x + w is the first pixel past a rectangle. A
        // strip that ends at 604 therefore passes.
        const bool apart = f.clip->x + f.clip->w <= hole.x || f.clip->x >= hole.x + hole.w ||
                           f.clip->y + f.clip->h <= hole.y || f.clip->y >= hole.y + hole.h;
        EXPECT_TRUE(apart);
    }
    const auto plainFills = fillsOf(plain.finalColor());
    ASSERT_EQ(plainFills.size(), 1u);
    EXPECT_EQ(plainFills[0].clip->w, 1280); // only the game area
}

TEST(ScreenRectTest, UnionAndOutsideAreDisjointAndCoverTheRightArea) {
    using R = plat::ScreenRect;
    auto area = [](const std::vector<R>& rs) {
        float a = 0;
        for (const R& r : rs) {
            a += (r.max.x - r.min.x) * (r.max.y - r.min.y);
        }
        return a;
    };
    const std::vector<R> masks = {{{0, 0}, {10, 10}}, {{5, 5}, {15, 15}}, {{20, 0}, {30, 5}}};
    const auto u = R::unionOf(masks);
    // The first two masks overlap in a 5 x 5 square that must count once, which gives 175.
    EXPECT_FLOAT_EQ(area(u), 100 + 100 - 25 + 50);
    // The total area alone could hide an overlap made up for by a gap, so the pieces are also
    // compared pair by pair.
    for (std::size_t i = 0; i < u.size(); ++i) {
        for (std::size_t j = i + 1; j < u.size(); ++j) {
            EXPECT_TRUE(u[i].intersect(u[j]).empty());
        }
    }
    const R screen{{0, 0}, {40, 20}};
    // Subtracting the whole union is right only because these masks lie fully inside the screen:
    // 800 - 175 = 625.
    EXPECT_FLOAT_EQ(area(R::outside(screen, masks)), 800 - area(u));
    EXPECT_TRUE(R::outside(screen, {screen}).empty());
    EXPECT_EQ(R::unionOf({}).size(), 0u);
}

// The final colour is the product, channel by channel, of the sprite's own colour, the renderer's
// colour and the material's _Color; _Alpha and _Fade then multiply the alpha. Here red is 1 x 1 x
// 0.5 = 0.5 and alpha goes 0.8 x 0.5 x 0.5 = 0.2.
TEST_F(MaskMaterialTest, MaterialTintAndAlphaShowInTheDrawnColour) {
    auto& sr = sprite("tinted");
    plat::Sprite s = *sr.sprite();
    s.color = {1, 0.5f, 1, 1};
    sr.setSprite(s);
    sr.setColor({1, 1, 0.5f, 0.8f});
    EXPECT_EQ(sr.finalColor(), (plat::Color{1, 0.5f, 0.5f, 0.8f}));
    sr.material().setColor("_Color", {0.5f, 1, 1, 1});
    sr.material().setFloat("_Alpha", 0.5f);
    EXPECT_EQ(sr.finalColor(), (plat::Color{0.5f, 0.5f, 0.5f, 0.4f}));
    sr.material().setFloat("_Fade", 0.5f);
    EXPECT_FLOAT_EQ(sr.finalColor().a, 0.2f);
    h.step();
    EXPECT_NE(fillOf(sr.finalColor()), nullptr);

    // A glow brightens; parameters without a visible meaning are kept but change nothing.
    sr.material().setFloat("_B", 1.0f);
    EXPECT_GT(sr.finalColor().r, 0.5f);
    // Set back to zero before the next parameter is tried, so that each brightening is seen alone
    // and the exact comparison below can expect the earlier colour again.
    sr.material().setFloat("_B", 0.0f);
    sr.material().setFloat("_T", 1.0f);
    EXPECT_GT(sr.finalColor().r, 0.5f);
    sr.material().setFloat("_T", 0.0f);
    sr.material().setFloat("_P", 0.7f);
    EXPECT_EQ(sr.finalColor(), (plat::Color{0.5f, 0.5f, 0.5f, 0.2f}));
    EXPECT_FLOAT_EQ(sr.material().getFloat("_P"), 0.7f);

    // Fully faded: nothing is drawn, not even the name in the debug view.
    rs.setDebugView(true);
    // The debug view has to be on for this check, since without it the label list would be empty
    // anyway.
    sr.material().setFloat("_Alpha", 0.0f);
    h.step();
    EXPECT_TRUE(nb.labels().empty());
}

TEST_F(MaskMaterialTest, LightColourAndDrawingModeShowInTheDrawnColour) {
    auto& sr = sprite("monitor");
    sr.setColor(plat::Color::white());
    // Taken before the material is touched, so the expectations below are relative to the sprite's
    // own colour.
    const plat::Color base = sr.finalColor();

    // A light flashed through its colour: its alpha is what shows.
    sr.material().setColor("_C1", {1, 1, 1, 0.35f});
    EXPECT_FLOAT_EQ(sr.finalColor().a, base.a * 0.35f);
    sr.material().setColor("_C1", {1, 1, 1, 0});
    EXPECT_FLOAT_EQ(sr.finalColor().a, 0.0f);
    // White multiplies by one, which restores the base alpha for the mode checks that follow.
    sr.material().setColor("_C1", plat::Color::white());

    // A mode draws in the colour the material gives it; a mode without one changes nothing.
    sr.material().setColor("_MODE2", {0, 1, 0, 1});
    sr.material().setColor("_MODE3", {1, 0, 0, 1});
    // The number in _MODE picks the colour parameter with that number in its name, and the base is
    // multiplied by it: green keeps only the base's green. Mode 1 has no _MODE1 colour here, so
    // the base comes back unchanged.
    sr.material().setInt("_MODE", 2);
    EXPECT_EQ(sr.finalColor(), (plat::Color{0, base.g, 0, base.a}));
    sr.material().setInt("_MODE", 3);
    EXPECT_EQ(sr.finalColor(), (plat::Color{base.r, 0, 0, base.a}));
    sr.material().setInt("_MODE", 1);
    EXPECT_EQ(sr.finalColor(), base);
}

// setMaterial gives a renderer its own copy, so a change made through one renderer reaches neither
// the other renderer nor the material both were set from.
TEST_F(MaskMaterialTest, MaterialsAreCopiedPerRendererAndTurnAwayBadValues) {
    auto& a = sprite("a");
    auto& b = sprite("b");
    plat::Material shared("collect");
    shared.setFloat("_B", 0.25f);
    a.setMaterial(shared);
    b.setMaterial(shared);
    a.material().setFloat("_B", 1.0f);
    EXPECT_FLOAT_EQ(b.material().getFloat("_B"), 0.25f);
    EXPECT_FLOAT_EQ(shared.getFloat("_B"), 0.25f);

    // Cleared so that the message looked for below must come from the three bad writes that
    // follow.
    plat::Log::clearRecent();
    a.material().setFloat("_B", NAN);
    a.material().setColor("_Color", {INFINITY, 0, 0, 1});
    a.material().setVector("_Size", {0, NAN, 0, 0});
    EXPECT_FLOAT_EQ(a.material().getFloat("_B"), 1.0f);
    // A refused first write does not create the parameter, so it still reads as absent and not as
    // some default colour.
    EXPECT_FALSE(a.material().hasColor("_Color"));
    EXPECT_FALSE(a.material().hasVector("_Size"));
    EXPECT_TRUE(plat::Log::contains("turned away"));
    a.material().setInt("_MODE", 2);
    EXPECT_EQ(a.material().getInt("_MODE"), 2);
    EXPECT_EQ(a.material().getInt("_Missing", -1), -1);

    a.material().setFloatArray("points", {0.5f, 0.25f});
    // One NaN refuses the whole array; the valid 0.1 is not stored and the earlier two values
    // stay.
    a.material().setFloatArray("points", {0.1f, NAN});
    EXPECT_EQ(a.material().getFloatArray("points"), (std::vector<float>{0.5f, 0.25f}));
    EXPECT_TRUE(b.material().getFloatArray("points").empty());
}

TEST_F(MaskMaterialTest, SpriteDrawsFillOutlineAndItsNameOnlyInTheDebugViewWhenItFits) {
    auto& big = sprite("Bucket");
    h.step();
    EXPECT_TRUE(nb.labels().empty()); // a player sees the box, not its name
    EXPECT_NE(fillOf(big.finalColor()), nullptr);
    rs.setDebugView(true);
    h.step();
    ASSERT_EQ(nb.labels(), (std::vector<std::string>{"Bucket"}));
    // Fill, then a darker outline (one batch of four quads), then the label.
    const auto& rec = nb.records();
    // The label is the fixed point from which the outline and fill are found, one and two records
    // earlier. The distance is asserted first, as stepping back past the start of the list would
    // be undefined.
    auto label = std::find_if(rec.begin(), rec.end(),
                              [](const auto& r) { return r.kind == plat::DrawRecord::Kind::Text; });
    ASSERT_GE(label - rec.begin(), 2);
    const auto& outline = *(label - 1);
    EXPECT_EQ(outline.vertexCount, 16);
    EXPECT_LT(outline.color.r, big.finalColor().r);
    EXPECT_EQ((label - 2)->color, big.finalColor());

    // Too small for any readable label: the rectangle is still drawn.
    big.transform().setLocalScale({0.05f, 0.05f, 1});
    h.step();
    EXPECT_TRUE(nb.labels().empty());
    EXPECT_NE(fillOf(big.finalColor()), nullptr);
    // A long name on a narrow sprite shrinks to fit, or is left out.
    big.transform().setLocalScale({1, 1, 1});
    // The label shows the name held in the sprite value, so the name is changed on a copy that is
    // then set again.
    plat::Sprite s = *big.sprite();
    s.name = "A very long name for such a small box of a sprite";
    big.setSprite(s);
    h.step();
    for (const auto& r : nb.records()) {
        if (r.kind == plat::DrawRecord::Kind::Text) {
            // The sprite is 2 units wide at 72 pixels per unit. The loop also passes when no label
            // is drawn, which is the other allowed outcome.
            EXPECT_LE(r.max.x - r.min.x, 144.0f);
        }
    }
}

TEST_F(MaskMaterialTest, LinesDrawOneBatchWithWidthsInPixelsAndColoursAlong) {
    auto& go = e.createObject("Line_Circ_x");
    auto& line = go.addComponent<plat::LineRenderer>();
    line.setSortingLayerName("VeryTop");
    line.setSortingOrder(100);
    // Closing the loop adds a fourth segment to the three between the points; at four vertices
    // each that makes the 16 searched for below.
    line.setLoop(true);
    line.setStartColor({1, 0, 0, 1});
    line.setEndColor({0, 0, 1, 1});
    line.setWidth(0.5f); // 36 pixels
    line.setPositions({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    h.step();
    const plat::DrawRecord* batch = nullptr;
    for (const auto& r : nb.records()) {
        if (r.vertexCount == 16) {
            batch = &r;
        }
    }
    ASSERT_NE(batch, nullptr);
    // A record holds one colour, and for a line that blends between two it is the start colour.
    EXPECT_EQ(batch->color, (plat::Color{1, 0, 0, 1}));
    // The outer points lie 72 pixels from the centre, and half the 36 pixel width reaches 18
    // further, so the left edge is at 550.
    EXPECT_NEAR(batch->min.x, 640 - 72 - 18, 1e-3f);
    EXPECT_NEAR(batch->max.y, 360 + 72 + 18, 1e-3f);
    // A single point draws nothing.
    line.setPositions({{0, 0, 0}});
    // The counter keeps adding up over frames, so an unchanged value means that this step drew no
    // triangles.
    const auto before = nb.counters().triangleBatches;
    h.step();
    EXPECT_EQ(nb.counters().triangleBatches, before); // with no bars the clear is the background
}

} // namespace
