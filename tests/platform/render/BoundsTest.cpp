/*
 * Checks the world-space axis-aligned boxes reported by sprites, lines and masks against centres
 * and half-sizes worked out by hand. The tests set transform and component state, then read
 * bounds() with no frame stepped in between, so the box has to follow the current state and not
 * the last drawn frame. Some tests also feed NaN, infinite or negative values and expect that
 * these never reach the stored state.
 */
#include "platform/log/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteMask.h"
#include "RenderFixture.h"

#include <cmath>

namespace {

using rendertest::RenderFixture;

void expectVec(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

class BoundsTest : public RenderFixture {};

// The pivot is a fraction of the sprite's size from its bottom left, rotationZ is in degrees, and
// extents are half the size of the box.
struct BoundsCase {
    const char* what;
    glm::vec2 pivot;
    glm::vec3 position;
    float rotationZ;
    glm::vec3 scale;
    bool flipX;
    glm::vec3 center;
    glm::vec3 extents;
};

TEST_F(BoundsTest, SpriteBoundsFollowPivotRotationScaleAndFlip) {
    // A 200 x 100 pixel sprite at 100 pixels per unit: 2 x 1 units.
    const float diag = (2.0f * std::cos(glm::radians(30.0f)) + 1.0f * std::sin(glm::radians(30.0f))) / 2.0f;
    // Sine and cosine swap for the height: (2 x 0.5 + 1 x 0.866) / 2 = 0.933, against (2 x 0.866 +
    // 1 x 0.5) / 2 = 1.116 for the width.
    const float diagY = (2.0f * std::sin(glm::radians(30.0f)) + 1.0f * std::cos(glm::radians(30.0f))) / 2.0f;
    const std::vector<BoundsCase> cases = {
        {"centred", {0.5f, 0.5f}, {1, 2, 0}, 0, {1, 1, 1}, false, {1, 2, 0}, {1, 0.5f, 0}},
        {"pivot bottom left", {0, 0}, {0, 0, 0}, 0, {1, 1, 1}, false, {1, 0.5f, 0}, {1, 0.5f, 0}},
        {"flipX mirrors around the pivot",
         {0, 0},
         {0, 0, 0},
         0,
         {1, 1, 1},
         true,
         {-1, 0.5f, 0},
         {1, 0.5f, 0}},
        {"scaled", {0.5f, 0.5f}, {0, 0, 3}, 0, {3, 0.5f, 1}, false, {0, 0, 3}, {3, 0.25f, 0}},
        {"negative scale", {0, 0}, {0, 0, 0}, 0, {-1, 1, 1}, false, {-1, 0.5f, 0}, {1, 0.5f, 0}},
        {"quarter turn", {0.5f, 0.5f}, {0, 0, 0}, 90, {1, 1, 1}, false, {0, 0, 0}, {0.5f, 1, 0}},
        {"thirty degrees", {0.5f, 0.5f}, {5, 0, 0}, 30, {1, 1, 1}, false, {5, 0, 0}, {diag, diagY, 0}},
        {"turned and scaled pivot", {0, 0}, {0, 0, 0}, 90, {2, 2, 1}, false, {-1, 2, 0}, {1, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& sr = sprite("box");
        // The pivot is part of the sprite value, so a copy is changed and handed back through
        // setSprite.
        plat::Sprite s = *sr.sprite();
        s.pivot = c.pivot;
        sr.setSprite(s);
        sr.setFlipX(c.flipX);
        sr.transform().setPosition(c.position);
        sr.transform().setEulerAngles({0, 0, c.rotationZ});
        sr.transform().setLocalScale(c.scale);
        const plat::Bounds b = sr.bounds();
        expectVec(b.center, c.center);
        expectVec(b.extents, c.extents);
        e.destroy(sr.gameObject());
    }
}

// The child's offset (1, 0) is doubled to (2, 0) and turned to (0, 2); its half-sizes (1, 0.5)
// double to (2, 1) and swap to (1, 2).
TEST_F(BoundsTest, ParentScaleAndRotationReachTheBounds) {
    auto& parent = e.createObject("parent");
    parent.transform().setLocalScale({2, 2, 1});
    parent.transform().setEulerAngles({0, 0, 90});
    auto& sr = sprite("child");
    sr.transform().setParent(&parent.transform(), false);
    sr.transform().setLocalPosition({1, 0, 0});
    const plat::Bounds b = sr.bounds();
    expectVec(b.center, {0, 2, 0});
    expectVec(b.extents, {1, 2, 0});
}

TEST_F(BoundsTest, NoSpriteGivesAPointAndBadSpritesAreTurnedAway) {
    auto& go = e.createObject("empty");
    go.transform().setPosition({3, 4, 0});
    auto& sr = go.addComponent<plat::SpriteRenderer>();
    expectVec(sr.bounds().center, {3, 4, 0});
    expectVec(sr.bounds().extents, {0, 0, 0});
    h.step();
    EXPECT_TRUE(nb.labels().empty());

    plat::Sprite bad = plat::Sprite::placeholder("bad", {10, 10});
    bad.pixelsPerUnit = 0;
    sr.setSprite(bad);
    EXPECT_FALSE(sr.sprite().has_value());
    // Put right first, so that the second refusal can only come from the NaN width.
    bad.pixelsPerUnit = 100;
    bad.size.x = NAN;
    sr.setSprite(bad);
    EXPECT_FALSE(sr.sprite().has_value());
    EXPECT_TRUE(plat::Log::contains("sprite 'bad'"));
    sr.setColor({NAN, 0, 0, 1});
    EXPECT_EQ(sr.color(), plat::Color::white());
}

TEST_F(BoundsTest, LineBoundsInWorldAndLocalSpaceIncludeHalfTheWidth) {
    auto& go = e.createObject("line");
    go.transform().setPosition({10, 0, 0});
    go.transform().setLocalScale({2, 2, 1});
    auto& line = go.addComponent<plat::LineRenderer>();
    line.setPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line.setStartWidth(0.2f);
    line.setEndWidth(0.4f);
    plat::Bounds b = line.bounds();
    // The points span 0 to 1 on both axes, and half the larger width, 0.4 / 2, is added on each
    // side: 0.5 + 0.2 = 0.7.
    expectVec(b.center, {0.5f, 0.5f, 0});
    expectVec(b.extents, {0.7f, 0.7f, 0});
    line.setUseWorldSpace(false);
    b = line.bounds();
    // The points now pass through the transform and span x 10 to 12 and y 0 to 2. The width is not
    // scaled with them, so the extents are 1 + 0.2 and not 1 + 0.4.
    expectVec(b.center, {11, 1, 0});
    expectVec(b.extents, {1.2f, 1.2f, 0});

    // An index past the end, an infinite point, a negative width and a list with one NaN point are
    // all refused; the list is refused whole, so the count stays 3.
    line.setPosition(7, {0, 0, 0});
    line.setPosition(0, {INFINITY, 0, 0});
    line.setStartWidth(-1);
    line.setPositions({{0, 0, 0}, {NAN, 0, 0}});
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.position(0), glm::vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(line.startWidth(), 0.2f);
}

TEST_F(BoundsTest, MaskBoundsAreTheAxisAlignedBoxOfItsRectangle) {
    auto& go = e.createObject("mask");
    go.transform().setPosition({1, 1, 0});
    go.transform().setEulerAngles({0, 0, 90});
    auto& m = go.addComponent<plat::SpriteMask>();
    m.setSize({4, 2});
    expectVec(m.bounds().center, {1, 1, 0});
    expectVec(m.bounds().extents, {1, 2, 0});
    // One bad component refuses the pair, so the good 1 is not taken either.
    m.setSize({NAN, 1});
    EXPECT_EQ(m.size(), glm::vec2(4, 2));
}

} // namespace
