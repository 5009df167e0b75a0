#include "interaction/GestureScript.h"
#include "interaction/items/ItemDefSpin.h"
#include "interaction/TouchScene.h"
#include "platform/physics/BoxCollider2D.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using game::ItemDefSpin;

// A wheel at the origin (z 0) under the camera at z -10: the measured angle of a move uses
// vectors that carry z -10, so it is smaller than the angle seen on screen.
class SpinItemTest : public test::TouchScene {
protected:
    ItemDefSpin& wheel = makeItem<ItemDefSpin>("wheel", {0, 0, 0});
    test::GestureScript touch{h, wheel};
    int finished = 0;

    void SetUp() override {
        wheel.actionFinishedCallback += [this] { ++finished; };
        // A wheel large enough that the finger turns it from well off its centre.
        wheel.gameObject().getComponent<plat::BoxCollider2D>()->setSize({8.0f, 8.0f});
    }
    // The item's measured angle for a move of the finger from a to b around the origin.
    static float measured(glm::vec2 a, glm::vec2 b) {
        return ItemDefSpin::signedAngle({a, -10.0f}, {b, -10.0f}, {0, 0, 1});
    }
    float zAngle() const {
        float z = wheel.transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST_F(SpinItemTest, SignedAngleIsPositiveCounterClockwiseAndZeroForNullVectors) {
    EXPECT_NEAR(ItemDefSpin::signedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(ItemDefSpin::signedAngle({1, 0, 0}, {0, -1, 0}, {0, 0, 1}), -90.0f, 1e-4f);
    EXPECT_EQ(ItemDefSpin::signedAngle({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0.0f);
}

TEST_F(SpinItemTest, ClockwiseQuarterTurnsAddUpToTheLapAndFinish) {
    wheel.RotateLapAmount = 1.0f;
    initialize(wheel);
    const float a = measured({3, 0}, {0, -3}); // about -23.4 degrees
    ASSERT_LT(a, 0.0f);
    touch.press({3, 0});
    touch.moveTo({0, -3});
    EXPECT_NEAR(wheel.TotalRotation(), -a * 15.0f, 1e-2f);
    EXPECT_NEAR(zAngle(), std::remainder(a * 15.0f, 360.0f), 1e-2f);
    EXPECT_NEAR(wheel.LapsComplete(), -a * 15.0f / 360.0f, 1e-4f);
    ASSERT_LT(wheel.TotalRotation(), 360.0f);
    EXPECT_EQ(finished, 0);
    touch.moveTo({-3, 0});
    EXPECT_EQ(finished, 1);
    EXPECT_GE(wheel.LapsComplete(), 1.0f);
    EXPECT_FALSE(collider(wheel));
}

TEST_F(SpinItemTest, BlockedDirectionNeitherTurnsNorCountsButKeepsTheStartPoint) {
    wheel.RotateLapAmount = 2.0f;
    wheel.BlockClockwiseSpin(true);
    initialize(wheel);
    touch.press({3, 0});
    touch.moveTo({0, -3});
    EXPECT_EQ(wheel.TotalRotation(), 0.0f);
    EXPECT_NEAR(zAngle(), 0.0f, 1e-4f);
    EXPECT_NEAR(wheel.startPosition().x, 3.0f, 1e-4f);
    // Turning back past the start goes counter-clockwise from the kept point.
    touch.moveTo({0, 3});
    const float a = measured({3, 0}, {0, 3});
    EXPECT_NEAR(wheel.TotalRotation(), -a * 15.0f, 1e-2f);
    EXPECT_LT(wheel.TotalRotation(), 0.0f); // spinning back goes below zero
    EXPECT_NEAR(wheel.LapsComplete(), wheel.TotalRotation() / 360.0f, 1e-5f);
}

TEST_F(SpinItemTest, FlippedDeltaCountsCounterClockwiseTurnsUp) {
    wheel.RotateLapAmount = 1.0f;
    wheel._flipRotationDelta = true;
    initialize(wheel);
    touch.press({3, 0});
    touch.moveTo({0, 3});
    EXPECT_GT(wheel.TotalRotation(), 0.0f);
}

TEST_F(SpinItemTest, WithoutLapsItTurnsButNeverCounts) {
    initialize(wheel);
    touch.press({3, 0});
    touch.moveTo({0, -3});
    EXPECT_EQ(wheel.TotalRotation(), 0.0f);
    EXPECT_GT(std::abs(zAngle()), 1.0f);
}

TEST_F(SpinItemTest, SoundLoopsWhileHeldAndADisabledColliderEndsTheTouch) {
    auto& source = wheel.gameObject().addComponent<plat::AudioSource>();
    wheel._source = &source;
    wheel._spinSound = clip("creak");
    int ups = 0;
    wheel.onTouchedUp += [&] { ++ups; };
    initialize(wheel);
    touch.press({3, 0});
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.loop());
    wheel.enableInteraction(false);
    touch.moveTo({0, -3});
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(zAngle(), 0.0f, 1e-4f);
}

} // namespace
