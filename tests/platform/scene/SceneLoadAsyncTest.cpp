/*
 * Drives scene loads through an engine stepped one frame at a time and checks the load handle, the
 * active scene and the order of component hooks. The fixture registers two small scenes whose
 * objects write to a shared journal, brings up the first and empties the journal, so a test sees
 * only what its own load causes. Coroutines that await the handle cover how success and failure
 * reach a waiter. A second fixture adds a scene whose builder throws and runs one test over
 * several ways of throwing.
 */
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "support/Harness.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Writes lines such as "Main:created" to a journal it does not own, so one vector shows the order
// of hooks across objects and scenes.
class Hooks : public plat::Component {
public:
    Hooks(Journal* j, std::string name) : journal_(j), name_(std::move(name)) {}
    void onCreated() override { journal_->push_back(name_ + ":created"); }
    void onDestroyed() override { journal_->push_back(name_ + ":destroyed"); }

private:
    Journal* journal_;
    std::string name_;
};

class SceneLoadAsyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::clearRecent();
        for (const char* name : {"Start", "Main"}) {
            // The builder runs after this loop has ended. Copying the pointer in name is enough
            // because it points at a string literal.
            e.scenes().registerScene(name, [this, name](plat::Engine& en) {
                en.createObject(std::string(name) + "Root").addComponent<Hooks>(&j, name);
            });
        }
        e.scenes().loadScene("Start");
        h.step();
        // Drops what bringing up Start wrote, so tests can compare the whole journal.
        j.clear();
    }
    Journal j; // outlives the engine, whose shutdown still runs hooks
    test::Harness h;
    // Bound from h, so h has to be declared first. Members are destroyed in reverse order, which
    // is also what lets j outlive h.
    plat::Engine& e = h.engine();
};

TEST_F(SceneLoadAsyncTest, ProgressRisesOverFramesAndTheSceneSwitchesAtTheEnd) {
    auto load = e.scenes().loadSceneAsync("Main");
    EXPECT_EQ(load->progress(), 0.0f);
    std::vector<float> seen;
    // The bound of 50 ends the loop if the load never finishes; the assertion after it then fails
    // instead of the test hanging.
    while (!load->isDone() && seen.size() < 50) {
        // Checked before each step, the last one included, so the switch can only fall in the step
        // that finishes the load.
        EXPECT_EQ(e.scenes().activeScene().name(), "Start");
        h.step();
        seen.push_back(load->progress());
    }
    ASSERT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    // One sample is taken per step, so the size is the number of frames the load took.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(plat::SceneManager::kBackgroundLoadFrames));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.front(), 0.0f);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(e.scenes().activeScene().name(), "Main");
    EXPECT_TRUE(load->task().isDone());
}

TEST_F(SceneLoadAsyncTest, HeldActivationStopsAtNinetyPercentUntilAllowed) {
    auto load = e.scenes().loadSceneAsync("Main");
    load->allowSceneActivation = false;
    // Far more frames than the load needs, so only the held activation can keep it from finishing.
    h.step(120);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(e.scenes().activeScene().name(), "Start");
    EXPECT_NE(e.findObject("StartRoot"), nullptr);
    EXPECT_TRUE(j.empty());

    load->allowSceneActivation = true;
    // One step is enough, as only the activation was still to come.
    h.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(e.scenes().activeScene().name(), "Main");
}

// Takes the handle by value, so the coroutine frame shares ownership of the load while it is
// suspended.
plat::Task<void> awaitLoad(std::shared_ptr<plat::SceneLoad> load, Journal* j) {
    co_await *load;
    j->push_back("awaiter:resumed");
}

TEST_F(SceneLoadAsyncTest, SingleModeLoadDestroysTheOldSceneButKeptObjectsBeforeTheNewOnCreated) {
    auto& kept = e.createObject("kept");
    kept.addComponent<Hooks>(&j, "kept");
    e.keepAcrossScenes(kept);
    auto load = e.scenes().loadSceneAsync("Main");
    auto awaiting = awaitLoad(load, &j);
    // Leaves out anything written while kept was set up; the comparison below is exact.
    j.clear();
    ASSERT_TRUE(h.runUntil([&] { return load->isDone(); }));
    // No "kept:destroyed" means the kept object survived, and no "awaiter:resumed" means the
    // waiter has not run yet.
    EXPECT_EQ(j, (Journal{"Start:destroyed", "Main:created"}));
    h.step();
    EXPECT_TRUE(awaiting.isDone());
    EXPECT_EQ(j.back(), "awaiter:resumed"); // resumed after the switch, in the update phase
    EXPECT_NE(e.findObject("kept"), nullptr);
    EXPECT_EQ(e.findObject("StartRoot"), nullptr);
}

// Hands the awaited error's text to the caller, whose string has to outlive the task.
plat::Task<void> awaitFailing(std::shared_ptr<plat::SceneLoad> load, std::string* caught) {
    try {
        co_await *load;
    } catch (const std::exception& ex) {
        *caught = ex.what();
    }
}

TEST_F(SceneLoadAsyncTest, UnknownSceneFailsCleanlyAndLeavesTheSceneAlone) {
    auto load = e.scenes().loadSceneAsync("Nowhere");
    // No frame has been stepped: an unknown name fails inside the call itself.
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->failed());
    EXPECT_TRUE(plat::Log::contains("scene 'Nowhere' is not in the build"));
    std::string caught;
    auto t = awaitFailing(load, &caught);
    // Filled without a step, so the task runs as soon as it is called and awaiting a finished load
    // does not wait for a frame.
    EXPECT_EQ(caught, "scene 'Nowhere' is not in the build");
    h.step(5);
    EXPECT_EQ(e.scenes().activeScene().name(), "Start");
    EXPECT_NE(e.findObject("StartRoot"), nullptr);
    EXPECT_TRUE(j.empty());
}

struct BrokenBuild {
    const char* name;
    std::function<void(plat::Engine&, Journal*)> build; // makes a part of its scene, then throws
    // The exact text expected in the handler, the log and the awaited exception.
    const char* why;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenBuild.
void PrintTo(const BrokenBuild& b, std::ostream* os) {
    *os << b.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base.
class SceneBuildFailureTest : public SceneLoadAsyncTest, public ::testing::WithParamInterface<BrokenBuild> {
protected:
    void SetUp() override {
        // The override replaces the base version, so without this call Start and Main would not be
        // registered.
        SceneLoadAsyncTest::SetUp();
        e.scenes().registerScene("Broken", [this](plat::Engine& en) { GetParam().build(en, &j); });
        e.scenes().onBuildFailed([this](const std::string& scene, const std::string& why) {
            failures.push_back(scene + ": " + why);
        });
    }
    std::vector<std::string> failures;
};

// What the builder made goes without a hook, the load fails with the reason, the handler hears of
// it once, and the scene manager goes on: the next scene builds as usual.
TEST_P(SceneBuildFailureTest, LeavesNoHalfBuiltSceneFailsTheLoadAndTellsTheHandler) {
    auto load = e.scenes().loadSceneAsync("Broken");
    std::string caught;
    auto awaiting = awaitFailing(load, &caught);
    ASSERT_TRUE(h.runUntil([&] { return load->isDone(); }, 20));
    EXPECT_TRUE(load->failed());
    // Comparing with a one-element vector also proves that the handler was called just once.
    EXPECT_EQ(failures, std::vector<std::string>{std::string("Broken: ") + GetParam().why});
    EXPECT_TRUE(plat::Log::contains(std::string("the scene 'Broken' cannot be built: ") + GetParam().why));
    EXPECT_EQ(j, Journal{"Start:destroyed"}); // no hook of the half-built scene ran
    EXPECT_EQ(e.findObject("BrokenRoot"), nullptr);
    EXPECT_EQ(e.findObject("BrokenChild"), nullptr);
    // Start is gone as well: a failed build leaves an empty scene and does not go back to the old
    // one.
    EXPECT_TRUE(e.rootObjects().empty());
    h.step();
    EXPECT_EQ(caught, GetParam().why);

    e.scenes().loadScene("Main");
    h.step();
    EXPECT_EQ(e.scenes().activeScene().name(), "Main");
    EXPECT_EQ(j.back(), "Main:created");
    EXPECT_EQ(failures.size(), 1u);
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Builders, SceneBuildFailureTest,
    ::testing::Values(BrokenBuild{"ThrowsAtOnce",
                                  [](plat::Engine&, Journal*) { throw std::runtime_error("no data"); },
                                  "no data"},
                      BrokenBuild{"ThrowsHalfWay",
                                  [](plat::Engine& en, Journal* j) {
                                      auto& root = en.createObject("BrokenRoot");
                                      root.addComponent<Hooks>(j, "Broken");
                                      en.createObject("BrokenChild", &root).addComponent<Hooks>(j, "Child");
                                      throw std::runtime_error("layout x.json has no object 'Door'");
                                  },
                                  "layout x.json has no object 'Door'"},
                      BrokenBuild{"ThrowsInANestedBatch",
                                  [](plat::Engine& en, Journal* j) {
                                      en.createObject("BrokenRoot").addComponent<Hooks>(j, "Broken");
                                      // The throw unwinds this inner batch before the exception
                                      // leaves the builder, and even then no hook of its objects
                                      // may run.
                                      plat::Engine::Batch inner(en);
                                      en.createObject("BrokenChild").addComponent<Hooks>(j, "Child");
                                      throw std::out_of_range("map::at");
                                  },
                                  "map::at"},
                      BrokenBuild{"ThrowsNoStandardException", [](plat::Engine&, Journal*) { throw 42; },
                                  "an unknown error"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain load of a scene that cannot be built is told to the handler just the same.
TEST_F(SceneLoadAsyncTest, ALoadOfASceneThatCannotBeBuiltLeavesAnEmptySceneWithoutAHandler) {
    e.scenes().registerScene("Broken", [](plat::Engine& en) {
        en.createObject("BrokenRoot");
        throw std::runtime_error("no data");
    });
    e.scenes().loadScene("Broken");
    h.step();
    // The switch still counts: Broken becomes the active scene, only without objects.
    EXPECT_EQ(e.scenes().activeScene().name(), "Broken");
    EXPECT_TRUE(e.rootObjects().empty());
    EXPECT_TRUE(plat::Log::contains("the scene 'Broken' cannot be built: no data"));
}

} // namespace
