/*
 * Drives single tweens through a harness at 60 frames per second and checks values, callbacks and
 * handles after a known number of frames. With a linear ease the expected value follows from the
 * frame count: 30 frames of a one-second move from 0 to 10 give 5. A tween runs in a tween phase
 * that comes after the components' onFrame, and several tests depend on that order. Callbacks
 * write into locals or fixture members captured by reference, so those have to live as long as
 * frames are stepped.
 */
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "support/Harness.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using plat::Ease;
using plat::LoopType;
using plat::TweenRef;

// Inputs the tween calls must turn away. NaN fails every ordered comparison, so a check such as
// value < 0 alone does not catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class TweenTest : public ::testing::Test {
protected:
    // Has to stay the first member: e and tw are initialised from it, in declaration order.
    test::Harness h;
    plat::Engine& e = h.engine();
    plat::TweenManager& tw = e.tweens();

    // The objects made here share one name, so tests tell them apart by reference.
    plat::GameObject& object(glm::vec3 at = {0, 0, 0}) {
        auto& go = e.createObject("o");
        go.transform().setPosition(at);
        return go;
    }
    float x(plat::GameObject& go) { return go.transform().position().x; }
};

// ---- ending: kill, kill by target, destroy

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompletion) {
    auto& go = object();
    int completed = 0, killed = 0;
    TweenRef t = tw.moveX(go, 10.0f, 1.0f).setEase(Ease::Linear);
    t.onComplete([&] { ++completed; }).onKill([&] { ++killed; });
    h.step(30);
    const float mid = x(go);
    EXPECT_NEAR(mid, 5.0f, 0.01f);
    EXPECT_TRUE(t.isActive());
    t.kill();
    EXPECT_FALSE(t.isActive());
    EXPECT_TRUE(t.isDone());
    h.step(60);
    // Compared exactly: after the kill nothing may write the position again, not even the same
    // value with a rounding error.
    EXPECT_EQ(x(go), mid);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, KillByTargetNeverCompletesUnlessAsked) {
    auto& a = object();
    auto& b = object();
    int completed = 0;
    tw.moveX(a, 10.0f, 1.0f).onComplete([&] { ++completed; });
    tw.scale(a, 2.0f, 1.0f).onComplete([&] { ++completed; });
    TweenRef other = tw.moveX(b, 10.0f, 1.0f);
    h.step(10);
    EXPECT_EQ(tw.killTweensOf(a), 2);
    EXPECT_FALSE(tw.isTweening(a));
    EXPECT_TRUE(other.isActive());
    h.step(70);
    EXPECT_EQ(completed, 0);
    // 10 frames of 60 were run before the kill, so a value of 10 here would mean the tween had
    // been jumped to its end.
    EXPECT_LT(x(a), 10.0f);

    tw.moveX(a, -3.0f, 1.0f).onComplete([&] { ++completed; });
    // With true the tween is taken to its end value and onComplete runs, both before the call
    // returns.
    EXPECT_EQ(tw.killTweensOf(a, true), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(x(a), -3.0f);
}

TEST_F(TweenTest, KillByIdFindsOnlyThatId) {
    auto& go = object();
    // Both tweens have the same target, so the id alone decides which one is killed.
    TweenRef a = tw.moveX(go, 1.0f, 1.0f).setId("fade");
    TweenRef b = tw.moveY(go, 1.0f, 1.0f).setId("other");
    EXPECT_EQ(tw.killById("fade"), 1);
    EXPECT_FALSE(a.isActive());
    EXPECT_TRUE(b.isActive());
}

// Destroys its object from onFrame, i.e. earlier in the same frame than the tween phase.
class SelfDestroyer : public plat::Component {
public:
    // Stays off for the first frames, so that the tween is seen running before its target goes.
    bool armed = false;
    void onFrame() override {
        if (armed) {
            engine().destroy(gameObject());
        }
    }
};

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    auto& go = object();
    auto& killer = go.addComponent<SelfDestroyer>();
    int calls = 0, updates = 0;
    TweenRef t = tw.moveX(go, 10.0f, 1.0f);
    // Completion and kill share one counter: 0 at the end shows that neither was reported.
    t.onComplete([&] { ++calls; }).onKill([&] { ++calls; }).onUpdate([&] { ++updates; });
    h.step(5);
    const int updatesBefore = updates;
    killer.armed = true;
    h.step(); // the destroy is requested in this frame: the tween no longer applies
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_FALSE(t.isActive());
    h.step(100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tw.activeCount(), 0u);
}

TEST_F(TweenTest, ComponentTargetEndsWithTheComponent) {
    auto& go = object();
    auto& cam = go.addComponent<plat::Camera>();
    TweenRef t = tw.orthoSize(cam, 10.0f, 1.0f).setEase(Ease::Linear);
    h.step(30);
    // The camera starts at size 5, so halfway to 10 is 7.5.
    EXPECT_NEAR(cam.orthographicSize(), 7.5f, 0.01f);
    e.destroy(cam);
    // The handle reads inactive as soon as the component is destroyed; the manager's count is
    // checked a frame later.
    EXPECT_FALSE(t.isActive());
    h.step();
    EXPECT_EQ(tw.activeCount(), 0u);
}

TEST_F(TweenTest, CompletionThatDestroysItsOwnTargetIsSafe) {
    auto& go = object();
    // Reads false once the object is gone, which a plain reference cannot tell.
    plat::Handle<plat::GameObject> handle(go);
    int otherCalls = 0;
    // Ends after 6 frames and destroys the object while the longer tween on it is still running.
    // That second tween must end without calling either of its callbacks.
    tw.moveX(go, 1.0f, 0.1f).onComplete([&] { e.destroy(*handle); });
    TweenRef longer =
        tw.scale(go, 3.0f, 1.0f).onComplete([&] { ++otherCalls; }).onKill([&] { ++otherCalls; });
    h.step(10);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(longer.isActive());
    h.step(60);
    EXPECT_EQ(otherCalls, 0);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweens) {
    auto& go = object();
    TweenRef victim = tw.moveY(go, 5.0f, 1.0f);
    TweenRef follow;
    tw.moveX(go, 1.0f, 0.1f).onComplete([&] {
        victim.kill();
        follow = tw.moveX(go, 2.0f, 0.1f).setEase(Ease::Linear);
    });
    // 0.1 s is 6 frames, so the first move completes in the last of these and its callback starts
    // the follow-up in that same frame.
    h.step(6);
    ASSERT_TRUE(follow.isActive());
    EXPECT_FLOAT_EQ(x(go), 1.0f); // the new tween started at once, from where the first ended
    EXPECT_FALSE(victim.isActive());
    h.step(6);
    EXPECT_FLOAT_EQ(x(go), 2.0f);
}

// Three linear moves on three objects, made oldest first; in the second frame the middle one's
// onUpdate changes the tween list while the pass is on.
struct StepFixture {
    // Declared before tw, which is initialised from it.
    test::Harness h;
    plat::TweenManager& tw = h.engine().tweens();
    // Pointers to objects held by the engine, in the same order as tweens.
    std::vector<plat::GameObject*> objects;
    std::vector<TweenRef> tweens;
    std::vector<std::string> ends; // onComplete and onKill, by tween index
    std::vector<TweenRef> made;    // by the callback
    // The callbacks capture this, so a fixture must stay where it was built and not be copied or
    // moved. The index is captured by value because the loop variable changes.
    StepFixture() {
        for (int i = 0; i < 3; ++i) {
            objects.push_back(&h.engine().createObject("o" + std::to_string(i)));
            tweens.push_back(tw.moveX(*objects.back(), 10.0f, 1.0f).setEase(Ease::Linear));
            tweens.back()
                .onComplete([this, i] { ends.push_back(std::to_string(i) + ":complete"); })
                .onKill([this, i] { ends.push_back(std::to_string(i) + ":kill"); });
        }
    }
    float x(int i) const { return objects[static_cast<std::size_t>(i)]->transform().position().x; }
};

struct StepCase {
    const char* what;
    std::function<void(StepFixture&)> during; // in the middle tween's onUpdate, once
    std::function<void(StepFixture&)> check;  // after that frame
};

// GoogleTest finds this by name and prints the case's text in its messages in place of the raw
// bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.what;
}

// 10 units in 60 frames, about 0.167 a frame. A tween applied in both of the first two frames
// stands at twice this; one stopped before its second turn stands at once this.
constexpr float kOneFrame = 10.0f / 60.0f; // of the moves, per frame

class StepTable : public ::testing::TestWithParam<StepCase> {};

// Runs one frame untouched, lets the case change the list from inside the second, checks the
// result and then runs one more frame. At the end the manager's count must agree with the handles
// that still read active.
TEST_P(StepTable, CallbacksChangingTheListDuringTheStep) {
    StepFixture f;
    f.h.step();
    bool once = false;
    f.tweens[1].onUpdate([&] {
        // The flag is set before the case's change is made, and exchange returns its old value, so
        // the change happens once even though onUpdate fires again in later frames.
        if (!std::exchange(once, true)) {
            GetParam().during(f);
        }
    });
    f.h.step();
    GetParam().check(f);
    f.h.step(); // the pass after the change runs on what is left
    std::size_t active = 0;
    // Tweens the case started itself count as well, so both lists are searched.
    for (const auto* list : {&f.tweens, &f.made}) {
        active += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](auto& t) { return t.isActive(); }));
    }
    EXPECT_EQ(f.tw.activeCount(), active);
}

INSTANTIATE_TEST_SUITE_P(
    KillAndStart, StepTable,
    ::testing::Values(
        StepCase{"a newer tween killed before its turn is not applied",
                 [](StepFixture& f) { f.tweens[2].kill(); },
                 [](StepFixture& f) {
                     // Tween 2 comes after the middle one in the pass, so it keeps the value of
                     // the first frame while tween 0 has already moved on.
                     EXPECT_NEAR(f.x(2), kOneFrame, 1e-4f);
                     EXPECT_NEAR(f.x(0), 2 * kOneFrame, 1e-4f);
                     EXPECT_EQ(f.ends, (std::vector<std::string>{"2:kill"}));
                 }},
        StepCase{"an older tween killed after its turn keeps this frame's value",
                 [](StepFixture& f) { f.tweens[0].kill(); },
                 [](StepFixture& f) {
                     // Tween 0 had its turn before the kill, and a kill does not take back what
                     // was already written.
                     EXPECT_NEAR(f.x(0), 2 * kOneFrame, 1e-4f);
                     EXPECT_FALSE(f.tweens[0].isActive());
                     EXPECT_NEAR(f.x(2), 2 * kOneFrame, 1e-4f);
                 }},
        StepCase{"the running tween killing itself ends without completing",
                 [](StepFixture& f) { f.tweens[1].kill(); },
                 [](StepFixture& f) {
                     // No 1:complete appears, and the pass goes on to tween 2 after the running
                     // one has ended itself.
                     EXPECT_EQ(f.ends, (std::vector<std::string>{"1:kill"}));
                     EXPECT_NEAR(f.x(2), 2 * kOneFrame, 1e-4f);
                 }},
        StepCase{"killing everything mid-pass stops the rest", [](StepFixture& f) { f.tw.killAll(); },
                 [](StepFixture& f) {
                     EXPECT_EQ(f.tw.activeCount(), 0u);
                     EXPECT_NEAR(f.x(2), kOneFrame, 1e-4f);
                     // onKill runs for all three in the order they were made, also for tween 0,
                     // which had already had its turn.
                     EXPECT_EQ(f.ends, (std::vector<std::string>{"0:kill", "1:kill", "2:kill"}));
                 }},
        StepCase{"killing the tweens of a later target by target",
                 [](StepFixture& f) { EXPECT_EQ(f.tw.killTweensOf(*f.objects[2]), 1); },
                 [](StepFixture& f) {
                     EXPECT_NEAR(f.x(2), kOneFrame, 1e-4f);
                     EXPECT_FALSE(f.tw.isTweening(*f.objects[2]));
                 }},
        StepCase{"tweens started by the hundred join the pass without advancing",
                 [](StepFixture& f) {
                     // If the list is one growing array, this many additions make it move its
                     // storage while the pass is walking over it.
                     for (int i = 0; i < 100; ++i) {
                         f.made.push_back(f.tw.moveY(*f.objects[0], 10.0f, 1.0f).setEase(Ease::Linear));
                     }
                 },
                 [](StepFixture& f) {
                     EXPECT_NEAR(f.x(2), 2 * kOneFrame, 1e-4f); // the older ones still ran
                     // Exactly 0: the new tweens may apply their start value in this frame, but no
                     // time has passed for them.
                     EXPECT_EQ(f.objects[0]->transform().position().y, 0.0f);
                     EXPECT_TRUE(f.made.back().isActive());
                     // An extra frame, so for this case the test's own last step is the fourth
                     // frame and not the third.
                     f.h.step();
                     // All the new tweens write the same value to the same axis, so the result is
                     // one frame of travel and not a sum.
                     EXPECT_NEAR(f.objects[0]->transform().position().y, kOneFrame, 1e-4f);
                 }},
        StepCase{"a tween started and killed in the same callback never applies",
                 [](StepFixture& f) {
                     // With a duration of 0, a single application would put y at 10, so a y of 0
                     // shows that the tween was not applied even once.
                     f.made.push_back(f.tw.moveY(*f.objects[1], 10.0f, 0.0f));
                     f.made.back().kill();
                 },
                 [](StepFixture& f) {
                     EXPECT_EQ(f.objects[1]->transform().position().y, 0.0f);
                     EXPECT_FALSE(f.made.back().isActive());
                 }}));

// ---- timing

TEST_F(TweenTest, TimingOfStartAdvanceAndCompletion) {
    auto& go = object();
    std::vector<std::uint64_t> done;
    // Made between frames: counts the next frame's time; 0.5 s ends on the 30th frame.
    tw.moveX(go, 1.0f, 0.5f).onComplete([&] { done.push_back(e.time().frameCount()); });
    // 29 frames are about 0.483 s, one frame short of the end.
    h.step(29);
    EXPECT_TRUE(done.empty());
    h.step();
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], 30u);
}

class MakesTweenInFrame : public plat::Component {
public:
    TweenRef made;
    int starts = 0;
    // Request for one tween; cleared when it is served, so later frames do not make another.
    bool make = false;
    void onFrame() override {
        if (make) {
            make = false;
            made = engine().tweens().moveX(gameObject(), 6.0f, 0.1f).setEase(Ease::Linear);
            // Attached after the tween is made and still called, because the start waits for the
            // tween phase later in the frame.
            made.onStart([this] { ++starts; });
        }
    }
};

TEST_F(TweenTest, TweenMadeDuringFrameStartsInThatTweenPhaseWithoutAdvancing) {
    auto& go = object({3, 0, 0});
    auto& maker = go.addComponent<MakesTweenInFrame>();
    h.step();
    maker.make = true;
    h.step();
    EXPECT_EQ(maker.starts, 1);
    EXPECT_FLOAT_EQ(x(go), 3.0f); // first value applied, not yet advanced
    h.step(3);
    // 3 frames are 0.05 s, half of the duration, so half of the way from 3 to 6 is covered: 4.5.
    EXPECT_NEAR(x(go), 3.0f + 3.0f * 0.5f, 1e-3f);
}

TEST_F(TweenTest, NewerTweenOnSamePropertyAppliesLast) {
    auto& go = object();
    tw.moveX(go, 10.0f, 1.0f);
    tw.moveX(go, -10.0f, 1.0f);
    h.step(60);
    // Both tweens finish in the same frame, so the order of writing decides, and the newer one
    // writes last.
    EXPECT_FLOAT_EQ(x(go), -10.0f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledButNotUnscaled) {
    auto& a = object();
    auto& b = object();
    tw.moveX(a, 1.0f, 0.5f);
    // With true the tween runs on unscaled time, so a time scale of 0 does not hold it.
    tw.moveX(b, 1.0f, 0.5f).setUpdate(true);
    e.time().setTimeScale(0.0f);
    h.step(40);
    EXPECT_FLOAT_EQ(x(a), 0.0f);
    EXPECT_FLOAT_EQ(x(b), 1.0f);
    e.time().setTimeScale(1.0f);
    // The frozen tween made no progress in the 40 frames, so it needs its full 30 from here.
    h.step(30);
    EXPECT_FLOAT_EQ(x(a), 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheValueAndReadsStartWhenItEnds) {
    auto& go = object();
    int started = 0;
    tw.moveX(go, 10.0f, 0.5f).setDelay(0.5f).setEase(Ease::Linear).onStart([&] { ++started; });
    h.step(20);
    go.transform().setPosition({4, 0, 0}); // moved during the delay: the tween starts from here
    // 20 + 9 = 29 frames, one short of the 0.5 s delay.
    h.step(9);
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(x(go), 4.0f);
    h.step();
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(x(go), 4.0f, 1e-3f);
    h.step(15);
    // 15 frames are half of the 0.5 s move: 4 + (10 - 4) / 2 = 7. Had the start been read when the
    // tween was made, this would be 5.
    EXPECT_NEAR(x(go), 7.0f, 1e-2f);
    h.step(15);
    EXPECT_FLOAT_EQ(x(go), 10.0f);
}

TEST_F(TweenTest, PauseAndPlay) {
    auto& go = object();
    TweenRef t = tw.moveX(go, 1.0f, 0.5f);
    h.step(10);
    t.pause();
    EXPECT_FALSE(t.isPlaying());
    const float at = x(go);
    h.step(60);
    EXPECT_EQ(x(go), at);
    t.play();
    EXPECT_TRUE(t.isPlaying());
    // 10 frames before the pause and 20 after it make up the 30 of the duration; the 60 paused
    // frames count for nothing.
    h.step(20);
    EXPECT_FLOAT_EQ(x(go), 1.0f);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, SpeedBasedReadsDurationAsUnitsPerSecond) {
    auto& go = object({2, 0, 0});
    std::uint64_t doneAt = 0;
    TweenRef t = tw.moveX(go, 12.0f, 5.0f).setSpeedBased().setEase(Ease::Linear);
    t.onComplete([&] { doneAt = e.time().frameCount(); });
    // The length in seconds depends on the distance, and so on the start value, which is read when
    // the tween starts. The duration is therefore checked after one frame.
    h.step();
    EXPECT_FLOAT_EQ(t.duration(), 2.0f); // 10 units at 5 per second
    h.step(59);                          // one second in
    EXPECT_NEAR(x(go), 7.0f, 0.02f);
    h.runUntil([&] { return doneAt != 0; });
    EXPECT_EQ(doneAt, 120u);
    EXPECT_FLOAT_EQ(x(go), 12.0f);
}

TEST_F(TweenTest, RelativeAddsToTheStart) {
    auto& go = object({1, 1, 0});
    tw.move(go, {2, -1, 0}, 0.2f).setRelative();
    h.step(12);
    // The given vector is an offset: (1, 1, 0) + (2, -1, 0) = (3, 0, 0).
    EXPECT_FLOAT_EQ(go.transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(go.transform().position().y, 0.0f);
}

// ---- loops

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float endX; // start 0, tween to 1
    int steps;  // onStepComplete calls
};

TEST_F(TweenTest, FiniteLoopsEndWhereTheirTypeSays) {
    // Restart begins each loop at 0 again. Yoyo runs every second loop backwards, so an even count
    // ends at the start. Incremental begins each loop where the last one ended: 0 to 1, 1 to 2, 2
    // to 3.
    const LoopCase cases[] = {
        {"restart", 3, LoopType::Restart, 1.0f, 3},
        {"yoyo even", 2, LoopType::Yoyo, 0.0f, 2},
        {"yoyo odd", 3, LoopType::Yoyo, 1.0f, 3},
        {"incremental", 3, LoopType::Incremental, 3.0f, 3},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = object();
        int steps = 0, completed = 0;
        float midSecondLoop = -1.0f;
        TweenRef t = tw.moveX(go, 1.0f, 0.5f).setEase(Ease::Linear).setLoops(c.loops, c.type);
        t.onStepComplete([&] { ++steps; }).onComplete([&] { ++completed; });
        // 45 frames are 0.75 s, halfway through the second loop of 0.5 s.
        h.step(45);
        midSecondLoop = x(go);
        h.runUntil([&] { return t.isDone(); });
        EXPECT_NEAR(x(go), c.endX, 1e-4f);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completed, 1);
        // Yoyo is on its way back from 1 and restart on its way out again, so both stand at 0.5;
        // incremental is between 1 and 2.
        const float expectMid = c.type == LoopType::Yoyo          ? 0.5f
                                : c.type == LoopType::Incremental ? 1.5f
                                                                  : 0.5f;
        EXPECT_NEAR(midSecondLoop, expectMid, 0.02f);
        // The next case makes its own object, so nothing carries over from this one.
        e.destroy(go);
    }
}

TEST_F(TweenTest, EndlessYoyoRunsUntilKilled) {
    auto& go = object();
    int steps = 0, completed = 0;
    TweenRef t = tw.moveX(go, 1.0f, 0.25f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
    t.onStepComplete([&] { ++steps; }).onComplete([&] { ++completed; });
    h.runFor(10.0f);
    EXPECT_TRUE(t.isActive());
    // 10 s hold 40 loops of 0.25 s; one less is accepted because summed frame times may fall just
    // short of the last end.
    EXPECT_GE(steps, 39);
    EXPECT_GE(x(go), 0.0f);
    EXPECT_LE(x(go), 1.0f);
    t.kill();
    h.step(30);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, KillWithCompleteOnEndlessEndsItsCurrentLoop) {
    auto& go = object();
    int completed = 0;
    TweenRef t = tw.moveX(go, 1.0f, 0.5f).setEase(Ease::Linear).setLoops(-1, LoopType::Restart);
    t.onComplete([&] { ++completed; });
    // 40 frames are 0.667 s, a third of the way through the second loop, so x is near 0.33 until
    // the kill takes it to 1.
    h.step(40);
    t.kill(true);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(x(go), 1.0f);
}

// ---- kinds

TEST_F(TweenTest, RotateShortestAndBeyond360) {
    auto& a = object();
    auto& b = object();
    a.transform().setEulerAngles({0, 0, 350});
    tw.rotate(a, {0, 0, 10}, 0.5f).setEase(Ease::Linear);
    // In this mode 720 degrees is taken as two full turns and not reduced to no turn at all.
    tw.rotate(b, {0, 0, 720}, 1.0f, plat::RotateMode::Beyond360).setEase(Ease::Linear);
    int turns = 0;
    float last = 0.0f;
    for (int i = 0; i < 60; ++i) {
        h.step();
        const float z = b.transform().eulerAngles().z;
        // The object turns 720 / 60 = 12 degrees a frame, so a drop of more than 180 between two
        // readings can only be the wrap from near 360 to near 0.
        if (z + 180.0f < last) {
            ++turns; // wrapped past 360
        }
        last = z;
        // The 15th frame is the middle of the other rotation, 350 to 370, so the angle is about 0
        // and may read on either side of the wrap.
        if (i == 14) {
            const float az = a.transform().eulerAngles().z;
            EXPECT_TRUE(az > 355.0f || az < 5.0f) << az; // went through 0, not through 180
        }
    }
    // Adding 360 before the remainder also brings a slightly negative angle into the range from 0
    // to 360.
    EXPECT_NEAR(std::fmod(a.transform().eulerAngles().z + 360.0f, 360.0f), 10.0f, 1e-3f);
    EXPECT_EQ(turns, 2);
}

TEST_F(TweenTest, LocalMovesAndPerAxisScale) {
    auto& parent = object({10, 0, 0});
    auto& child = e.createObject("c", &parent);
    tw.moveLocal(child, {1, 2, 0}, 0.1f);
    tw.scaleY(child, 3.0f, 0.1f);
    // Has to be made after moveLocal, whose end value has z 0: the newer tween is applied last, so
    // its -1 stands.
    tw.moveLocalZ(child, -1.0f, 0.1f);
    h.step(6);
    EXPECT_EQ(child.transform().localPosition(), glm::vec3(1, 2, -1));
    EXPECT_FLOAT_EQ(child.transform().position().x, 11.0f);
    EXPECT_EQ(child.transform().localScale(), glm::vec3(1, 3, 1));
}

TEST_F(TweenTest, PunchAndShakeComeBackToTheStart) {
    auto& go = object({1, 2, 0});
    // A start other than 1 shows that the punch returns to the object's own scale and not to a
    // default.
    go.transform().setLocalScale({2, 2, 1});
    bool moved = false, scaled = false;
    // Starting from 2, the punch must lift y by more than 0.3 at some point to count as movement.
    tw.punchPosition(go, {0, 1, 0}, 0.5f).onUpdate([&] { moved |= go.transform().localPosition().y > 2.3f; });
    tw.punchScale(go, {0.5f, 0.5f, 0}, 0.5f).onUpdate([&] {
        scaled |= go.transform().localScale().x != 2.0f;
    });
    tw.shakeRotation(go, 0.5f, {0, 0, 20});
    h.step(31);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(scaled);
    EXPECT_NEAR(go.transform().localPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(go.transform().localScale().x, 2.0f, 1e-5f);
    const float z = go.transform().localEulerAngles().z;
    // An angle a hair below zero reads as just under 360, so both ends of the range count as zero.
    EXPECT_TRUE(z < 1e-3f || z > 360.0f - 1e-3f) << z;
}

TEST_F(TweenTest, JumpHopsAndLands) {
    auto& go = object();
    float peak = 0.0f;
    tw.jump(go, {4, 0, 0}, 2.0f, 2, 1.0f).setEase(Ease::Linear).onUpdate([&] {
        peak = std::max(peak, go.transform().position().y);
    });
    // Two hops share one second, so each takes 30 frames and is at its top after 15.
    h.step(15); // middle of the first hop
    EXPECT_NEAR(go.transform().position().y, 2.0f, 0.05f);
    h.step(15); // between the hops
    EXPECT_NEAR(go.transform().position().y, 0.0f, 0.05f);
    h.step(30);
    EXPECT_EQ(go.transform().position(), glm::vec3(4, 0, 0));
    EXPECT_NEAR(peak, 2.0f, 0.05f);
}

TEST_F(TweenTest, ValueTweensThroughGetterAndSetter) {
    auto& go = object();
    auto& cam = go.addComponent<plat::Camera>();
    plat::Color color{1, 0, 0, 1};
    glm::vec2 v{0, 0};
    // The target is not where the value lives: the getter and setter work on a local, and the
    // camera is just the object the tween belongs to.
    tw.to<plat::Color>(
          cam, [&] { return color; }, [&](const plat::Color& c) { color = c; }, plat::Color{0, 0, 1, 0}, 0.5f)
        .setEase(Ease::Linear);
    tw.to<glm::vec2>(
          go, [&] { return v; }, [&](const glm::vec2& n) { v = n; }, {2, 4}, 0.5f)
        .setEase(Ease::Linear);
    plat::Color tint{0.2f, 0.4f, 0.6f, 1.0f};
    tw.alpha(
        go, [&] { return tint; }, [&](const plat::Color& c) { tint = c; }, 0.0f, 0.5f);
    h.step(15);
    // The alpha tween must read the colour anew at each step and change its alpha alone. If it
    // wrote back a colour stored at its start, green would return to 0.4.
    tint.g = 0.9f; // changed meanwhile: kept
    EXPECT_NEAR(color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(v.y, 2.0f, 1e-3f);
    h.step(15);
    EXPECT_EQ(color, (plat::Color{0, 0, 1, 0}));
    EXPECT_EQ(v, glm::vec2(2, 4));
    EXPECT_EQ(tint, (plat::Color{0.2f, 0.9f, 0.6f, 0.0f}));
}

// ---- bad input

TEST_F(TweenTest, NonFiniteInputIsTurnedAwayAndLeavesTheTargetAlone) {
    auto& go = object({1, 2, 3});
    auto& cam = go.addComponent<plat::Camera>();
    float f = 7.0f;
    auto fget = [&] { return f; };
    auto fset = [&](const float& n) { f = n; };
    struct Case {
        const char* name;
        // The call is kept for later, so that the log can be cleared right before it is made.
        std::function<TweenRef()> make;
    };
    const Case cases[] = {
        {"move end",
         [&] {
             return tw.move(go, {kNaN, 0, 0}, 1.0f);
         }},
        {"move duration",
         [&] {
             return tw.move(go, {1, 0, 0}, kInf);
         }},
        {"negative duration", [&] { return tw.moveX(go, 1.0f, -1.0f); }},
        {"local axis", [&] { return tw.moveLocalY(go, kInf, 1.0f); }},
        {"rotate",
         [&] {
             return tw.rotate(go, {0, 0, kNaN}, 1.0f);
         }},
        {"scale", [&] { return tw.scale(go, kNaN, 1.0f); }},
        {"punch",
         [&] {
             return tw.punchScale(go, {kInf, 0, 0}, 1.0f);
         }},
        {"shake",
         [&] {
             return tw.shakePosition(go, kNaN, {1, 1, 0});
         }},
        {"jump",
         [&] {
             return tw.jump(go, {1, 1, 0}, kNaN, 1, 1.0f);
         }},
        {"path point",
         [&] {
             // One bad point is enough to refuse the whole path, even when the points before it
             // are good.
             return tw.path(go, {{1, 1, 0}, {kNaN, 0, 0}}, 1.0f);
         }},
        {"path empty", [&] { return tw.path(go, {}, 1.0f); }},
        {"bezier not in threes",
         [&] {
             // The object's own position is the first point of the path, so the points given must
             // come in threes: two control points and an end.
             return tw.path(go, {{1, 1, 0}, {2, 0, 0}}, 1.0f, plat::PathType::CubicBezier);
         }},
        {"value", [&] { return tw.to<float>(go, fget, fset, kNaN, 1.0f); }},
        {"camera", [&] { return tw.orthoSize(cam, kInf, 1.0f); }},
        {"alpha",
         [&] {
             return tw.alpha(
                 cam, [] { return plat::Color{}; }, [](const plat::Color&) {}, kNaN, 1.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or a message from an earlier one would satisfy the check.
        plat::Log::clearRecent();
        TweenRef t = c.make();
        // A refused call still returns a handle that can be asked: it reads as ended and not as
        // active.
        EXPECT_FALSE(t.isActive());
        EXPECT_TRUE(t.isDone());
        EXPECT_TRUE(plat::Log::contains("turned away"));
    }
    // Longer than the one second most cases ask for, so a tween that had slipped through would
    // have moved something by now.
    h.step(70);
    EXPECT_EQ(go.transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(go.transform().localScale(), glm::vec3(1));
    EXPECT_FLOAT_EQ(cam.orthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(f, 7.0f);
    EXPECT_EQ(tw.activeCount(), 0u);
}

TEST_F(TweenTest, NonFiniteSettingsAreTurnedAwayAndKeepTheOldOnes) {
    auto& go = object();
    TweenRef t = tw.moveX(go, 1.0f, 0.5f).setEase(Ease::Linear).setDelay(0.25f);
    plat::Log::clearRecent();
    // Each setting is refused as a whole: the infinite value also keeps OutBack from replacing the
    // linear ease. A loop count of -1 means endless, but -5 is not accepted.
    t.setDelay(kNaN).setDelay(-1.0f).setEase(Ease::OutBack, kInf).setLoops(-5);
    EXPECT_TRUE(plat::Log::contains("turned away"));
    h.step(14);
    EXPECT_FLOAT_EQ(x(go), 0.0f);    // still in the 0.25 s delay
    h.step(16);                      // 0.25 s after the delay
    EXPECT_NEAR(x(go), 0.5f, 1e-3f); // linear kept
    // 45 frames in all are 0.75 s, the delay of 0.25 s plus one loop of 0.5 s.
    h.step(15);
    EXPECT_FLOAT_EQ(x(go), 1.0f); // one loop kept
    EXPECT_FALSE(t.isActive());
}

// ---- routines

class Waiter : public plat::Component {
public:
    // Frame numbers in the order in which the waiting routines went on.
    std::vector<std::uint64_t> resumed;
    // Awaiting the handle itself has the routine phase check it, so the routine goes on in the
    // frame after the end. The handle is taken by value, so the coroutine keeps its own copy while
    // suspended.
    plat::Routine waitPolled(TweenRef t) {
        co_await t;
        resumed.push_back(engine().time().frameCount());
    }
    // Awaiting completion() resumes the routine from within the ending of the tween, in the same
    // frame.
    plat::Routine waitCompletion(TweenRef t) {
        co_await t.completion();
        resumed.push_back(engine().time().frameCount());
    }
};

TEST_F(TweenTest, RoutineAwaitingATween) {
    auto& go = object();
    auto& w = go.addComponent<Waiter>();
    std::uint64_t endedAt = 0;
    TweenRef a = tw.moveX(go, 1.0f, 0.5f).onComplete([&] { endedAt = e.time().frameCount(); });
    TweenRef b = tw.moveY(go, 1.0f, 0.5f);
    w.startRoutine(w.waitCompletion(a));
    w.startRoutine(w.waitPolled(b));
    // One frame more than the 30 the tweens take, because the polled routine needs the next
    // routine phase.
    h.step(31);
    ASSERT_EQ(w.resumed.size(), 2u);
    EXPECT_EQ(endedAt, 30u);
    EXPECT_EQ(w.resumed[0], 30u); // inside the tween phase of the frame it ended
    EXPECT_EQ(w.resumed[1], 31u); // polled in the next routine phase
}

TEST_F(TweenTest, RoutineAwaitingAKilledOrMissingTweenGoesOn) {
    auto& go = object();
    auto& w = go.addComponent<Waiter>();
    TweenRef t = tw.moveX(go, 1.0f, 5.0f);
    w.startRoutine(w.waitCompletion(t));
    h.step(3);
    EXPECT_TRUE(w.resumed.empty());
    t.kill();
    // No frame is stepped after the kill: the routine has gone on before kill() returns.
    EXPECT_EQ(w.resumed.size(), 1u);
    w.startRoutine(w.waitCompletion(TweenRef{}));
    w.startRoutine(w.waitPolled(TweenRef{}));
    // An empty handle counts as ended, so both routines run through inside startRoutine.
    EXPECT_EQ(w.resumed.size(), 3u);
}

} // namespace
