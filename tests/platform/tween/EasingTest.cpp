/*
 * Checks the built-in easing functions, the keyed animation curves and how tweens use both. Easing
 * values are tested first as plain functions of a time from 0 to 1, by their ends, their shape and
 * the effect of the optional parameters. Curves are then evaluated between, on and outside their
 * keys. The tween tests step the engine and read the object's position, which shows that an ease
 * or curve really drives the motion.
 */
#include "platform/tween/Easing.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenManager.h"
#include "support/Harness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using plat::AnimationCurve;
using plat::Ease;
using plat::Easing;

TEST(EasingTest, EveryEaseMapsZeroToZeroAndOneToOne) {
    // Walks the enum by number, which relies on its values running without gaps from 0 to
    // InOutBounce. An ease placed after that one would not be reached until this bound moves.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(Easing::name(ease)));
        EXPECT_FLOAT_EQ(Easing::evaluate(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::evaluate(ease, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(Easing::evaluate(ease, 0.0f, 3.0f, 0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::evaluate(ease, 1.0f, 3.0f, 0.5f), 1.0f);
        // Continuous at both ends: values close to the ends stay close.
        EXPECT_NEAR(Easing::evaluate(ease, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(Easing::evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
        // The eases differ widely at the middle, so the shared check asks only for a finite value.
        const float mid = Easing::evaluate(ease, 0.5f);
        EXPECT_TRUE(std::isfinite(mid));
    }
}

TEST(EasingTest, ShapesAndParameters) {
    // Symmetric in-outs cross the middle at the middle.
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutExpo, Ease::InOutCirc}) {
        EXPECT_NEAR(Easing::evaluate(e, 0.5f), 0.5f, 1e-5f) << Easing::name(e);
    }
    // Out is In mirrored: 1 - (1 - 0.5)^2 = 0.75 against 0.5^2 = 0.25.
    EXPECT_FLOAT_EQ(Easing::evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing::evaluate(Ease::InQuad, 0.5f), 0.25f);
    // Back overshoots past 1 (out) or dips below 0 (in), more with a larger overshoot.
    float maxBack = 0.0f, maxBackBig = 0.0f, minInBack = 0.0f;
    // Samples only the inside of the range, since the ends are fixed at 0 and 1 and say nothing
    // about overshoot.
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.0f;
        maxBack = std::max(maxBack, Easing::evaluate(Ease::OutBack, t));
        maxBackBig = std::max(maxBackBig, Easing::evaluate(Ease::OutBack, t, 4.0f, 0.0f));
        minInBack = std::min(minInBack, Easing::evaluate(Ease::InBack, t));
    }
    EXPECT_GT(maxBack, 1.05f);
    EXPECT_GT(maxBackBig, maxBack);
    EXPECT_LT(minInBack, -0.05f);
    // A bigger elastic amplitude swings further.
    float swing1 = 0.0f, swing2 = 0.0f;
    for (int i = 1; i < 200; ++i) {
        const float t = i / 200.0f;
        // Only the third argument differs between the two calls, so the higher peak comes from the
        // amplitude alone.
        swing1 = std::max(swing1, Easing::evaluate(Ease::OutElastic, t, 1.0f, 0.3f));
        swing2 = std::max(swing2, Easing::evaluate(Ease::OutElastic, t, 2.0f, 0.3f));
    }
    EXPECT_GT(swing2, swing1);
    // Bounce stays within 0..1.
    for (int i = 0; i <= 100; ++i) {
        const float b = Easing::evaluate(Ease::OutBounce, i / 100.0f);
        EXPECT_GE(b, 0.0f);
        // The small margin allows for float rounding where the bounce touches 1.
        EXPECT_LE(b, 1.0f + 1e-6f);
    }
}

TEST(AnimationCurveTest, HermiteBetweenKeysClampedOutside) {
    // The line rises 4 over 2 units of time, so time 0.5 gives 1. Outside the keys the nearest
    // key's value holds instead of the line running on: time 9 gives 4, not 18.
    const AnimationCurve lin = AnimationCurve::linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(lin.evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(lin.evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(lin.evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(lin.evaluate(9.0f), 4.0f);

    const AnimationCurve smooth = AnimationCurve::easeInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.evaluate(0.5f), 0.5f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(smooth.evaluate(0.25f), 0.15625f, 1e-6f); // 3s^2 - 2s^3
    // A height profile: up to 1 in the middle and back, keys given out of order.
    const AnimationCurve hill({{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 0, 0}});
    // The keys must end up sorted by time for the right pair to be found. With flat tangents each
    // half is its own smooth step, so time 0.25 is halfway up the first one and gives 0.5.
    ASSERT_EQ(hill.keys().size(), 3u);
    EXPECT_FLOAT_EQ(hill.evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(hill.evaluate(0.0f), 0.0f);
    EXPECT_NEAR(hill.evaluate(0.25f), 0.5f, 1e-6f);
    EXPECT_NEAR(hill.evaluate(0.75f), 0.5f, 1e-6f);

    // A curve without keys gives 0, and one with a single key gives that key's value at any time.
    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.2f, 7, 0, 0}}).evaluate(0.9f), 7.0f);
}

TEST(AnimationCurveTest, NonFiniteKeysAreTurnedAway) {
    AnimationCurve c = AnimationCurve::linear(0, 0, 1, 1);
    plat::Log::clearRecent();
    // A NaN time has no place in a sorted list, and an infinite tangent would spoil every value in
    // its segment. Both keys are refused whole, so the curve keeps its two keys and still gives
    // 0.5 halfway.
    EXPECT_FALSE(c.addKey({std::numeric_limits<float>::quiet_NaN(), 1, 0, 0}));
    EXPECT_FALSE(c.addKey({0.5f, 1, std::numeric_limits<float>::infinity(), 0}));
    EXPECT_TRUE(plat::Log::contains("turned away"));
    EXPECT_EQ(c.keys().size(), 2u);
    EXPECT_FLOAT_EQ(c.evaluate(0.5f), 0.5f);
}

TEST(AnimationCurveTest, CurveAsACustomEase) {
    test::Harness h;
    auto& go = h.engine().createObject("o");
    // Jumps to the end value in the first half, then holds.
    const AnimationCurve fast({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
    // The curve's time is the tween's progress. After 30 steps, 0.5 s of the 1 s tween, the curve
    // is already at 1 and x is 8, where a linear ease would give 4; the next 15 steps cross the
    // flat part.
    h.engine().tweens().moveX(go, 8.0f, 1.0f).setEase(fast);
    h.step(30);
    EXPECT_NEAR(go.transform().position().x, 8.0f, 1e-3f);
    h.step(15);
    EXPECT_NEAR(go.transform().position().x, 8.0f, 1e-3f);
}

TEST(EasingTest, OneDefaultEaseForNewTweens) {
    test::Harness h;
    auto& tw = h.engine().tweens();
    EXPECT_EQ(tw.defaultEase(), Ease::OutQuad);
    auto& a = h.engine().createObject("a");
    auto& b = h.engine().createObject("b");
    // A tween takes the default ease when it is created. This one keeps OutQuad and stands at 0.75
    // halfway, although the default changes before the first step; the second starts as Linear and
    // stands at 0.5.
    tw.moveX(a, 1.0f, 1.0f);
    tw.setDefaultEase(Ease::Linear);
    tw.moveX(b, 1.0f, 1.0f);
    h.step(30);
    EXPECT_NEAR(a.transform().position().x, 0.75f, 1e-3f);
    EXPECT_NEAR(b.transform().position().x, 0.5f, 1e-3f);
}

} // namespace
