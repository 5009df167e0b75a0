/*
 * Exercises the AssetStore's asynchronous loading on a test engine: prefabs and scenes are
 * registered under keys as builder functions, requested by key, and finished by stepping frames.
 * Progress, results and errors are read from the returned AssetOperation or task, not from the
 * call itself. Download sizes, load frames and failures are scripted through settings or script
 * calls, so the tests can predict when an operation ends. The store also tracks the instances it
 * made, and the release tests follow that count.
 */
#include "platform/assets/AssetStore.h"

#include "platform/assets/AssetLoadError.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kMB = 1024 * 1024;

// Notes whether its object's children already existed when it was created.
class TreeProbe : public plat::Component {
public:
    void onCreated() override { childrenAtCreate = static_cast<int>(gameObject().transform().childCount()); }
    // Stays -1 if the creation hook never ran, which keeps that apart from an object created
    // without children.
    int childrenAtCreate = -1;
};

// Turns a stored error into one comparable string by rethrowing it. The pointer must hold an
// exception, since rethrowing a null one is undefined. Any type other than AssetLoadError gets the
// prefix "other:", so a wrong type fails the comparison even if its text matches.
std::string messageOf(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const plat::AssetLoadError& err) {
        return "AssetLoadError:" + err.key() + ":" + err.what();
    } catch (const std::exception& err) {
        return std::string("other:") + err.what();
    }
}

class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::clearRecent();
        store.registerPrefab("Chest", [](plat::Engine& en) -> plat::GameObject& {
            auto& root = en.createObject("Chest");
            // The probe is added before the lid exists, so it can count one child only if creation
            // hooks wait until the builder has returned.
            root.addComponent<TreeProbe>();
            en.createObject("Lid", &root);
            return root;
        });
    }

    // Steps until op is done, recording the progress read after each frame.
    std::vector<float> runToEnd(const plat::AssetOperation& op, int maxFrames = 1000) {
        std::vector<float> seen;
        // The frame limit keeps an operation that never ends from hanging the test. One value is
        // stored per step, so the size of the result is also the number of frames the load took.
        for (int i = 0; i < maxFrames && !op.isDone(); ++i) {
            h.step();
            seen.push_back(op.percentComplete());
        }
        return seen;
    }

    test::Harness h;
    plat::Engine& e = h.engine();
    // Both references lead back to h, which therefore has to be declared before them.
    plat::AssetStore& store = e.addSystem<plat::AssetStore>();
};

TEST_F(AssetStoreTest, LocalInstanceRisesOverFramesAndIsBuiltWholeWithoutParent) {
    auto op = store.instantiateAsync("Chest");
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->percentComplete(), 0.0f);
    EXPECT_EQ(op->debugName(), "Instantiate 'Chest'");

    const auto seen = runToEnd(*op);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(plat::AssetStore::kDefaultLocalFrames));
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GT(seen[i], seen[i - 1]);
        EXPECT_GE(seen[i - 1], 0.0f);
    }
    // The value of 1 is kept for the frame on which the operation is done; the frame before it
    // must still read less.
    EXPECT_LT(seen[seen.size() - 2], 1.0f);
    EXPECT_EQ(seen.back(), 1.0f);
    ASSERT_TRUE(op->succeeded());

    plat::GameObject* root = op->result().get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Chest");
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_EQ(root->getComponent<TreeProbe>()->childrenAtCreate, 1); // hooks ran once the tree existed
    EXPECT_EQ(op->task().result().get(), root);
    EXPECT_EQ(store.liveInstanceCount(), 1u);
}

// The operation is taken by value so that the coroutine keeps it alive while suspended. The two
// pointers are written after the wait, so what they point to must still exist then.
plat::Task<void> awaitInstance(std::shared_ptr<plat::AssetOperation> op, std::string* out,
                               std::uint64_t* frame) {
    plat::Handle<plat::GameObject> root = co_await *op;
    *out = root ? root->name() : "empty";
    *frame = plat::Engine::current().time().frameCount();
}

TEST_F(AssetStoreTest, AwaitingAnOperationResumesInTheUpdatePhaseAfterItEnds) {
    auto op = store.instantiateAsync("Chest");
    std::string name;
    std::uint64_t resumedAt = 0;
    auto t = awaitInstance(op, &name, &resumedAt);
    ASSERT_TRUE(h.runUntil([&] { return op->isDone(); }));
    const std::uint64_t doneAt = e.time().frameCount();
    EXPECT_TRUE(name.empty()); // completions reach awaiters in a later update phase
    h.step();
    EXPECT_TRUE(t.isDone());
    EXPECT_EQ(name, "Chest");
    // The operation ends in frame doneAt, after that frame's chance to resume awaiters, so the
    // coroutine continues exactly one frame later.
    EXPECT_EQ(resumedAt, doneAt + 1);
}

// One refused key: scene selects which loader is asked, and fragment is the error's full text,
// which must also appear in the log.
struct FailCase {
    const char* label;
    bool scene;
    const char* key;
    const char* fragment;
};

TEST_F(AssetStoreTest, UnknownOrMismatchedKeysFailThroughTheOperation) {
    store.registerScene("Intro", [](plat::Engine& en) { en.createObject("intro"); });
    const FailCase cases[] = {
        {"unknown object", false, "Nope", "the asset store has no key 'Nope'"},
        {"unknown scene", true, "NoScene", "the asset store has no key 'NoScene'"},
        {"object key as scene", true, "Chest", "the key 'Chest' is not a scene"},
        {"scene key as object", false, "Intro", "the key 'Intro' is not an object asset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::shared_ptr<plat::AssetOperation> op;
        // A bad key must not throw at the call; the error arrives through the operation one frame
        // later.
        ASSERT_NO_THROW(op = c.scene ? store.loadSceneAsync(c.key) : store.instantiateAsync(c.key));
        h.step();
        ASSERT_TRUE(op->isDone());
        EXPECT_FALSE(op->succeeded());
        EXPECT_EQ(op->percentComplete(), 1.0f); // pollers of the progress move on to the error
        EXPECT_FALSE(op->result());
        EXPECT_EQ(messageOf(op->error()), std::string("AssetLoadError:") + c.key + ":" + c.fragment);
        // Asking the task for its result rethrows the stored error, so awaiting code meets it as
        // an exception.
        EXPECT_THROW(op->task().result(), plat::AssetLoadError);
        EXPECT_TRUE(plat::Log::contains(c.fragment));
    }
    EXPECT_EQ(e.scenes().activeScene().name(), "Untitled");
    EXPECT_EQ(store.liveInstanceCount(), 0u);
}

TEST_F(AssetStoreTest, TwoInstancesOfOneKeyAreDistinctAndReleasedApart) {
    auto a = store.instantiateAsync("Chest");
    auto b = store.instantiateAsync("Chest");
    ASSERT_TRUE(h.runUntil([&] { return a->isDone() && b->isDone(); }));
    ASSERT_TRUE(a->result() && b->result());
    EXPECT_NE(a->result().get(), b->result().get());
    EXPECT_NE(a->result()->instanceId(), b->result()->instanceId());

    EXPECT_TRUE(store.release(*a->result()));
    // The release takes effect with the next frame; after it the handle reads as empty, while the
    // other instance keeps its own.
    h.step();
    EXPECT_FALSE(a->result());
    ASSERT_TRUE(b->result());
    EXPECT_EQ(store.liveInstanceCount(), 1u);
}

TEST_F(AssetStoreTest, ReleaseToleratesRepeatsDestroyedAndForeignObjects) {
    auto op = store.instantiateAsync("Chest");
    ASSERT_TRUE(h.runUntil([&] { return op->isDone(); }));
    plat::Handle<plat::GameObject> root = op->result();

    // Released twice within one frame: the second finds it already being destroyed.
    auto second = store.instantiateAsync("Chest");
    ASSERT_TRUE(h.runUntil([&] { return second->isDone(); }));
    plat::GameObject& inFrame = *second->result();
    // Releases its target twice from inside a frame, while the first release is still pending, and
    // records both answers.
    struct Releaser : plat::Component {
        plat::AssetStore* store = nullptr;
        plat::GameObject* target = nullptr;
        std::vector<bool> answers;
        void onFrame() override {
            if (target) {
                answers.push_back(store->release(*target));
                answers.push_back(store->release(*target));
                // Cleared so that the second of the two steps does not release a third time.
                target = nullptr;
            }
        }
    };
    auto& r = e.createObject("releaser").addComponent<Releaser>();
    r.store = &store;
    r.target = &inFrame;
    h.step(2);
    EXPECT_EQ(r.answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(plat::Log::contains("release of 'Chest' (Chest): already being destroyed"));
    EXPECT_FALSE(second->result());

    // Destroyed by someone else, then released through a handle and by reference.
    e.destroy(*root);
    h.step();
    EXPECT_FALSE(root);
    EXPECT_FALSE(store.release(root));
    EXPECT_TRUE(plat::Log::contains("release of an instance that is already destroyed"));

    auto& foreign = e.createObject("foreign");
    EXPECT_FALSE(store.release(foreign));
    EXPECT_TRUE(plat::Log::contains("release of 'foreign': not an instance made by the asset store"));
    h.step();
    EXPECT_NE(e.findObject("foreign"), nullptr); // left alone
    EXPECT_EQ(store.liveInstanceCount(), 0u);
}

TEST_F(AssetStoreTest, ScriptedDownloadSizeSlowsTheFirstLoadOnly) {
    store.registerPrefab("Local",
                         [](plat::Engine& en) -> plat::GameObject& { return en.createObject("Local"); });
    // 2097152 bytes are 2 MB, and at 10 frames per MB the first load takes 20 frames on top of the
    // local ones.
    store.configure(
        nlohmann::json::parse(R"({"downloadSizes": {"Chest": 2097152}, "downloadFramesPerMB": 10})"));
    auto size = store.getDownloadSizeAsync("Chest");
    auto local = store.getDownloadSizeAsync("Local");
    EXPECT_FALSE(size.isDone()); // answered on a later frame
    h.step();
    ASSERT_TRUE(size.isDone() && local.isDone());
    EXPECT_EQ(size.result(), 2 * kMB);
    // A key without a configured size counts as local and reports 0 bytes.
    EXPECT_EQ(local.result(), 0);

    auto op = store.instantiateAsync("Chest");
    const auto seen = runToEnd(*op);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(plat::AssetStore::kDefaultLocalFrames + 20));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    ASSERT_TRUE(op->succeeded());

    auto after = store.getDownloadSizeAsync("Chest");
    h.step();
    EXPECT_EQ(after.result(), 0); // downloaded now
    auto again = store.instantiateAsync("Chest");
    // The first load marked the key as downloaded, so the extra 20 frames are gone.
    EXPECT_EQ(runToEnd(*again).size(), static_cast<std::size_t>(plat::AssetStore::kDefaultLocalFrames));
}

TEST_F(AssetStoreTest, SizeQueriesFailForScriptedAndUnknownKeys) {
    store.registerPrefab("Map", [](plat::Engine& en) -> plat::GameObject& { return en.createObject("Map"); });
    // Three sources of failure are compared: a list in the settings, a scripted message and an
    // unregistered key. Each faults its own task and names its key.
    store.configure(nlohmann::json::parse(R"({"failingSizeQueries": ["Map"]})"));
    store.scriptSizeQueryFailure("Chest", "no network");
    auto map = store.getDownloadSizeAsync("Map");
    auto chest = store.getDownloadSizeAsync("Chest");
    auto unknown = store.getDownloadSizeAsync("Ghost");
    h.step();
    ASSERT_TRUE(map.isFaulted() && chest.isFaulted() && unknown.isFaulted());
    EXPECT_EQ(messageOf(map.error()),
              "AssetLoadError:Map:download size query of 'Map' failed (failingSizeQueries in settings)");
    EXPECT_EQ(messageOf(chest.error()), "AssetLoadError:Chest:no network");
    EXPECT_EQ(messageOf(unknown.error()), "AssetLoadError:Ghost:the asset store has no key 'Ghost'");
    // The load itself is not affected by a failing size query.
    auto op = store.instantiateAsync("Map");
    runToEnd(*op);
    EXPECT_TRUE(op->succeeded());
}

TEST_F(AssetStoreTest, ScriptedLoadFailuresEndAfterTheirFrames) {
    store.registerPrefab("Map", [](plat::Engine& en) -> plat::GameObject& { return en.createObject("Map"); });
    store.registerPrefab("Broken", [](plat::Engine& en) -> plat::GameObject& {
        // The builder leaves an object behind before it throws, so the store has something to take
        // away.
        en.createObject("half");
        throw std::runtime_error("missing sprite");
    });
    store.configure(nlohmann::json::parse(R"({"failingKeys": ["Map"]})"));
    store.scriptFailure("Chest");
    store.scriptLoadFrames("Chest", 5);

    auto map = store.instantiateAsync("Map");
    auto chest = store.instantiateAsync("Chest");
    auto broken = store.instantiateAsync("Broken");
    // Map and Broken use the default frame count and Chest uses 5. The checks on Chest hold only
    // while the default is below 5 and at least 3, since two more frames must finish it.
    h.step(plat::AssetStore::kDefaultLocalFrames);
    EXPECT_TRUE(map->isDone());
    EXPECT_FALSE(chest->isDone());
    h.step(2);
    ASSERT_TRUE(chest->isDone());
    EXPECT_EQ(messageOf(map->error()),
              "AssetLoadError:Map:download of 'Map' failed (failingKeys in settings)");
    EXPECT_EQ(messageOf(chest->error()), "AssetLoadError:Chest:scripted failure of 'Chest'");
    EXPECT_EQ(messageOf(broken->error()), "AssetLoadError:Broken:building 'Broken' threw: missing sprite");
    // One more frame lets the removal of the half-built object finish before the search.
    h.step();
    EXPECT_EQ(e.findObject("Map"), nullptr);
    EXPECT_EQ(e.findObject("half"), nullptr); // a half-built tree is taken away
    EXPECT_EQ(store.liveInstanceCount(), 0u);
}

TEST_F(AssetStoreTest, ALoadThatNeverCompletesHoldsBelowOne) {
    store.scriptNeverCompletes("Chest");
    auto op = store.instantiateAsync("Chest");
    h.step(600);
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->percentComplete(), 0.0f);
    // Even after 600 frames the progress stays under 0.99, so a caller polling for the end is not
    // misled, and the prefab's builder is never run.
    EXPECT_LT(op->percentComplete(), 0.99f);
    EXPECT_FALSE(op->task().isDone());
    EXPECT_EQ(e.findObject("Chest"), nullptr);
}

TEST_F(AssetStoreTest, BadSettingsAreLoggedAndIgnored) {
    // Each value is wrong in its own way: text for a size, a negative size, a string in place of a
    // list, a negative rate and a fraction of a frame.
    store.configure(nlohmann::json::parse(
        R"({"downloadSizes": {"Chest": "big", "Lid": -5}, "failingKeys": "Chest", "downloadFramesPerMB": -3,
            "localFrames": 2.5})"));
    for (const char* fragment :
         {"download size of 'Chest' is not a byte count", "download size of 'Lid'",
          "'failingKeys' must be a list", "'downloadFramesPerMB' must be a whole number",
          "'localFrames' must be a whole number"}) {
        EXPECT_TRUE(plat::Log::contains(fragment)) << fragment;
    }
    store.configure(nlohmann::json::array());
    EXPECT_TRUE(plat::Log::contains("settings must be an object"));
    auto op = store.instantiateAsync("Chest");
    // The default frame count and the success show that none of the refused values took effect;
    // the string "Chest" was not read as a single failing key.
    EXPECT_EQ(runToEnd(*op).size(), static_cast<std::size_t>(plat::AssetStore::kDefaultLocalFrames));
    EXPECT_TRUE(op->succeeded());
}

TEST_F(AssetStoreTest, SceneByKeyReplacesTheSceneAndCompletesOnceBuilt) {
    store.registerScene("CutScene", [](plat::Engine& en) { en.createObject("cut"); });
    e.createObject("old");
    auto op = store.loadSceneAsync("CutScene");
    EXPECT_EQ(op->debugName(), "LoadScene 'CutScene'");
    std::vector<float> seen;
    // The limit of 100 frames ends the loop if the load hangs, and the success check after it then
    // fails.
    while (!op->isDone() && seen.size() < 100) {
        EXPECT_NE(e.findObject("old"), nullptr); // the old scene stays until the switch
        h.step();
        seen.push_back(op->percentComplete());
    }
    ASSERT_TRUE(op->succeeded());
    EXPECT_GT(seen.size(), 3u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(e.scenes().activeScene().name(), "CutScene");
    EXPECT_NE(e.findObject("cut"), nullptr);
    EXPECT_EQ(e.findObject("old"), nullptr);
    EXPECT_FALSE(op->result()); // scenes give no instance
}

TEST_F(AssetStoreTest, ScriptedSceneFailureLeavesTheSceneInPlace) {
    store.registerScene("PlayRoom", [](plat::Engine& en) { en.createObject("room"); });
    store.scriptFailure("PlayRoom", "download interrupted");
    e.createObject("old");
    auto op = store.loadSceneAsync("PlayRoom");
    ASSERT_TRUE(h.runUntil([&] { return op->isDone(); }, 100));
    EXPECT_EQ(messageOf(op->error()), "AssetLoadError:PlayRoom:download interrupted");
    // Five more frames would expose a scene switch that was only delayed by the failure.
    h.step(5);
    EXPECT_NE(e.findObject("old"), nullptr);
    EXPECT_EQ(e.findObject("room"), nullptr);
}

} // namespace
