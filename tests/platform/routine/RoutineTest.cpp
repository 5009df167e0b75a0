/*
 * Checks on which frame a routine goes on after each kind of wait, and what ends it early.
 * Runner's routines write their steps into one journal; a test starts some of them, steps the
 * harness and compares the journal with the expected entries. Starting a routine runs it at once
 * up to its first unmet wait, so those entries carry frame 0, while later ones appear only as the
 * harness steps.
 */
#include "platform/routine/Routine.h"

#include "platform/log/Log.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs routines and writes the frame number of each step into a journal.
class Runner : public plat::Component {
public:
    std::vector<std::string> journal;

    // The frame is read when the step runs, so one comparison of the journal checks both the order
    // of the steps and their timing.
    void note(const std::string& what) {
        journal.push_back(what + "@" + std::to_string(engine().time().frameCount()));
    }
    plat::Routine seconds(float s) {
        note("begin");
        co_await plat::WaitForSeconds{s};
        note("end");
    }
    plat::Routine realSeconds(float s) {
        co_await plat::WaitForSecondsRealtime{s};
        note("real");
    }
    plat::Routine nextFrame() {
        note("a");
        co_await plat::NextFrame{};
        note("b");
    }
    // The flag comes by pointer because the predicate reads it again in later frames; it has to
    // stay alive until the wait ends.
    plat::Routine until(const bool* flag) {
        co_await plat::WaitUntil{[flag] { return *flag; }};
        note("until");
    }
    plat::Routine child() {
        note("child-begin");
        co_await plat::NextFrame{};
        co_await plat::NextFrame{};
        note("child-end");
    }
    plat::Routine parent() {
        note("parent-begin");
        co_await child();
        note("parent-end");
    }
    plat::Routine throwing() {
        note("before");
        co_await plat::NextFrame{};
        throw std::runtime_error("boom");
    }
    plat::Routine parentOfThrowing() {
        co_await throwing();
        note("after-child"); // never reached
    }
    // The stop comes from inside the running step, which still goes on to its co_await; nothing
    // after that suspension may run.
    plat::Routine stopsItself() {
        note("x");
        stopAllRoutines();
        co_await plat::NextFrame{};
        note("never");
    }
};

// A wait that answers true n times and then false. left_ is compared before it is lowered: with n
// = 2 the polls see 2, 1 and 0, so the third poll ends the wait.
class Counter : public plat::KeepWaiting {
public:
    explicit Counter(int n) : left_(n) {}
    bool keepWaiting() override { return left_-- > 0; }

private:
    int left_;
};

class RoutineTest : public ::testing::Test {
protected:
    // The order of these members matters: e is taken from h, and r is created through e.
    test::Harness h;
    plat::Engine& e = h.engine();
    Runner& r = e.createObject("runner").addComponent<Runner>();
};

struct SecondsCase {
    float seconds;
    float timeScale;
    std::uint64_t frame; // the frame of the resume; the yield happens before frame 1
};

class RoutineSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

// A frame adds 1/60 s times the time scale to the scaled clock. At scale 0.5 that is 1/120 s, so
// 0.1 s is reached on frame 12; at scale 2 it is 1/30 s, so 1 s takes 30 frames.
TEST_P(RoutineSecondsTest, ResumesInFirstFrameWhereElapsedReachesTheWait) {
    const auto c = GetParam();
    e.time().setTimeScale(c.timeScale);
    r.startRoutine(r.seconds(c.seconds));
    // Running far past frame 30, the latest in the table, makes a late resume show up as a wrong
    // frame number and not as a missing entry.
    h.step(200);
    ASSERT_EQ(r.journal.size(), 2u);
    EXPECT_EQ(r.journal[1], "end@" + std::to_string(c.frame));
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineSecondsTest,
                         ::testing::Values(SecondsCase{0.0f, 1.0f, 1}, // never in the frame of the yield
                                           SecondsCase{1.0f / 60.0f, 1.0f, 1}, // exactly one frame
                                           SecondsCase{0.1f, 1.0f, 6},
                                           SecondsCase{0.1f, 0.5f, 12}, // scaled clock
                                           SecondsCase{1.0f, 2.0f, 30}));

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledButNotRealWaits) {
    e.time().setTimeScale(0.0f);
    r.startRoutine(r.seconds(0.05f));
    r.startRoutine(r.realSeconds(0.05f));
    h.step(10);
    // 0.05 s of real time is three frames. The scaled wait leaves only its "begin", as its clock
    // stands still.
    EXPECT_EQ(r.journal, (std::vector<std::string>{"begin@0", "real@3"}));
}

TEST_F(RoutineTest, NextFrameAndPredicateWaits) {
    bool flag = false;
    r.startRoutine(r.nextFrame());
    r.startRoutine(r.until(&flag));
    h.step(2);
    flag = true;
    h.step();
    // The flag turns true after frame 2, so the poll in frame 3 is the first to see it.
    EXPECT_EQ(r.journal, (std::vector<std::string>{"a@0", "b@1", "until@3"}));
}

TEST_F(RoutineTest, PredicateAlreadyTrueGoesOnAtTheYield) {
    bool flag = true;
    r.startRoutine(r.until(&flag));
    EXPECT_EQ(r.journal, (std::vector<std::string>{"until@0"}));
}

// The child begins inside the parent's first step. Its two one-frame waits end on frame 2, and the
// parent goes on in that same frame, not one later.
TEST_F(RoutineTest, ParentWaitsForNestedRoutineAndGoesOnWhenItEnds) {
    r.startRoutine(r.parent());
    EXPECT_EQ(r.journal, (std::vector<std::string>{"parent-begin@0", "child-begin@0"}));
    h.step(3);
    EXPECT_EQ(r.journal,
              (std::vector<std::string>{"parent-begin@0", "child-begin@0", "child-end@2", "parent-end@2"}));
}

TEST_F(RoutineTest, CustomKeepWaitingPolledAtYieldThenOncePerFrame) {
    struct Waiter : plat::Component {
        int frameDone = -1;
        plat::Routine run() {
            co_await std::make_shared<Counter>(2); // polled: at the yield, frame 1, frame 2 -> done
            frameDone = static_cast<int>(engine().time().frameCount());
        }
    };
    auto& w = e.createObject("w").addComponent<Waiter>();
    w.startRoutine(w.run());
    h.step(3);
    EXPECT_EQ(w.frameDone, 2);
}

TEST_F(RoutineTest, ExceptionEndsRoutineAndItsWaitingParentWithALogLine) {
    // Emptied first, so that a line logged by an earlier test cannot satisfy the check for "boom".
    plat::Log::clearRecent();
    auto handle = r.startRoutine(r.parentOfThrowing());
    h.step(3);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(r.journal, (std::vector<std::string>{"before@0"}));
    EXPECT_TRUE(plat::Log::contains("boom"));
}

TEST_F(RoutineTest, StopInsideOwnStepEndsAfterItSuspends) {
    auto handle = r.startRoutine(r.stopsItself());
    EXPECT_FALSE(handle.isRunning());
    h.step(2);
    EXPECT_EQ(r.journal, (std::vector<std::string>{"x@0"}));
}

// Once its object is destroyed, r must not be used, so the checks go through the handle and the
// scheduler and not the journal. The 0.02 s wait would have ended on frame 2, which the five steps
// pass.
TEST_F(RoutineTest, RoutineEndsWithDestroyedOwnerAndNeverTouchesIt) {
    auto handle = r.startRoutine(r.seconds(0.02f));
    e.destroy(r.gameObject());
    EXPECT_FALSE(handle.isRunning());
    h.step(5);
    EXPECT_EQ(e.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    r.gameObject().setActive(false);
    auto handle = r.startRoutine(r.nextFrame());
    EXPECT_FALSE(handle.isRunning());
    EXPECT_TRUE(r.journal.empty());
}

TEST_F(RoutineTest, StopOneKeepsTheOthers) {
    auto a = r.startRoutine(r.seconds(0.05f));
    auto b = r.startRoutine(r.nextFrame());
    r.stopRoutine(a);
    // The stopped wait would have ended on frame 3, so ten steps are enough to show that its "end"
    // never comes.
    h.step(10);
    EXPECT_FALSE(a.isRunning());
    EXPECT_EQ(r.journal, (std::vector<std::string>{"begin@0", "a@0", "b@1"}));
}

} // namespace
