/*
 * Checks when code awaiting a task, a condition or a delay goes on, and what becomes of it when
 * the task fails, its owner is destroyed or the engine shuts down. The fixture's coroutines write
 * into a journal with the frame number, while the tests complete sources by hand and step the
 * harness. A wait that is already over continues at once; otherwise the continuation waits for a
 * step, so the order of completing, awaiting and stepping decides the expected frame.
 */
#include "platform/routine/Task.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

class TaskTest : public ::testing::Test {
protected:
    test::Harness h;
    plat::Engine& e = h.engine();
    std::vector<std::string> journal;

    void note(const std::string& s) { journal.push_back(s + "@" + std::to_string(e.time().frameCount())); }

    // The source is taken by value, so the coroutine keeps its own copy across the suspension. The
    // copy shares its state with the caller's: a result set there arrives here.
    plat::Task<int> awaitSource(plat::TaskSource<int> src) {
        note("wait");
        const int v = co_await src.task();
        note("got" + std::to_string(v));
        co_return v * 2;
    }
    // The exception is handled here, so the task of this coroutine ends normally although the one
    // it awaited failed.
    plat::Task<void> awaitFailing(plat::TaskSource<int> src) {
        try {
            co_await src.task();
        } catch (const std::runtime_error& ex) {
            note(std::string("caught ") + ex.what());
        }
    }
    plat::Task<void> awaitCondition(plat::Condition c) {
        co_await c;
        note("cond");
    }
    plat::Task<void> awaitDelay(int ms) {
        co_await plat::delayMs(ms);
        note("delay");
    }
};

TEST_F(TaskTest, ContinuationRunsOnTheNextUpdatePhaseNotInsideTheCompletion) {
    plat::TaskSource<int> src;
    auto t = awaitSource(src);
    src.setResult(21);
    // The result is already set, but only "wait" is in the journal: setResult does not run the
    // awaiting code inside its own call.
    EXPECT_EQ(journal, (std::vector<std::string>{"wait@0"}));
    h.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"wait@0", "got21@1"}));
    ASSERT_TRUE(t.isDone());
    EXPECT_EQ(t.result(), 42);
}

TEST_F(TaskTest, AwaitingAFinishedTaskContinuesAtOnce) {
    plat::TaskSource<int> src;
    src.setResult(1);
    auto t = awaitSource(src);
    EXPECT_TRUE(t.isDone());
    EXPECT_EQ(journal, (std::vector<std::string>{"wait@0", "got1@0"}));
}

TEST_F(TaskTest, ExceptionReachesTheAwaiter) {
    plat::TaskSource<int> src;
    auto t = awaitFailing(src);
    src.setException(std::make_exception_ptr(std::runtime_error("load failed")));
    h.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"caught load failed@1"}));
    EXPECT_TRUE(t.isDone());
    EXPECT_FALSE(t.isFaulted());
}

TEST_F(TaskTest, UnobservedFailureIsLogged) {
    plat::Log::clearRecent();
    {
        plat::TaskSource<int> src;
        // Nothing awaits this source, so the error has no reader. The inner block ends the
        // source's life before the log is checked.
        src.setException(std::make_exception_ptr(std::runtime_error("nobody reads me")));
    }
    EXPECT_TRUE(plat::Log::contains("nobody reads me"));
}

TEST_F(TaskTest, ConditionIsPolledFromWhenItIsMadeAndLatches) {
    bool flag = false;
    plat::Condition c([&flag] { return flag; });
    flag = true;
    h.step(); // polled here: satisfied
    flag = false;
    // The predicate would answer false by now; what counts is that it held when it was polled in
    // frame 1. The copy passed to awaitCondition carries that state along.
    EXPECT_TRUE(c.isSatisfied());
    auto t = awaitCondition(c); // awaited after the fact: goes on at once
    EXPECT_EQ(journal, (std::vector<std::string>{"cond@1"}));
}

TEST_F(TaskTest, ConditionThatHeldOnlyBeforeTheAwaitStillCounts) {
    int value = 0;
    plat::Condition c([&value] { return value == 1; });
    value = 1;
    h.step();
    // A false answer after the condition has held must not undo it.
    value = 2;
    h.step();
    EXPECT_TRUE(c.isSatisfied());
}

TEST_F(TaskTest, DelayCompletesOnRealTime) {
    e.time().setTimeScale(0.0f); // real time still runs
    auto t = awaitDelay(50);
    // Two frames are about 33 ms, still short of the 50 ms delay.
    h.step(2);
    EXPECT_TRUE(journal.empty());
    h.step(2); // 4 frames = 66 ms; timer due at 50 ms fires on frame 3, continuation runs that frame
    EXPECT_EQ(journal, (std::vector<std::string>{"delay@3"}));
}

class Owner : public plat::Component {
public:
    std::vector<std::string>* journal = nullptr;
    // The tie has to come before the wait on t, since the line after that wait uses the component.
    // Without it, a result arriving after the owner's destruction would resume code that reads a
    // dead object.
    plat::Task<void> load(plat::Task<int> t) {
        co_await plat::TieTo{*this};
        co_await t;
        journal->push_back("touched owner " + gameObject().name());
    }
};

TEST_F(TaskTest, TiedTaskDropsItsContinuationWhenTheOwnerIsGone) {
    plat::TaskSource<int> src;
    auto& o = e.createObject("o").addComponent<Owner>();
    o.journal = &journal;
    auto t = o.load(src.task());
    e.destroy(o.gameObject());
    src.setResult(1);
    h.step(2);
    EXPECT_TRUE(journal.empty());
    // The dropped coroutine never reaches its end, so its task stays not done even though the
    // source has a result.
    EXPECT_FALSE(t.isDone());
}

TEST_F(TaskTest, TiedTaskRunsWhileTheOwnerLives) {
    plat::TaskSource<int> src;
    auto& o = e.createObject("o").addComponent<Owner>();
    o.journal = &journal;
    auto t = o.load(src.task());
    src.setResult(1);
    h.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"touched owner o"}));
}

TEST_F(TaskTest, WorkerThreadPostRunsOnTheMainLoop) {
    std::thread worker([this] { e.tasks().post([this] { note("posted"); }); });
    // Joining first means the post has been made before the journal is read, so an empty journal
    // shows that the callback was queued and not run on the worker.
    worker.join();
    EXPECT_TRUE(journal.empty());
    h.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"posted@1"}));
}

} // namespace

namespace {

TEST(TaskShutdownTest, AnAwaitOnATaskThatNeverCompletesIsDroppedWithTheEngine) {
    // A local of the coroutine, so its destructor tells when the suspended frame is destroyed.
    struct Guard {
        bool* dropped;
        ~Guard() { *dropped = true; }
    };
    bool dropped = false;
    // Declared outside the block so that it outlives the harness: the wait must end through the
    // shutdown and not because its source went away.
    plat::TaskSource<int> never;
    {
        test::Harness h;
        // The captures live in the lambda object and not in the coroutine frame, so the lambda is
        // kept in a variable while the coroutine uses them.
        auto wait = [&never, &dropped]() -> plat::Task<void> {
            Guard guard{&dropped};
            co_await never.task();
        };
        auto task = wait();
        h.step(3);
        EXPECT_FALSE(dropped);
        EXPECT_FALSE(task.isDone());
    }
    EXPECT_TRUE(dropped); // the suspended frame went with the engine, its locals destroyed
}

} // namespace
