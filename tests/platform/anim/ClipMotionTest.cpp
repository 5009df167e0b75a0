/*
 * Checks how a clip's motion shifts, stretches or turns a skeleton's picture at a given second,
 * and that drawing follows it. The clips come from JSON; a helper starts one, advances it in a
 * single update and returns the motion, which a table of conditions then judges. The drawing test
 * compares the quads a fake render context records at rest and halfway through a hop.
 */
#include "FakeRenderContext.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Clips of a 2 x 1 skeleton, read as a layout gives them.
std::shared_ptr<plat::SkeletonData> clips() {
    // idle and wave name no motion and get one by how they are played: the looping idle bobs, the
    // one-shot wave moves in some way.
    return plat::SkeletonData::fromJson(nlohmann::json::parse(R"({"animations": {
        "idle": 1.0,
        "wave": 1.0,
        "squash": {"duration": 1.0, "motion": "squash"},
        "shake": {"duration": 1.0, "motion": "shake"},
        "hop": {"duration": 1.0, "motion": "hop"},
        "tip": {"duration": 1.0, "motion": "tip"},
        "ping": {"duration": 1.0, "motion": "still", "events": [{"name": "ping", "time": 0.5}]},
        "start": {"duration": 1.0, "motion": "still", "events": [{"name": "go", "time": 0.0}]}}})"));
}

class ClipMotionTest : public ::testing::Test {
protected:
    test::Harness h;
    plat::SkeletonAnimation& sk =
        h.engine().createObject("goose").addComponent<plat::SkeletonAnimation>(clips());

    // Starting the clip again resets its time, so the rows can share one skeleton. The single
    // update means the motion must follow from the time reached, not from the number of frames.
    plat::ClipMotion at(const std::string& clip, bool loop, float seconds) {
        sk.setAnimation(0, clip, loop);
        sk.update(seconds);
        return sk.motion();
    }
};

TEST_F(ClipMotionTest, EachClipShowsItsMotionOverItsDuration) {
    // The hop rises by a quarter of the height, so the 0.25 expected below depends on this height
    // of 1.
    sk.setSize({2.0f, 1.0f});
    struct Case {
        const char* what;
        const char* clip;
        bool loop;
        float seconds;
        std::function<bool(const plat::ClipMotion&)> holds;
    };
    using M = const plat::ClipMotion&;
    // The idle bob takes 2.4 s although its clip lasts 1 s, so it must run on across loops: 0.03
    // up at 1.2 s, down again at 2.4 s. Past their end, squash is at rest while tip holds its 18
    // degrees. The ping event at 0.5 s shows nothing at 0.45 s, a wider picture at 0.65 s and rest
    // by 0.9 s.
    const std::vector<Case> cases = {
        {"a looping idle starts at rest", "idle", true, 0.001f, [](M m) { return m.offset.y < 0.001f; }},
        {"and bobs slowly: highest after 1.2 s", "idle", true, 1.2f,
         [](M m) { return std::abs(m.offset.y - 0.03f) < 1e-3f && m.scale == glm::vec2(1.0f); }},
        {"and is down again after 2.4 s, passes on", "idle", true, 2.4f,
         [](M m) { return m.offset.y < 1e-3f; }},
        {"squash: wider and lower halfway", "squash", false, 0.5f,
         [](M m) { return m.scale.x > 1.1f && m.scale.y < 0.85f; }},
        {"squash: at rest once held at its end", "squash", false, 2.0f, [](M m) { return m.still(); }},
        {"shake: aside and turned early on", "shake", false, 0.0625f,
         [](M m) { return m.offset.x > 0.05f && m.degrees > 2.0f; }},
        {"shake: at rest at its end", "shake", false, 1.0f, [](M m) { return std::abs(m.offset.x) < 1e-4f; }},
        {"hop: a quarter of its height up halfway", "hop", false, 0.5f,
         [](M m) { return std::abs(m.offset.y - 0.25f) < 1e-3f; }},
        {"tip: stays tipped at its end", "tip", false, 3.0f,
         [](M m) { return std::abs(m.degrees + 18.0f) < 0.1f; }},
        {"an event pulses just after it", "ping", false, 0.65f, [](M m) { return m.scale.x > 1.05f; }},
        {"not before it", "ping", false, 0.45f, [](M m) { return m.still(); }},
        {"and is over soon", "ping", false, 0.9f, [](M m) { return m.still(); }},
        {"an event at the start does not pulse", "start", false, 0.1f, [](M m) { return m.still(); }},
        {"a one-shot without a motion moves", "wave", false, 0.5f, [](M m) { return !m.still(); }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.holds(at(c.clip, c.loop, c.seconds))) << c.what;
    }
    sk.clearTracks();
    EXPECT_TRUE(sk.motion().still()) << "no clip: at rest";
}

TEST_F(ClipMotionTest, ThePictureIsDrawnWhereTheMotionTakesIt) {
    sk.setSize({2.0f, 1.0f});
    sk.setPicture("🪿");
    sk.setAnimation(0, "hop", false);
    test::FakeRenderContext rest;
    // Drawn before any update, so this records the hop at its start as the base for the
    // comparison.
    sk.draw(rest);
    sk.update(0.5f);
    test::FakeRenderContext up;
    sk.draw(up);
    ASSERT_EQ(rest.textureQuads.size(), 1u);
    ASSERT_EQ(up.textureQuads.size(), 1u);
    EXPECT_TRUE(rest.fills.empty()) << "a picture, no box";
    // Compares the same corner of both quads; the rise is the hop's 0.25 at half its duration.
    EXPECT_NEAR(up.textureQuads[0][0].y - rest.textureQuads[0][0].y, 0.25f, 0.03f);
    EXPECT_EQ(up.pictures.back(), "🪿");
}

TEST(ClipMotionData, AnUnknownMotionIsNoSkeleton) {
    // An unknown motion name makes the whole skeleton null instead of falling back to the default
    // motion.
    EXPECT_EQ(plat::SkeletonData::fromJson(
                  nlohmann::json::parse(R"({"animations": {"idle": {"duration": 1, "motion": "spin"}}})")),
              nullptr);
}

} // namespace
