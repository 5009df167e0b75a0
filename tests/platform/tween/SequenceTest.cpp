/*
 * Builds timelines out of tweens, intervals and callbacks and checks when their parts run. A tween
 * is made by the manager and then handed to a sequence, which takes it off the manager's active
 * list and drives it from there on. Time is stepped in whole frames, 60 to the second, so a time
 * on the timeline can be stated as a frame number. Callbacks made by the fixture write that number
 * into a journal, which is compared at the end.
 */
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using plat::Ease;
using plat::LoopType;
using plat::SequenceRef;
using plat::TweenRef;

class SequenceTest : public ::testing::Test {
protected:
    // Declared first because e and tw are initialised from it, in declaration order.
    test::Harness h;
    plat::Engine& e = h.engine();
    plat::TweenManager& tw = e.tweens();
    std::vector<std::string> journal;

    // Returns a callback that logs its label with the frame in which it is called, for example
    // begin@60. The label is captured by value, since the parameter is gone by then.
    std::function<void()> note(std::string what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(e.time().frameCount())); };
    }
};

TEST_F(SequenceTest, TimelineOfAppendJoinInsertIntervalsAndCallbacks) {
    auto& go = e.createObject("o");
    SequenceRef seq = tw.sequence(go);
    seq.appendCallback(note("begin"))
        .append(tw.moveX(go, 1.0f, 0.5f).setEase(Ease::Linear).onComplete(note("moved")))
        .join(tw.scale(go, 2.0f, 0.25f).setEase(Ease::Linear).onComplete(note("scaled")))
        .appendInterval(0.25f)
        .appendCallback(note("after-interval"))
        .append(tw.moveY(go, 3.0f, 0.5f).setEase(Ease::Linear))
        .insertCallback(0.1f, note("inserted"))
        .prependInterval(0.5f)
        .prepend(tw.moveLocalZ(go, 5.0f, 0.5f).setEase(Ease::Linear));
    seq.onComplete(note("done"));
    EXPECT_NEAR(seq.duration(), 2.25f, 1e-5f); // 0.5 z, 0.5 wait, 0.5 x, 0.25 gap, 0.5 y
    h.step(15);
    EXPECT_NEAR(go.transform().position().z, 2.5f, 1e-3f);
    EXPECT_FLOAT_EQ(go.transform().position().x, 0.0f);
    h.runUntil([&] { return seq.isDone(); });
    // The two prepends, made last, push the earlier parts back by 0.5 + 0.5 = 1 s, the inserted
    // callback included: it was set at 0.1 s and runs at 1.1 s, frame 66. The scale tween, joined
    // to the x move, ends 0.25 s after their shared start at 1 s, so at frame 75.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@60", "inserted@66", "scaled@75", "moved@90",
                                                 "after-interval@105", "done@135"}));
    EXPECT_EQ(go.transform().position(), glm::vec3(1, 3, 5));
    EXPECT_EQ(go.transform().localScale(), glm::vec3(2));
}

TEST_F(SequenceTest, TweensInASequenceLeaveTheManager) {
    auto& go = e.createObject("o");
    TweenRef inner = tw.moveX(go, 1.0f, 0.5f);
    SequenceRef seq = tw.sequence(go);
    seq.appendInterval(0.5f).append(inner);
    EXPECT_EQ(tw.activeCount(), 1u);
    plat::Log::clearRecent();
    inner.kill(); // refused: the sequence drives it
    EXPECT_TRUE(plat::Log::contains("ended by its sequence"));
    EXPECT_EQ(tw.killTweensOf(go), 1); // the sequence
    // Longer than the 60 frames that the interval and the move would have taken.
    h.step(70);
    EXPECT_FLOAT_EQ(go.transform().position().x, 0.0f);
}

TEST_F(SequenceTest, RefusesTweensThatCannotBeNested) {
    auto& go = e.createObject("o");
    TweenRef endless = tw.moveX(go, 1.0f, 0.5f).setLoops(-1);
    TweenRef speed = tw.moveY(go, 1.0f, 2.0f).setSpeedBased();
    TweenRef running = tw.scale(go, 2.0f, 1.0f);
    h.step();
    SequenceRef seq = tw.sequence();
    plat::Log::clearRecent();
    seq.append(endless).append(speed).append(running).append(seq);
    // One entry for each refusal: endless, speed-based, already running, and the sequence itself.
    EXPECT_EQ(plat::Log::recent().size(), 4u);
    EXPECT_FLOAT_EQ(seq.duration(), 0.0f);
}

TEST_F(SequenceTest, LoopsRerunTheTimelineAndItsCallbacks) {
    auto& go = e.createObject("o");
    int calls = 0, steps = 0;
    SequenceRef seq = tw.sequence(go);
    seq.append(tw.moveX(go, 2.0f, 0.25f).setEase(Ease::Linear))
        .append(tw.moveX(go, 0.0f, 0.25f).setEase(Ease::Linear))
        .appendCallback([&] { ++calls; });
    seq.setLoops(3, LoopType::Restart).onStepComplete([&] { ++steps; });
    h.step(15);
    EXPECT_NEAR(go.transform().position().x, 2.0f, 1e-3f);
    h.step(22); // 37 frames: a little into the second loop, back at the start and going out again
    // 37 frames are 0.617 s, which is 0.117 s into the second loop of 0.5 s, so x is at 2 * 0.117
    // / 0.25, about 0.93.
    EXPECT_NEAR(go.transform().position().x, 2.0f * (37.0f / 60.0f - 0.5f) / 0.25f, 1e-3f);
    h.runUntil([&] { return seq.isDone(); });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_NEAR(go.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackwards) {
    auto& go = e.createObject("o");
    SequenceRef seq = tw.sequence(go);
    seq.append(tw.moveX(go, 1.0f, 0.5f).setEase(Ease::Linear))
        .append(tw.moveY(go, 1.0f, 0.5f).setEase(Ease::Linear));
    seq.setLoops(2, LoopType::Yoyo);
    h.step(60);
    EXPECT_NEAR(go.transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(go.transform().position().y, 1.0f, 1e-5f);
    h.step(15); // going back: y first
    EXPECT_NEAR(go.transform().position().y, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(go.transform().position().x, 1.0f);
    // The 15 frames before and these 45 make up the second loop of 1 s.
    h.step(45);
    EXPECT_TRUE(seq.isDone());
    EXPECT_NEAR(go.transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(go.transform().position().y, 0.0f, 1e-4f);
}

TEST_F(SequenceTest, NestedSequenceIsDrivenByItsParent) {
    auto& go = e.createObject("o");
    SequenceRef inner = tw.sequence(go);
    inner.append(tw.moveX(go, 1.0f, 0.25f).setEase(Ease::Linear))
        .appendCallback(note("inner"))
        .append(tw.moveX(go, 2.0f, 0.25f).setEase(Ease::Linear));
    inner.setLoops(2, LoopType::Restart);
    SequenceRef outer = tw.sequence(go);
    outer.appendInterval(0.5f).append(inner).appendCallback(note("outer"));
    // 0.5 s of waiting plus two loops of 0.5 s: the loops of a nested sequence count towards its
    // parent's length.
    EXPECT_FLOAT_EQ(outer.duration(), 1.5f);
    EXPECT_EQ(tw.activeCount(), 1u);
    h.step(45); // 0.25 s into the inner sequence
    EXPECT_NEAR(go.transform().position().x, 1.0f, 1e-3f);
    h.runUntil([&] { return outer.isDone(); });
    EXPECT_EQ(journal, (std::vector<std::string>{"inner@45", "inner@75", "outer@90"}));
    EXPECT_FLOAT_EQ(go.transform().position().x, 2.0f);
}

TEST_F(SequenceTest, DestroyedTargetInsideAnUntargetedSequenceIsSkipped) {
    auto& a = e.createObject("a");
    auto& b = e.createObject("b");
    int done = 0;
    // The sequence has no target of its own, so destroying a ends just the part that moves a.
    SequenceRef seq = tw.sequence();
    seq.append(tw.moveX(a, 1.0f, 0.25f)).join(tw.moveX(b, 1.0f, 0.5f)).onComplete([&] { ++done; });
    h.step(5);
    e.destroy(a);
    h.step(40);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(b.transform().position().x, 1.0f);
}

TEST_F(SequenceTest, DelayedCallAndKillingFromACallback) {
    auto& go = e.createObject("o");
    SequenceRef seq = tw.sequence(go);
    int after = 0;
    // Without the kill the last callback would run 0.1 s in, at about frame 6, well within the 40
    // frames stepped.
    seq.appendCallback([&] { seq.kill(); }).appendInterval(0.1f).appendCallback([&] { ++after; });
    tw.delayedCall(go, 0.5f, note("called"));
    h.step(40);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(seq.isActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"called@30"}));
}

} // namespace
