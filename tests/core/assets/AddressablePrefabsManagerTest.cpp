/*
 * Loads prefabs through AddressablePrefabsManager, with and without the loading screen, and checks
 * the hand-over, the tracking and the failures. The fixture registers small prefabs in the asset
 * store and builds a hub with a manager and a screen. A test starts a load with a callback from
 * recordInto, runs frames through finish until the task is done, then reads the Result, the log
 * lines, loadedAssets and the store's count of live instances. Load length and failure are
 * scripted per key in the store, so they must be set before the load starts.
 */
#include "core/assets/AddressablePrefabsManager.h"

#include "core/assets/AddressableAssetsProvider.h"
#include "core/assets/EasyProgressBar.h"
#include "core/assets/LoadingScreen.h"
#include "platform/assets/AssetStore.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::AddressablePrefabsManager;

// Thing is the type the tests ask for. OtherThing sits on the "Plain" prefab, so that a load can
// succeed and still lack the wanted component.
class Thing : public plat::Component {};
class OtherThing : public plat::Component {};

class AddressablePrefabsManagerTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    plat::AssetStore& store = e.system<plat::AssetStore>();
    AddressablePrefabsManager* assets = nullptr;
    game::LoadingScreen* screen = nullptr;

    struct Result {
        // Counted so that a callback made twice, or not at all, is noticed.
        int calls = 0;
        Thing* thing = nullptr;
        std::string error;
        // Taken inside the callback, because afterwards the order of hiding the screen and handing
        // over the object can no longer be told.
        bool screenVisibleAtCall = false;
    };

    void SetUp() override {
        plat::Log::clearRecent();
        // The key "Thing" and the object's name "ThingRoot" differ on purpose here: tracking goes
        // by key, while finding an object goes by name.
        store.registerPrefab("Thing", [](plat::Engine& en) -> plat::GameObject& {
            auto& go = en.createObject("ThingRoot");
            go.addComponent<Thing>();
            return go;
        });
        store.registerPrefab("Plain", [](plat::Engine& en) -> plat::GameObject& {
            auto& go = en.createObject("PlainRoot");
            go.addComponent<OtherThing>();
            return go;
        });
        // A key that exists but names a scene, for the case of asking for the wrong kind of asset.
        store.registerScene("SomeScene", [](plat::Engine&) {});
        // Holds back the component hooks until SetUp ends, so the bar, the screen and the manager
        // are linked, and the screen is inactive, before the hooks run.
        plat::Engine::Batch batch(e);
        auto& hub = e.createObject("Hub");
        assets = &hub.addComponent<AddressablePrefabsManager>();
        auto& screenGo = e.createObject("LoadingScreen");
        auto& barGo = e.createObject("Bar", &screenGo);
        barGo.addComponent<plat::Image>();
        screen = &screenGo.addComponent<game::LoadingScreen>();
        screen->easyProgressBar = &barGo.addComponent<game::EasyProgressBar>();
        screenGo.setActive(false);
        assets->loadingScreen = screen;
    }

    // The callback keeps a reference to r, so the Result must outlive the load it is passed to.
    AddressablePrefabsManager::LoadedCallback<Thing> recordInto(Result& r) {
        return [this, &r](Thing* thing, std::exception_ptr error) {
            ++r.calls;
            r.thing = thing;
            r.screenVisibleAtCall = screen->gameObject().activeSelf();
            if (error) {
                try {
                    // An exception_ptr gives no access to its message; it has to be thrown again
                    // and caught.
                    std::rethrow_exception(error);
                } catch (const std::exception& ex) {
                    r.error = ex.what();
                }
            }
        };
    }
    // Gives up after 300 frames, five seconds at 60 a second, and then returns false.
    bool finish(const plat::Task<void>& task) {
        return h.runUntil([&] { return task.isDone(); }, 300);
    }
    static std::vector<std::string> bggLines() {
        std::vector<std::string> out;
        for (const auto& line : plat::Log::recent()) {
            if (auto pos = line.find("BGG__"); pos != std::string::npos) {
                // Cuts off whatever the log puts in front of the marker, so the lines can be
                // compared as whole strings.
                out.push_back(line.substr(pos));
            }
        }
        return out;
    }
};

TEST_F(AddressablePrefabsManagerTest, ProgressIsReadEveryHundredMillisecondsUntilNearlyDone) {
    // Thirty frames are half a second at 60 a second, room for the four or more reports checked
    // below.
    store.scriptLoadFrames("Thing", 30);
    game::AddressableAssetsProvider provider("Thing");
    std::vector<std::pair<double, float>> reports;
    int loadedEvents = 0;
    provider.OnLoaded.add([&](std::shared_ptr<plat::AssetOperation> handle, std::exception_ptr error) {
        ++loadedEvents;
        EXPECT_FALSE(error);
        EXPECT_TRUE(handle && handle->succeeded());
    });
    auto task = provider.Load([&](float p) { reports.emplace_back(e.time().unscaledTime(), p); },
                              plat::Condition::satisfied());
    ASSERT_TRUE(finish(task));
    ASSERT_GE(reports.size(), 4u);
    EXPECT_EQ(reports.front().second, 0.0f);
    EXPECT_GE(reports.back().second, 0.99f);
    for (std::size_t i = 1; i < reports.size(); ++i) {
        const double gap = reports[i].first - reports[i - 1].first;
        EXPECT_GE(gap, 0.1 - 1e-9);
        // The wait can end only on a frame, so a gap may run over by up to one frame: between 0.1
        // and about 0.117 seconds. The 1e-9 in the lower bound allows for rounding in the
        // subtraction.
        EXPECT_LT(gap, 0.1 + 1.0 / 60.0);
        EXPECT_GE(reports[i].second, reports[i - 1].second);
        EXPECT_LT(reports[i - 1].second, 0.99f); // the last report is the first at 0.99 or more
    }
    EXPECT_EQ(loadedEvents, 1);
    ASSERT_NE(provider.loadedObject(), nullptr);
    EXPECT_EQ(provider.loadedObject()->name(), "ThingRoot");
}

TEST_F(AddressablePrefabsManagerTest, TwoInstancesOfOneKeyAreTrackedApartAndReleasedOneByOne) {
    Result first, second;
    // Both loads are started before either is finished, so they are under way with the same key.
    auto a = assets->LoadPrefab<Thing>("Thing", recordInto(first));
    auto b = assets->LoadPrefab<Thing>("Thing", recordInto(second));
    ASSERT_TRUE(finish(a));
    ASSERT_TRUE(finish(b));
    ASSERT_NE(first.thing, nullptr);
    ASSERT_NE(second.thing, nullptr);
    plat::GameObject& goA = first.thing->gameObject();
    plat::GameObject& goB = second.thing->gameObject();
    ASSERT_NE(&goA, &goB);
    // The tracking key is the asset key, an underscore and the instance id: id 42 would give
    // Thing_42. The id keeps two instances of one asset apart.
    const std::string keyA = "Thing_" + std::to_string(goA.instanceId());
    const std::string keyB = "Thing_" + std::to_string(goB.instanceId());
    EXPECT_EQ(AddressablePrefabsManager::GetKeyForDictionary("Thing", goA), keyA);
    EXPECT_EQ(assets->loadedAssets.size(), 2u);
    EXPECT_TRUE(assets->loadedAssets.count(keyA));
    EXPECT_TRUE(assets->loadedAssets.count(keyB));

    // Handles turn empty when their object is destroyed, so they can be tested afterwards where a
    // plain reference would dangle.
    plat::Handle<plat::GameObject> handleA(goA), handleB(goB);
    assets->ReleaseAsset("Plain", &goA); // wrong key: not tracked under it
    h.step();
    EXPECT_TRUE(handleA);
    assets->ReleaseAsset("Thing", &goA);
    h.step();
    EXPECT_FALSE(handleA);
    EXPECT_TRUE(handleB);
    EXPECT_EQ(assets->loadedAssets.size(), 1u);
    EXPECT_TRUE(assets->loadedAssets.count(keyB));
    // The store's own count has to fall too, which shows the instance was given back and not just
    // forgotten by the manager.
    EXPECT_EQ(store.liveInstanceCount(), 1u);
}

TEST_F(AddressablePrefabsManagerTest, ReleasingAnUntrackedObjectLeavesIt) {
    // Has the same name as the asset key but was not loaded by the manager, so there is no entry
    // for it and the release must do nothing. Null is accepted in the same way.
    auto& go = e.createObject("Thing");
    plat::Handle<plat::GameObject> handle(go);
    assets->ReleaseAsset("Thing", &go);
    assets->ReleaseAsset("Thing", nullptr);
    h.step();
    EXPECT_TRUE(handle);
}

TEST_F(AddressablePrefabsManagerTest, TheLoadingScreenIsShownThenHiddenBeforeTheHandOver) {
    store.scriptLoadFrames("Thing", 20);
    Result r;
    auto task = assets->LoadPrefabWithLoadingScreen<Thing>("Thing", recordInto(r));
    // Checked before any frame is run: the screen is up as soon as the call returns.
    EXPECT_TRUE(screen->gameObject().activeSelf());
    EXPECT_EQ(bggLines(), (std::vector<std::string>{"BGG__  LoadPrefabWithLoadingScreen for key: Thing"}));
    // 0.15 seconds is about 9 of the 20 scripted frames, so the load is still going on when the
    // bar is read.
    h.runFor(0.15f);
    EXPECT_GT(screen->targetProgress, 0.0f); // the store's progress drives the bar
    ASSERT_TRUE(finish(task));
    EXPECT_EQ(r.calls, 1);
    ASSERT_NE(r.thing, nullptr);
    EXPECT_FALSE(r.screenVisibleAtCall);
    EXPECT_EQ(assets->loadedAssets.size(), 1u);
}

TEST_F(AddressablePrefabsManagerTest, TheTexturesOfAnInstanceAreMadeDuringTheLoadingScreen) {
    // An instance made inactive, as locations are, whose sprite shows a picture.
    store.registerPrefab("Pictured", [](plat::Engine& en) -> plat::GameObject& {
        auto& go = en.createObject("PicturedRoot");
        go.addComponent<Thing>();
        auto& egg = en.createObject("Egg", &go);
        plat::Sprite sprite = plat::Sprite::placeholder("Egg", {100, 100});
        sprite.picture = "🥚";
        egg.addComponent<plat::SpriteRenderer>(sprite);
        go.setActive(false);
        return go;
    });
    store.scriptLoadFrames("Pictured", 10);
    h.drawEveryFrame(true); // the frame it appears in is looked at
    auto& camera = e.createObject("Main Camera");
    // Set back from the sprite at z 0 and made the main camera, so that the sprite ends up in the
    // recorded draws.
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<plat::Camera>().setMain(true);
    auto& rs = e.system<plat::RenderSystem>();
    plat::NullBackend& nb = *h.recorder();
    plat::TextureId before = 0; // the next texture's id when the instance is handed over
    std::size_t pictures = 0;   // picture textures by then
    Result r;
    auto task =
        assets->LoadPrefabWithLoadingScreen<Thing>("Pictured", [&](Thing* thing, std::exception_ptr error) {
            recordInto(r)(thing, error);
            // Read before the object is made active below, so the count holds only what was made
            // during the load.
            pictures = rs.pictures().textureCount();
            const std::uint32_t one = 0;
            // A one-pixel texture is made and destroyed just to learn the next id. If it is 8, a
            // picture made earlier has an id below 8, while one made when the object is first
            // drawn would not. This relies on ids being handed out in rising order.
            before = nb.createTexture(1, 1, std::span<const std::uint32_t>(&one, 1));
            nb.destroyTexture(before);
            if (thing) {
                thing->gameObject().setActive(true); // it appears in this frame
            }
        });
    ASSERT_TRUE(finish(task));
    ASSERT_NE(r.thing, nullptr);
    EXPECT_EQ(pictures, 1u) << "the egg's picture was made while the bar ran";
    const plat::DrawRecord* egg = nullptr;
    for (const auto& rec : nb.records()) {
        if (rec.picture == "🥚") {
            egg = &rec;
        }
    }
    ASSERT_NE(egg, nullptr) << "drawn in the frame it appears in";
    EXPECT_LT(egg->texture, before) << "with the texture made before that frame";
    // Still one after drawing, so appearing did not make the picture a second time.
    EXPECT_EQ(rs.pictures().textureCount(), 1u);
}

TEST_F(AddressablePrefabsManagerTest, AFailedLoadHidesTheScreenAndReportsOnce) {
    store.scriptFailure("Thing", "download failed");
    struct Case {
        const char* key;
        const char* message;
    };
    // Three ways to fail: a scripted download error, a key that was never registered, and a key
    // that belongs to a scene. All three must end in one callback with a null object.
    for (const Case& c :
         {Case{"Thing", "download failed"}, Case{"Missing", "the asset store has no key 'Missing'"},
          Case{"SomeScene", "the key 'SomeScene' is not an object asset"}}) {
        // Cleared for each case, because the log lines are compared as a complete list.
        plat::Log::clearRecent();
        Result r;
        auto task = assets->LoadPrefabWithLoadingScreen<Thing>(c.key, recordInto(r));
        ASSERT_TRUE(finish(task)) << c.key;
        // Ten more frames give a late second callback the chance to show up in the count.
        h.step(10);
        EXPECT_EQ(r.calls, 1) << c.key;
        EXPECT_EQ(r.thing, nullptr) << c.key;
        EXPECT_EQ(r.error, c.message) << c.key;
        EXPECT_FALSE(r.screenVisibleAtCall) << c.key;
        EXPECT_FALSE(screen->gameObject().activeSelf()) << c.key;
        EXPECT_EQ(bggLines(),
                  (std::vector<std::string>{
                      std::string("BGG__  LoadPrefabWithLoadingScreen for key: ") + c.key,
                      std::string("BGG__ key: ") + c.key,
                      std::string("BGG__ handle.DebugName: Instantiate '") + c.key + "'", "BGG__ ______"}))
            << c.key;
        EXPECT_TRUE(assets->loadedAssets.empty()) << c.key;
    }
}

TEST_F(AddressablePrefabsManagerTest, APlainLoadFailsQuietlyAndNeverTouchesTheScreen) {
    store.scriptFailure("Thing", "download failed");
    Result r;
    auto task = assets->LoadPrefab<Thing>("Thing", recordInto(r));
    ASSERT_TRUE(finish(task));
    h.step(10);
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.error, "download failed");
    // Without the loading screen the failure reaches the caller through the callback alone, with
    // no BGG__ line written.
    EXPECT_TRUE(bggLines().empty());
    EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST_F(AddressablePrefabsManagerTest, AnInstanceWithoutTheComponentIsDiscardedBeforeTheError) {
    // Both ways of loading have to discard the instance, so the same checks run for each.
    for (bool withScreen : {false, true}) {
        Result r;
        plat::Handle<plat::GameObject> made;
        auto cb = [&](Thing* thing, std::exception_ptr error) {
            recordInto(r)(thing, error);
            // The callback gets a null Thing, so the rejected instance is looked up by its object
            // name.
            made = e.findObject("PlainRoot");
            // Already on its way out when the caller hears of it.
            EXPECT_TRUE(!made || made->isDestroyRequested());
        };
        auto task = withScreen ? assets->LoadPrefabWithLoadingScreen<Thing>("Plain", cb)
                               : assets->LoadPrefab<Thing>("Plain", cb);
        ASSERT_TRUE(finish(task));
        h.step();
        EXPECT_EQ(r.calls, 1);
        EXPECT_EQ(r.thing, nullptr);
        EXPECT_EQ(r.error,
                  "Some dependencies issues or no component of type Thing was found for the key Plain");
        EXPECT_FALSE(made);
        // Zero here means the rejected instance was returned to the store as well as destroyed.
        EXPECT_EQ(store.liveInstanceCount(), 0u);
        EXPECT_TRUE(assets->loadedAssets.empty());
    }
}

TEST_F(AddressablePrefabsManagerTest, TheFirstManagerIsTheSharedOne) {
    EXPECT_EQ(AddressablePrefabsManager::shared(), assets);
    plat::Handle<AddressablePrefabsManager> secondHandle;
    {
        plat::Engine::Batch batch(e); // the handle is taken before the hooks run
        // The duplicate may be removed once its hooks run, so a handle is kept and not the
        // reference that addComponent returns.
        secondHandle = &e.createObject("Second").addComponent<AddressablePrefabsManager>();
    }
    h.step();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(AddressablePrefabsManager::shared(), assets);
    // Destroying the hub must clear the shared pointer, or later callers would reach a dead
    // manager.
    e.destroy(assets->gameObject());
    h.step();
    EXPECT_EQ(AddressablePrefabsManager::shared(), nullptr);
}

} // namespace
