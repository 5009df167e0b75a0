/*
 * Checks how a SkeletonAnimation plays clips on numbered tracks and in which order it raises
 * start, event, complete and end. The fixture's skeleton writes each callback into a shared
 * journal, and the table in CompletionRules compares that journal, order included, with a fixed
 * list after each scripted case. The clips from makeData() have known lengths and event times, so
 * the expected entries can be worked out by hand. Further tests cover refused input, skins,
 * drawing, cloning and reading skeleton data from JSON.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "FakeRenderContext.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

std::shared_ptr<plat::SkeletonData> makeData() {
    auto d = std::make_shared<plat::SkeletonData>();
    d->addAnimation("idle", 1.0f);
    // The later event is added first, so a journal showing a before b proves that events are
    // raised by time and not by insertion.
    d->addEvent("idle", {"b", 0.75f, 0, 0.0f, {}});
    d->addEvent("idle", {"a", 0.25f, 0, 0.0f, {}});
    d->addAnimation("shot", 0.5f);
    d->addEvent("shot", {"hit", 0.2f, 3, 1.5f, "x"});
    d->addAnimation("zero", 0.0f);
    d->addSlot("hat", "cap");
    d->addSlot("hand");
    d->addSkin("default");
    // The red skin swaps the hat's attachment and says nothing about the hand, which keeps its
    // empty setup.
    d->addSkin("red", {{"hat", "red cap"}});
    d->setDefaultSkin("default");
    return d;
}

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::clearRecent();
        makeSkeleton();
    }
    // A fresh skeleton whose callbacks write the journal.
    void makeSkeleton() {
        // The old skeleton has to go, or its callbacks would keep writing to the same journal
        // while the next case runs.
        if (sk) {
            e.destroy(sk->gameObject());
        }
        sk = &e.createObject("dog").addComponent<plat::SkeletonAnimation>(makeData());
        // These handlers are added before a case adds its own, so the journal entry is written
        // before a case's handler reacts and causes further entries.
        sk->onStart += [this](plat::TrackEntry& t) { j.push_back("start:" + t.animationName()); };
        sk->onComplete += [this](plat::TrackEntry& t) { j.push_back("complete:" + t.animationName()); };
        sk->onEnd += [this](plat::TrackEntry& t) { j.push_back("end:" + t.animationName()); };
        sk->onEvent += [this](plat::TrackEntry& t, const plat::SkeletonEvent& ev) {
            j.push_back("event:" + t.animationName() + ":" + ev.name);
        };
    }

    // Declared before the harness and so destroyed after it: callbacks raised while the engine
    // shuts down still find a living journal.
    Journal j;
    test::Harness h;
    plat::Engine& e = h.engine();
    plat::SkeletonAnimation* sk = nullptr;
};

// One row of the completion table: act scripts a fresh skeleton, and expected is the whole
// journal, so an extra, missing or swapped entry fails the case.
struct Case {
    const char* name;
    std::function<void(plat::SkeletonAnimation&, test::Harness&)> act;
    Journal expected;
};

TEST_F(SkeletonTest, CompletionRules) {
    const std::vector<Case> cases = {
        {"one-shot completes once and holds",
         [](auto& s, auto& h) {
             // The hit comes at 0.2 s and the completion at 0.5 s. The remaining 1.5 s add
             // nothing, not even an end, because the finished entry stays on the track.
             s.setAnimation(0, "shot", false);
             h.runFor(2.0f);
         },
         {"start:shot", "event:shot:hit", "complete:shot"}},
        {"loop completes at the end of every pass",
         [](auto& s, auto& h) {
             // The 2.1 s cover two full passes and stop short of the third pass's first event at
             // 2.25 s.
             s.setAnimation(0, "idle", true);
             h.runFor(2.1f);
         },
         {"start:idle", "event:idle:a", "event:idle:b", "complete:idle", "event:idle:a", "event:idle:b",
          "complete:idle"}},
        {"several passes inside one update, events first",
         [](auto& s, auto&) {
             // One large step must be split into passes: each pass raises its events and then its
             // completion, and the last half pass still reaches a at 0.25 s.
             s.setAnimation(0, "idle", true);
             s.update(2.5f);
         },
         {"start:idle", "event:idle:a", "event:idle:b", "complete:idle", "event:idle:a", "event:idle:b",
          "complete:idle", "event:idle:a"}},
        {"replaced before its end raises no completion",
         [](auto& s, auto& h) {
             // The swap at 0.3 s falls after the hit at 0.2 s but before the end at 0.5 s, so the
             // journal gets an end without a completion.
             s.setAnimation(0, "shot", false);
             h.runFor(0.3f);
             s.setAnimation(0, "idle", true);
             h.runFor(0.1f);
         },
         {"start:shot", "event:shot:hit", "end:shot", "start:idle"}},
        {"queued add plays after the one-shot",
         [](auto& s, auto& h) {
             // Idle takes over when shot completes at 0.5 s. The 0.1 s left over is too short to
             // reach idle's first event.
             s.setAnimation(0, "shot", false);
             s.addAnimation(0, "idle", true);
             h.runFor(0.6f);
         },
         {"start:shot", "event:shot:hit", "complete:shot", "end:shot", "start:idle"}},
        {"queued delay counts from the previous completion",
         [](auto& s, auto& h) {
             // Shot completes at 0.5 s and the delay adds 0.2 s, so idle is due at 0.7 s, within
             // the last window from 0.65 s to 0.75 s.
             s.setAnimation(0, "shot", false);
             s.addAnimation(0, "idle", true, 0.2f);
             h.runFor(0.65f);
             s.onStart += [&](plat::TrackEntry&) { EXPECT_GE(h.engine().time().time(), 0.7 - 1e-4); };
             h.runFor(0.1f);
         },
         {"start:shot", "event:shot:hit", "complete:shot", "end:shot", "start:idle"}},
        {"queued after a loop waits for the end of the pass",
         [](auto& s, auto& h) {
             // Shot is queued at 0.5 s, yet the running pass goes on to 1.0 s and raises b and its
             // completion first. At 1.1 s shot is only 0.1 s in, before its hit.
             s.setAnimation(0, "idle", true);
             h.runFor(0.5f);
             s.addAnimation(0, "shot", false);
             h.runFor(0.6f);
         },
         {"start:idle", "event:idle:a", "event:idle:b", "complete:idle", "end:idle", "start:shot"}},
        {"add on an empty track waits its delay",
         [](auto& s, auto& h) {
             // The waiting entry is already the track's current one, so current() is not null at
             // 0.45 s; hasStarted() tells waiting from playing.
             s.addAnimation(0, "shot", false, 0.5f);
             h.runFor(0.45f);
             EXPECT_FALSE(s.current(0)->hasStarted());
             h.runFor(0.1f);
         },
         {"start:shot"}},
        {"time scale 0 freezes",
         [](auto& s, auto& h) {
             // The start is still raised; only the clip's time stands still.
             s.setTimeScale(0.0f);
             auto t = s.setAnimation(0, "idle", true);
             h.runFor(2.0f);
             EXPECT_EQ(t->animationTime(), 0.0f);
         },
         {"start:idle"}},
        {"entry time scale 0 freezes only that entry",
         [](auto& s, auto& h) {
             s.setAnimation(0, "idle", true)->setTimeScale(0.0f);
             s.setAnimation(1, "shot", false);
             h.runFor(1.0f);
         },
         {"start:idle", "start:shot", "event:shot:hit", "complete:shot"}},
        {"negative entry scale runs from the end back to 0 and completes there",
         [](auto& s, auto& h) {
             // Reversing an entry that has not advanced yet puts it at the clip's end, 0.5 s. It
             // passes the hit at 0.2 s on the way down, completes at 0 and stays there.
             auto t = s.setAnimation(0, "shot", false);
             t->setTimeScale(-1.0f);
             EXPECT_FLOAT_EQ(t->animationTime(), 0.5f);
             h.runFor(0.25f);
             EXPECT_NEAR(t->animationTime(), 0.25f, 1e-3);
             h.runFor(0.5f);
             EXPECT_EQ(t->animationTime(), 0.0f);
         },
         {"start:shot", "event:shot:hit", "complete:shot"}},
        {"negative skeleton scale loops backwards",
         [](auto& s, auto& h) {
             // Playing down from 1.0 s, b (0.75) is met after 0.25 s and a (0.25) after 0.75 s.
             // The pass completes at 1.0 s, and b comes again at 1.25 s.
             s.setTimeScale(-1.0f);
             s.setAnimation(0, "idle", true);
             h.runFor(1.3f);
         },
         {"start:idle", "event:idle:b", "event:idle:a", "complete:idle", "event:idle:b"}},
        {"entry and state scales multiply",
         [](auto& s, auto& h) {
             // The factors give 2 * 2 = 4, so 0.13 s of engine time covers 0.52 s of the 0.5 s
             // clip.
             s.setStateTimeScale(2.0f);
             s.setAnimation(0, "shot", false)->setTimeScale(2.0f);
             h.runFor(0.13f);
         },
         {"start:shot", "event:shot:hit", "complete:shot"}},
        {"half speed has not finished",
         [](auto& s, auto& h) {
             // 0.9 s at half speed is 0.45 s of clip time: past the hit, short of the end.
             s.setTimeScale(0.5f);
             s.setAnimation(0, "shot", false);
             h.runFor(0.9f);
         },
         {"start:shot", "event:shot:hit"}},
        {"clearing ends without completion",
         [](auto& s, auto& h) {
             // Clearing at 0.1 s also drops the queued idle, so no start follows in the next
             // second.
             s.setAnimation(0, "shot", false);
             s.addAnimation(0, "idle", true);
             h.runFor(0.1f);
             s.clearTrack(0);
             h.runFor(1.0f);
             EXPECT_EQ(s.current(0), nullptr);
         },
         {"start:shot", "end:shot"}},
        {"a completion handler may set the next clip",
         [](auto& s, auto& h) {
             // The name check limits the swap to shot's completion; idle raises completions of its
             // own through the same callback.
             s.onComplete += [&s](plat::TrackEntry& t) {
                 if (t.animationName() == "shot") {
                     s.setAnimation(0, "idle", true);
                 }
             };
             s.setAnimation(0, "shot", false);
             h.runFor(0.55f);
         },
         {"start:shot", "event:shot:hit", "complete:shot", "end:shot", "start:idle"}},
        {"an event handler replacing the clip stops the old clip's events",
         [](auto& s, auto&) {
             // The step of 1.0 s would also cover b and idle's completion, but both are dropped
             // once the handler replaces the clip at 0.25 s. The 0.75 s left over is not spent on
             // shot either, or its hit at 0.2 s would be in the journal.
             s.onEvent += [&s](plat::TrackEntry&, const plat::SkeletonEvent& ev) {
                 if (ev.name == "a") {
                     s.setAnimation(0, "shot", false);
                 }
             };
             s.setAnimation(0, "idle", true);
             s.update(1.0f);
         },
         {"start:idle", "event:idle:a", "end:idle", "start:shot"}},
        {"zero-length one-shot completes on the first frame",
         [](auto& s, auto& h) {
             // With a length of 0 the clip is at its end from the outset, yet three frames raise a
             // single completion.
             s.setAnimation(0, "zero", false);
             h.step(3);
         },
         {"start:zero", "complete:zero"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeSkeleton();
        // Cleared after makeSkeleton(), so anything written while the previous skeleton was
        // destroyed cannot leak into this case.
        j.clear();
        c.act(*sk, h);
        EXPECT_EQ(j, c.expected);
    }
}

TEST_F(SkeletonTest, EntryCallbacksRunBeforeTheSkeletonsAndCarryEventValues) {
    auto t = sk->setAnimation(0, "shot", false);
    t->onComplete += [this](plat::TrackEntry&) { j.push_back("entry-complete"); };
    t->onEvent += [this](plat::TrackEntry&, const plat::SkeletonEvent& ev) {
        EXPECT_EQ(ev.intValue, 3);
        EXPECT_FLOAT_EQ(ev.floatValue, 1.5f);
        EXPECT_EQ(ev.stringValue, "x");
        j.push_back("entry-event");
    };
    h.runFor(0.6f);
    EXPECT_EQ(j, (Journal{"start:shot", "entry-event", "event:shot:hit", "entry-complete", "complete:shot"}));
    EXPECT_TRUE(t->isComplete());
    EXPECT_EQ(t->completedPasses(), 1);
}

TEST_F(SkeletonTest, TrackAndAnimationTimes) {
    auto t = sk->setAnimation(0, "idle", true);
    EXPECT_EQ(sk->current(0), t);
    EXPECT_EQ(sk->currentAnimationName(0), "idle");
    EXPECT_EQ(sk->currentAnimationName(3), "");
    h.runFor(1.5f);
    EXPECT_NEAR(t->trackTime(), 1.5f, 1e-3);
    // For a looping clip the track time runs on to 1.5 s while the animation time wraps at 1.0 s
    // and reads 0.5 s.
    EXPECT_NEAR(t->animationTime(), 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(t->animationEnd(), 1.0f);
    EXPECT_FLOAT_EQ(sk->animationDuration("shot"), 0.5f);
    t->setAnimationTime(0.9f);
    h.runFor(0.2f);
    // The first pass ended at 1.0 s; jumping to 0.9 s and running 0.2 s crosses the end a second
    // time.
    EXPECT_EQ(t->completedPasses(), 2);
}

TEST_F(SkeletonTest, UnknownNamesLogAndLeaveTheTrackAlone) {
    auto idle = sk->setAnimation(0, "idle", true);
    auto t = sk->setAnimation(0, "nope", true);
    // A failed request returns an empty entry and not null, so callers can chain calls or add
    // handlers without a check. The clip already playing, and its queue, stay as they were.
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isEmpty());
    t->onComplete += [](plat::TrackEntry&) {}; // usable, never raised
    EXPECT_TRUE(plat::Log::contains("no animation 'nope'"));
    EXPECT_EQ(sk->current(0), idle);
    EXPECT_TRUE(sk->addAnimation(0, "nope", false)->isEmpty());
    EXPECT_EQ(sk->current(0)->next(), nullptr);
    EXPECT_EQ(sk->animationDuration("nope"), 0.0f);
    EXPECT_TRUE(sk->setAnimation(-1, "idle", true)->isEmpty());
    EXPECT_TRUE(sk->setAnimation(99, "idle", true)->isEmpty());
    // A skeleton built without data knows no clip names, so even idle gives an empty entry; the
    // closing step then runs a frame with it in the scene.
    auto& bare = e.createObject("bare").addComponent<plat::SkeletonAnimation>();
    EXPECT_TRUE(bare.setAnimation(0, "idle", true)->isEmpty());
    h.step();
}

TEST_F(SkeletonTest, TimeScaleSettersTurnAwayNaN) {
    auto t = sk->setAnimation(0, "idle", true);
    sk->setTimeScale(std::nanf(""));
    t->setTimeScale(INFINITY);
    EXPECT_EQ(sk->timeScale(), 1.0f);
    EXPECT_EQ(t->timeScale(), 1.0f);
    sk->setColor({NAN, 0, 0, 1});
    sk->setSize({-1.0f, 2.0f});
    // One component that is not a number is enough to refuse the whole colour, and one negative
    // side refuses the whole size; the previous values stay.
    EXPECT_EQ(sk->color(), plat::Color::white());
    EXPECT_EQ(sk->size(), glm::vec2(1.0f, 1.0f));
}

TEST_F(SkeletonTest, SkinsAttachmentsAndSetupPose) {
    EXPECT_EQ(sk->skin(), "default");
    EXPECT_EQ(sk->attachment("hat"), "cap");
    EXPECT_TRUE(sk->setSkin("red"));
    EXPECT_EQ(sk->attachment("hat"), "red cap");
    EXPECT_TRUE(sk->setAttachment("hat", ""));
    EXPECT_EQ(sk->attachment("hat"), "");
    EXPECT_TRUE(sk->setAttachment("hand", "carrot"));
    EXPECT_EQ(sk->attachment("hand"), "carrot");
    sk->setToSetupPose();
    // The setup pose is taken through the active skin: the hat returns to red's cap and not to the
    // slot's own, while the hand, which red does not mention, becomes empty again.
    EXPECT_EQ(sk->attachment("hat"), "red cap");
    EXPECT_EQ(sk->attachment("hand"), "");
    EXPECT_FALSE(sk->setSkin("blue"));
    EXPECT_EQ(sk->skin(), "red");
    EXPECT_FALSE(sk->setAttachment("tail", "x"));
}

TEST_F(SkeletonTest, DrawsABoxInItsColourWithItsNameAndClipOnlyInTheDebugView) {
    sk->setAnimation(0, "idle", true);
    sk->setColor({1.0f, 0.5f, 0.0f, 1.0f});
    sk->setAlpha(0.5f);
    sk->setSize({2.0f, 1.0f});
    sk->transform().setLocalPosition({3, 0, 0});
    test::FakeRenderContext ctx;
    sk->draw(ctx);
    ASSERT_EQ(ctx.fills.size(), 1u);
    EXPECT_FLOAT_EQ(ctx.fills[0].a, 0.5f);
    EXPECT_TRUE(ctx.labels.empty());
    test::FakeRenderContext debug;
    debug.debug = true;
    sk->draw(debug);
    ASSERT_EQ(debug.labels.size(), 1u);
    EXPECT_EQ(debug.labels[0], "dog [idle]");
    // Bounds follow the transform and hold half sizes: a width of 2 placed at x = 3 gives centre 3
    // and extent 1.
    EXPECT_NEAR(sk->bounds().center.x, 3.0f, 1e-5);
    EXPECT_NEAR(sk->bounds().extents.x, 1.0f, 1e-5);
    sk->setAlpha(0.0f);
    test::FakeRenderContext hidden;
    sk->draw(hidden);
    // At alpha 0 the fill is skipped altogether, not drawn transparent.
    EXPECT_TRUE(hidden.fills.empty());
}

TEST_F(SkeletonTest, StartingAnimationAndCloneStartAfresh) {
    auto& go = e.createObject("fire");
    auto& fire = go.addComponent<plat::SkeletonAnimation>(makeData());
    fire.setStartingAnimation("idle", true);
    // The starting animation is on the track at once, before a frame has run.
    EXPECT_EQ(fire.currentAnimationName(), "idle");
    fire.setSkin("red");
    h.runFor(0.5f);
    auto& copy = *e.clone(go).getComponent<plat::SkeletonAnimation>();
    EXPECT_EQ(copy.skin(), "red");
    ASSERT_TRUE(copy.current(0));
    // The source is 0.5 s into idle, so a track time of 0 shows that the copy began the clip again
    // and did not take over the position.
    EXPECT_EQ(copy.current(0)->trackTime(), 0.0f);
}

TEST(SkeletonDataTest, ReadsJsonAndRefusesMalformedDocuments) {
    plat::Log::clearRecent();
    // A clip may be a bare number, its duration, or an object with duration and events; a null
    // slot has no attachment. The events are listed out of time order, and loading sorts them.
    const auto j = nlohmann::json::parse(R"({
        "animations": {"idle": 1.5, "hit": {"duration": 0.5,
                       "events": [{"name": "late", "time": 0.4}, {"name": "punch", "time": 0.1, "int": 2}]}},
        "slots": {"hat": "cap", "hand": null},
        "skins": {"default": {}, "red": {"hat": "red cap"}},
        "defaultSkin": "default"})");
    auto d = plat::SkeletonData::fromJson(j);
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->findAnimation("idle")->duration, 1.5f);
    const auto& ev = d->findAnimation("hit")->events;
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].name, "punch"); // time order
    EXPECT_EQ(ev[0].intValue, 2);
    EXPECT_EQ(d->findSlot("hand")->setupAttachment, "");
    EXPECT_EQ(*d->skinAttachment("red", "hat"), "red cap");

    // The clip x has events but no duration, which refuses the whole document. Wrong input and an
    // absent file give a null pointer, not an exception.
    EXPECT_FALSE(
        plat::SkeletonData::fromJson(nlohmann::json::parse(R"({"animations": {"x": {"events": []}}})")));
    EXPECT_TRUE(plat::Log::contains("is not a skeleton"));
    EXPECT_FALSE(plat::SkeletonData::fromJson(nlohmann::json::array()));
    EXPECT_FALSE(plat::SkeletonData::fromFile("/nonexistent/skeleton.json"));
}

// A list of slots keeps its draw order; an object's keys come sorted.
TEST(SkeletonDataTest, ASlotListKeepsItsOrder) {
    auto listed = plat::SkeletonData::fromJson(nlohmann::json::parse(R"({"slots": ["lid", "jar"]})"));
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->slots().size(), 2u);
    // Lid before jar is not alphabetical, so a sorted list would fail here.
    EXPECT_EQ(listed->slots()[0].name, "lid");
    EXPECT_EQ(listed->slots()[1].name, "jar");
    EXPECT_EQ(listed->findSlot("jar")->setupAttachment, "");
    EXPECT_FALSE(plat::SkeletonData::fromJson(nlohmann::json::parse(R"({"slots": [3]})")));
}

} // namespace
