/*
 * Checks which component hooks fire, in what order and when, as objects are added, activated,
 * destroyed, reparented and carried across scene loads, and how coroutine routines follow the same
 * frames and activation. Recorder turns its hooks into "name:hook" entries in the fixture's
 * journal, which the hook tests compare with what they expect after a change or a step. h.step()
 * runs one frame. Timing links the cases: between steps a destroy takes effect before the call
 * returns, while one asked for inside a frame, like a scene load, is applied at that frame's end.
 */
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "support/Harness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Writes every hook it receives into a shared journal.
class Recorder : public plat::Component {
public:
    Recorder(Journal* j, std::string name, int order = 0)
        : journal_(j), name_(std::move(name)), order_(order) {}
    int executionOrder() const override { return order_; }
    void onCreated() override { log("created"); }
    void onEnabled() override { log("enabled"); }
    void onStarted() override { log("started"); }
    void onFrame() override {
        if (logFrames) {
            log("frame");
        }
    }
    void onDisabled() override { log("disabled"); }
    void onDestroyed() override { log("destroyed"); }
    void onParentChanged() override { log("parent"); }
    bool logFrames = false;

private:
    void log(const char* what) { journal_->push_back(name_ + ":" + what); }
    Journal* journal_;
    std::string name_;
    int order_;
};

class LifecycleTest : public ::testing::Test {
protected:
    Journal j; // outlives the engine, whose shutdown still runs hooks
    test::Harness h;
    plat::Engine& e = h.engine();
};

TEST_F(LifecycleTest, HooksRunInOrderOnAddActivateAndDestroy) {
    auto& go = e.createObject("a");
    go.addComponent<Recorder>(&j, "a");
    EXPECT_EQ(j, (Journal{"a:created", "a:enabled"}));
    h.step();
    EXPECT_EQ(j.back(), "a:started");
    go.setActive(false);
    EXPECT_EQ(j.back(), "a:disabled");
    go.setActive(true);
    EXPECT_EQ(j.back(), "a:enabled");
    j.clear();
    e.destroy(go);
    EXPECT_EQ(j, (Journal{"a:disabled", "a:destroyed"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWaitsForActivation) {
    auto& go = e.createObject("a");
    // Inactivity holds back even onCreated: the step passes with nothing journaled, and activation
    // then delivers created and enabled together.
    go.setActive(false);
    go.addComponent<Recorder>(&j, "a");
    h.step();
    EXPECT_TRUE(j.empty());
    go.setActive(true);
    EXPECT_EQ(j, (Journal{"a:created", "a:enabled"}));
}

TEST_F(LifecycleTest, BatchRunsCreatedThenEnabledByExecutionOrder) {
    {
        // Hooks are held until this scope closes, then sorted over all the objects in the batch:
        // mid (0) on b falls between early (-5) and late (10), both on a. Each component gets
        // created and enabled as a pair before the next one's turn.
        plat::Engine::Batch batch(e);
        auto& a = e.createObject("a");
        a.addComponent<Recorder>(&j, "late", 10);
        a.addComponent<Recorder>(&j, "early", -5);
        auto& b = e.createObject("b", &a);
        b.addComponent<Recorder>(&j, "mid", 0);
        EXPECT_TRUE(j.empty());
    }
    EXPECT_EQ(j, (Journal{"early:created", "early:enabled", "mid:created", "mid:enabled", "late:created",
                          "late:enabled"}));
}

TEST_F(LifecycleTest, DestroyInsideFrameIsDeferredAndHandlesEmpty) {
    auto& go = e.createObject("a");
    auto& r = go.addComponent<Recorder>(&j, "a");
    plat::Handle<plat::GameObject> hgo(go);
    plat::Handle<Recorder> hr(r);

    class Killer : public plat::Component {
    public:
        plat::Handle<plat::GameObject> target;
        bool sawAlive = false;
        void onFrame() override {
            if (auto* t = target.get()) {
                engine().destroy(*t);
                sawAlive = static_cast<bool>(target); // still there until the end of the frame
            }
        }
    };
    auto& k = e.createObject("k").addComponent<Killer>();
    k.target = hgo;
    h.step();
    EXPECT_TRUE(k.sawAlive);
    EXPECT_FALSE(hgo);
    EXPECT_FALSE(hr);
}

// Between frames a destroy goes at once, even from the component's first hook: the rest of its
// start-up is skipped and nothing touches it once freed.
TEST_F(LifecycleTest, AComponentDestroyedInItsFirstHookGoesAtOnce) {
    class SelfRemover : public Recorder {
    public:
        SelfRemover(Journal* j, bool wholeObject) : Recorder(j, "r"), wholeObject_(wholeObject) {}
        void onCreated() override {
            // Logging comes first because the destroy below can free this component before it
            // returns; no member may be read after it.
            Recorder::onCreated();
            if (wholeObject_) {
                engine().destroy(gameObject());
            } else {
                engine().destroy(*this);
            }
        }

    private:
        bool wholeObject_;
    };
    for (bool wholeObject : {false, true}) {
        j.clear();
        auto& go = e.createObject("a");
        plat::Handle<plat::GameObject> object(go);
        go.addComponent<SelfRemover>(&j, wholeObject);
        // No enabled entry follows created, and no disabled one precedes destroyed, since the
        // component never got as far as being enabled.
        EXPECT_EQ(j, (Journal{"r:created", "r:destroyed"})) << "whole object: " << wholeObject;
        EXPECT_EQ(static_cast<bool>(object), !wholeObject);
        if (object) {
            EXPECT_TRUE(object->components().empty());
        }
        h.step();
    }
}

// A child's last hook that destroys the parent (or the whole tree's root) while the child is
// being destroyed between frames, and inside a frame.
TEST_F(LifecycleTest, ADestroyHookThatDestroysAnAncestorLeavesNothingHalfFreed) {
    class AncestorBreaker : public Recorder {
    public:
        AncestorBreaker(Journal* j, plat::GameObject* victim) : Recorder(j, "c"), victim_(victim) {}
        // Runs in the middle of the leaf's own teardown and asks for the root, whose subtree
        // includes that leaf. onDestroyed asks again if the root is still there; the handle,
        // unlike a raw pointer, can tell it whether it is.
        void onDisabled() override {
            Recorder::onDisabled();
            if (auto* v = victim_.get()) {
                engine().destroy(*v);
            }
        }
        void onDestroyed() override {
            Recorder::onDestroyed();
            if (auto* v = victim_.get()) {
                engine().destroy(*v);
            }
        }

    private:
        plat::Handle<plat::GameObject> victim_;
    };
    for (bool inFrame : {false, true}) {
        j.clear();
        auto& root = e.createObject("root");
        auto& mid = e.createObject("mid", &root);
        auto& leaf = e.createObject("leaf", &mid);
        root.addComponent<Recorder>(&j, "root");
        mid.addComponent<Recorder>(&j, "mid");
        leaf.addComponent<AncestorBreaker>(&j, &root);
        plat::Handle<plat::GameObject> r(root), m(mid), l(leaf);
        h.step();
        if (inFrame) {
            class Trigger : public plat::Component {
            public:
                plat::Handle<plat::GameObject> target;
                void onFrame() override {
                    if (auto* t = target.get()) {
                        engine().destroy(*t);
                    }
                    target.reset();
                }
            };
            // The trigger lives outside the tree, so the destroy comes from a component that isn't
            // itself being torn down.
            e.createObject("trigger").addComponent<Trigger>().target = &mid;
        } else {
            e.destroy(mid);
        }
        // Two frames leave room for a destroy that was asked for while an earlier one was being
        // carried out.
        h.step();
        h.step();
        EXPECT_FALSE(r) << "in frame: " << inFrame;
        EXPECT_FALSE(m) << "in frame: " << inFrame;
        EXPECT_FALSE(l) << "in frame: " << inFrame;
        for (const char* who : {"root", "mid", "c"}) {
            // Exactly one: 0 would mean an object gone without its last hook, 2 a teardown entered
            // twice through the nested destroys.
            EXPECT_EQ(std::count(j.begin(), j.end(), std::string(who) + ":destroyed"), 1)
                << who << ", in frame: " << inFrame;
        }
    }
}

TEST_F(LifecycleTest, SetParentKeepsWorldPositionAndTellsSubtree) {
    auto& p = e.createObject("p");
    p.transform().setLocalPosition({10, 0, 0});
    p.transform().setLocalScale({2, 2, 1});
    auto& c = e.createObject("c");
    auto& g = e.createObject("g", &c);
    g.addComponent<Recorder>(&j, "g");
    c.transform().setPosition({4, 2, 0});
    j.clear();
    // The true keeps the world position, so the local one is worked out anew: (4 - 10) / 2 = -3
    // for x.
    c.transform().setParent(&p.transform(), true);
    EXPECT_NEAR(c.transform().position().x, 4.0f, 1e-5);
    EXPECT_NEAR(c.transform().localPosition().x, -3.0f, 1e-5);
    // g's own parent is still c; it hears of the change because an ancestor moved. The clear above
    // dropped the entries from adding it.
    EXPECT_EQ(j, (Journal{"g:parent"}));
}

TEST_F(LifecycleTest, SceneLoadDestroysOldSceneButKeptObjectsBeforeNewCreated) {
    e.scenes().registerScene(
        "One", [this](plat::Engine& en) { en.createObject("one").addComponent<Recorder>(&j, "one"); });
    e.scenes().registerScene(
        "Two", [this](plat::Engine& en) { en.createObject("two").addComponent<Recorder>(&j, "two"); });
    e.scenes().loadScene("One");
    h.step();
    auto& kept = e.createObject("kept");
    kept.addComponent<Recorder>(&j, "kept");
    e.keepAcrossScenes(kept);
    h.step();
    j.clear();
    e.scenes().loadScene("Two");
    EXPECT_TRUE(j.empty()); // applied at the end of a frame
    h.step();
    // The old scene is fully gone before the new one is built. kept adds no entry, and two:started
    // is absent because the load came after this frame's starts.
    EXPECT_EQ(j, (Journal{"one:disabled", "one:destroyed", "two:created", "two:enabled"}));
    EXPECT_NE(e.findObject("kept"), nullptr);
    EXPECT_EQ(e.findObject("one"), nullptr);
}

class Owner : public plat::Component {
public:
    std::vector<std::uint64_t> frames;
    // Records the frame number on each side of the wait. The body uses members through this after
    // resuming, so it must not resume once its Owner is gone.
    plat::Routine waitSeconds(float s) {
        frames.push_back(engine().time().frameCount());
        co_await plat::WaitForSeconds{s};
        frames.push_back(engine().time().frameCount());
    }
};

TEST_F(LifecycleTest, RoutineFirstStepRunsInsideStartAndSecondsResumeOnTheFrame) {
    auto& o = e.createObject("o").addComponent<Owner>();
    // 0.05 s at 60 fps: elapsed reaches 0.05 on the third frame after the yield.
    o.startRoutine(o.waitSeconds(0.05f));
    // One entry before any step: startRoutine ran the body up to its co_await.
    ASSERT_EQ(o.frames.size(), 1u);
    // Two frames make about 0.033 s, short of 0.05; the third gets there, and a new engine counts
    // it as frame 3.
    h.step(2);
    EXPECT_EQ(o.frames.size(), 1u);
    h.step();
    ASSERT_EQ(o.frames.size(), 2u);
    EXPECT_EQ(o.frames[1], 3u);
}

TEST_F(LifecycleTest, RoutineEndsWhenOwnerDeactivated) {
    auto& go = e.createObject("o");
    auto& o = go.addComponent<Owner>();
    auto r = o.startRoutine(o.waitSeconds(0.01f));
    // Ends the routine rather than pausing it: after activating again, five frames (about 0.083 s)
    // go well past the 0.01 s wait and the second entry still doesn't come.
    go.setActive(false);
    EXPECT_FALSE(r.isRunning());
    go.setActive(true);
    h.step(5);
    EXPECT_EQ(o.frames.size(), 1u);
}

} // namespace
