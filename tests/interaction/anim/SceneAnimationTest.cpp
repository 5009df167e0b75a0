/*
 * Plays three scene animations frame by frame and compares what they show with the engine clock.
 * For the frame animation, animation() builds the object and changes() steps the engine, noting
 * when the sprite's name changes. The fly and bird tests read positions instead: one checks a loop
 * about a centre, the other a flight along waypoints and back. Time moves only when a test steps
 * the harness, so components are configured before the first step.
 */
#include "interaction/anim/FrameAnimation.h"
#include "interaction/anim/HospitalFly.h"
#include "interaction/anim/RandFlying.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/Harness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

class SceneAnimationTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();

    // The time each frame change happened, by frame name, over seconds of play.
    std::vector<std::pair<std::string, double>> changes(plat::SpriteRenderer& sr, float seconds) {
        std::vector<std::pair<std::string, double>> out;
        // The sprite shown at the call is the baseline and is not reported. Sprites are told apart
        // by name alone, so two frames in a row with one name would count as no change.
        std::string shown = sr.sprite() ? sr.sprite()->name : "";
        const double start = e.time().time();
        // Times count from this call, so a second call starts near zero again. The last step may
        // run slightly past the requested seconds.
        while (e.time().time() - start < seconds) {
            h.step();
            const std::string now = sr.sprite() ? sr.sprite()->name : "";
            if (now != shown) {
                out.emplace_back(now, e.time().time() - start);
                shown = now;
            }
        }
        return out;
    }

    game::FrameAnimation& animation(bool looping, bool playOnStart = true, int frames = 3) {
        auto& go = e.createObject("Flag");
        // The name differs from every frame's, so showing frame0 for the first time counts as a
        // change.
        sr = &go.addComponent<plat::SpriteRenderer>(plat::Sprite::placeholder("start", {50, 50}));
        auto& anim = go.addComponent<game::FrameAnimation>();
        for (int i = 0; i < frames; ++i) {
            anim.frames.push_back(plat::Sprite::placeholder("frame" + std::to_string(i), {50, 50}));
        }
        anim.timeInterval = 0.1f;
        anim.isLooping = looping;
        anim.isPlayingOnStart = playOnStart;
        return anim;
    }

    // Null until animation() sets it, so a test calls that before it passes *sr to changes().
    plat::SpriteRenderer* sr = nullptr;
    static constexpr double kFrame = test::Harness::kFrameTime;
};

TEST_F(SceneAnimationTest, ANonLoopingAnimationShowsEachFrameAfterItsIntervalAndStopsOnTheLast) {
    auto& anim = animation(false);
    const auto seen = changes(*sr, 1.0f);
    ASSERT_EQ(seen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].first, "frame" + std::to_string(i));
        EXPECT_GE(seen[i].second, 0.1 * (i + 1) - 1e-6) << i;
        // Each wait can end late and the lateness adds up, so the allowance grows with the index:
        // for i = 1 the change must fall between 0.2 s and 0.2 s plus 5 frame times.
        EXPECT_LE(seen[i].second, 0.1 * (i + 1) + 2.5 * kFrame * (i + 1)) << i;
    }
    EXPECT_TRUE(anim.isStopped());
}

TEST_F(SceneAnimationTest, ALoopingAnimationStartsAgainAtTheFirstFrame) {
    auto& anim = animation(true);
    // The fourth change is due at about 0.4 s; the rest of the time leaves room for late frames.
    const auto seen = changes(*sr, 0.75f);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[2].first, "frame2");
    EXPECT_EQ(seen[3].first, "frame0");
    EXPECT_FALSE(anim.isStopped());
}

TEST_F(SceneAnimationTest, StopKeepsTheFrameAndStartGoesOnWithTheNext) {
    auto& anim = animation(true, false);
    EXPECT_TRUE(changes(*sr, 0.5f).empty()); // not playing on start
    anim.StartAnim();
    // 0.15 s holds one interval of 0.1 s but not two, so exactly one frame may change.
    ASSERT_EQ(changes(*sr, 0.15f).size(), 1u);
    anim.StopAnim();
    EXPECT_TRUE(changes(*sr, 0.5f).empty());
    EXPECT_EQ(sr->sprite()->name, "frame0");
    anim.StartAnim();
    const auto seen = changes(*sr, 0.15f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "frame1");
}

TEST_F(SceneAnimationTest, AFinishedAnimationStartedAgainPlaysFromTheFirstFrame) {
    auto& anim = animation(false);
    changes(*sr, 0.6f);
    ASSERT_TRUE(anim.isStopped());
    EXPECT_EQ(anim.nextFrameIndex(), 3); // past the last: never read
    // The index stands past the end, so starting has to take it back to 0 for all three frames to
    // show again.
    anim.StartAnim();
    const auto seen = changes(*sr, 0.6f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, "frame0");
    EXPECT_TRUE(anim.isStopped());
}

TEST_F(SceneAnimationTest, AnAnimationWithoutFramesShowsNothingAndStops) {
    auto& anim = animation(false, true, 0);
    EXPECT_TRUE(changes(*sr, 0.5f).empty());
    EXPECT_TRUE(anim.isStopped());
    // With an empty list there is no last frame to stop on; a start by hand must leave the sprite
    // alone as well.
    anim.StartAnim();
    EXPECT_TRUE(changes(*sr, 0.5f).empty());
}

struct FlyCase {
    // Acts as the starting angle in radians: 0 puts the fly 1 to the right of the centre, pi puts
    // it 1 to the left.
    float period;
    float startX; // relative to the centre
};

class HospitalFlyTest : public SceneAnimationTest, public ::testing::WithParamInterface<FlyCase> {};

TEST_P(HospitalFlyTest, LoopsAboutItsCentreFromItsPhase) {
    auto& centre = e.createObject("Lamp");
    centre.transform().setPosition({2.0f, 1.0f, 0.0f});
    auto& fly = e.createObject("Fly").addComponent<game::HospitalFly>();
    fly.centerTr = &centre;
    fly.period = GetParam().period;
    h.step();
    const glm::vec3 start = fly.transform().position();
    EXPECT_NEAR(start.x - 2.0f, GetParam().startX, 0.01f);
    EXPECT_NEAR(start.y, 1.0f, 0.01f);

    // Half a lap later it is on the other side; the loop's height stays within its swing.
    float highest = 0.0f;
    // This is the engine's own clock, so the step taken above is part of the half second. A full
    // lap therefore takes about one second.
    while (e.time().time() < 0.5) {
        h.step();
        highest = std::max(highest, std::abs(fly.transform().position().y - 1.0f));
    }
    EXPECT_NEAR(fly.transform().position().x - 2.0f, -GetParam().startX, 0.05f);
    EXPECT_LE(highest, fly.b2 + 1e-3f);
    // Heights are sampled once a frame and can miss the peak, hence the tenth of slack.
    EXPECT_GT(highest, fly.b1 * 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Phases, HospitalFlyTest,
                         ::testing::Values(FlyCase{0.0f, 1.0f}, FlyCase{std::numbers::pi_v<float>, -1.0f}));

TEST_F(SceneAnimationTest, RandFlyingFliesThroughPointsOnTheBorderAndTurnsBackAtBothEnds) {
    auto& parent = e.createObject("Sky");
    parent.transform().setPosition({5.0f, 3.0f, 0.0f});
    auto& bird = e.createObject("Bird", &parent);
    bird.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    auto& fly = bird.addComponent<game::RandFlying>();
    fly.leftDownBound = {-3.0f, -1.0f};
    fly.rightTopBound = {4.0f, 2.0f};
    fly.startMovingImmediately = true;
    h.step();

    // Waypoints are in the parent's space, so the bounds are compared without the parent's offset
    // of (5, 3).
    const auto& points = fly.waypoints();
    ASSERT_EQ(points.size(), static_cast<std::size_t>(game::RandFlying::WAYPOINTS));
    int onSides = 0;
    for (const glm::vec3& p : points) {
        // Exact equality is meant: a border point carries the bound itself. (4, 0.5) is on a side,
        // (0, 2) only on an edge, and a corner counts as a side.
        const bool side = (p.x == -3.0f || p.x == 4.0f) && p.y >= -1.0f && p.y <= 2.0f;
        const bool edge = (p.y == -1.0f || p.y == 2.0f) && p.x >= -3.0f && p.x <= 4.0f;
        EXPECT_TRUE(side || edge) << p.x << ", " << p.y;
        onSides += side ? 1 : 0;
    }
    // Some points but not all must lie on the sides, so the top or bottom is used too.
    EXPECT_GT(onSides, 0);
    EXPECT_LT(onSides, game::RandFlying::WAYPOINTS);

    // At one unit a second: out to the last point, then back to where it set off.
    ASSERT_TRUE(fly.flight().isActive());
    // The duration covers one way only: after one lap the bird is at the last waypoint, after two
    // it is back at local zero, where it was placed.
    const float lap = fly.flight().duration();
    ASSERT_GT(lap, 1.0f);
    h.runFor(lap);
    EXPECT_LT(glm::length(bird.transform().localPosition() - points.back()), 0.1f);
    h.runFor(lap);
    EXPECT_LT(glm::length(bird.transform().localPosition()), 0.1f);
    EXPECT_TRUE(fly.flight().isActive()); // for ever
}

} // namespace
