/*
 * Boots the main scene on a test harness, swaps its web client, URL opener and ads for recording
 * ones, and leaves the map screen hidden so that each test opens the map it wants. Tests first
 * write progress with the completion helpers, then open a map, then press icons and dialog buttons
 * through the pointer input. Time moves only when the harness steps, so a helper that waits runs
 * frames until its condition holds or its frame limit is reached. The scene pointers kept here are
 * set during SetUp and are not owned by the fixture.
 */
#pragma once

#include "core/assets/AddressablePrefabsManager.h"
#include "core/hub/GameInfoManager.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/run/Location.h"
#include "core/util/Utils.h"
#include "platform/assets/AssetStore.h"
#include "platform/input/PointerInput.h"
#include "platform/log/Log.h"
#include "platform/net/RecordingUrlOpener.h"
#include "platform/net/RecordingWebClient.h"
#include "platform/net/WebService.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "ui/dialogs/DialogAssets.h"
#include "ui/dialogs/DialogOnWire.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/dialogs/NoConnectionScreen.h"
#include "ui/map/Map.h"
#include "ui/map/MapAssets.h"
#include "ui/map/MapIcon.h"
#include "ui/map/MapIconCI.h"
#include "ui/map/MapMenu.h"
#include "ui/menus/PackageMenu.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace test {

// An interstitial that is loaded and reports back only when the test says so.
class RecordingAds : public game::AdsManager {
public:
    bool loaded = false;
    int shows = 0;
    // Holds the callback of the latest show until finish() runs it; a second show before that
    // replaces it.
    std::function<void()> pending;
    bool IsInterstitialLoaded() const override { return loaded; }
    void showInterstitial(std::function<void()> onDone) override {
        ++shows;
        pending = std::move(onDone);
    }
    void finish() {
        // The callback is moved out and the member cleared before the call, so a callback that
        // shows another interstitial can store its own without it being wiped afterwards. With
        // nothing pending, finish() does nothing.
        auto done = std::move(pending);
        pending = nullptr;
        if (done) {
            done();
        }
    }
};

// A location asset small enough for the map tests.
class TinyLocation : public game::Location {
public:
    game::LocName locName() const override { return game::LocName::Backyard; }
};

// The map screen of the main scene as the game boots it, its ads replaced by the recorder above.
class MapScreenFixture : public ::testing::Test {
protected:
    // Must stay the first member: the references below are initialised from it in declaration
    // order, and it is destroyed after them.
    GameHarness h;
    plat::Engine& e = h.engine();
    plat::AssetStore& store = e.system<plat::AssetStore>();
    // Both replacements happen while the fixture is constructed, which is before SetUp, so the
    // boot already runs against the recording client and opener.
    plat::RecordingWebClient& web = e.system<plat::WebService>().useClient<plat::RecordingWebClient>();
    plat::RecordingUrlOpener& opener = e.system<plat::WebService>().useOpener<plat::RecordingUrlOpener>();
    plat::GameObject* canvas = nullptr;
    game::GameManager* gm = nullptr;
    game::MapMenu* menu = nullptr;
    game::PackageMenu* packs = nullptr;
    game::NoConnectionScreen* noConnection = nullptr;
    RecordingAds* ads = nullptr;

    void SetUp() override {
        // Booting opens the default map; each test then starts from a hidden screen and opens the
        // map it needs.
        ASSERT_NE(bootMainSceneToMap(h), nullptr);
        // The manager exists only once the scene has booted, so the pointers below cannot be
        // member initialisers.
        gm = game::GameManager::shared();
        ASSERT_NE(gm, nullptr);
        menu = gm->mapMenu.get();
        packs = menu->packsMenu.get();
        noConnection = gm->noConnectionScreen.get();
        canvas = &menu->gameObject().transform().parent()->gameObject();
        ads = &e.createObject("Ads").addComponent<RecordingAds>();
        gm->adsManager = ads;
        // Hiding and stepping one frame come before the key is deleted. The map shown during boot
        // stores its active location, and deleting that value puts the default map back to the
        // state of never having been shown.
        menu->hide();
        h.step();
        game::PlayerPrefs::DeleteKey(game::Map::prevLastLocKey(game::MapType::MapDefault));
        // Drops the lines logged during boot, so that log checks in a test see what the test
        // caused.
        plat::Log::clearRecent();
    }

    static void stretch(plat::RectTransform& rt) {
        rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rt.setSizeDelta({0.0f, 0.0f});
        rt.setAnchoredPosition({0.0f, 0.0f});
    }

    static void complete(std::initializer_list<game::LocName> locs) {
        for (auto loc : locs) {
            game::DataManager::SaveLocationCompleted(loc, true);
        }
    }
    static void completeRange(game::LocName first, game::LocName last) {
        // Walks the numeric values of LocName with both ends included, so a range from 1 to 3
        // saves three locations, and a first value above the last saves none.
        for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
            game::DataManager::SaveLocationCompleted(static_cast<game::LocName>(i), true);
        }
    }

    game::Map* map() const { return menu->currentOpenedMap.get(); }

    // Opens a map and waits until it exists.
    game::Map* open(game::MapType type, bool fromPackMenu = false) {
        // The map may appear some frames after the call, hence the wait. On a timeout the failure
        // is recorded and null is returned, so callers that use the result should check it.
        menu->ShowMap(type, fromPackMenu);
        EXPECT_TRUE(h.runUntil([&] { return map() != nullptr; }, 600));
        return map();
    }

    game::MapIcon* icon(game::LocName loc) const {
        // Gives null both when no map is open and when the open map has no icon for the location.
        if (game::Map* m = map()) {
            for (auto& i : m->icons) {
                if (i && i->locName == loc) {
                    return i.get();
                }
            }
        }
        return nullptr;
    }

    template <class T>
    T* dialog() const {
        return e.findObjectOfType<T>();
    }

    // A press and a release over a screen point, one frame each, through the pointer input.
    void tap(glm::vec2 screen) {
        auto& input = e.system<plat::PointerInput>();
        input.pointerPressed(screen);
        h.step();
        input.pointerReleased(screen);
        h.step();
    }
    // The centre is computed at the moment of the tap, so an object that is still moving should be
    // left to settle first.
    void tapObject(plat::GameObject& go) { tap(plat::RectTransform::of(go).screenRect().center()); }
    void tapIcon(game::LocName loc) {
        game::MapIcon* i = icon(loc);
        // A fatal assertion leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_NE(i, nullptr);
        tapObject(i->gameObject());
    }
    // Taps the named button of an open dialog once its drop-in is over.
    void tapDialogButton(game::DialogOnWire& d, const std::string& name) {
        ASSERT_TRUE(h.runUntil([&] { return !d.raycastBlocker->activeSelf(); }, 300));
        plat::GameObject* button = findIn(d.gameObject(), name);
        ASSERT_NE(button, nullptr) << name;
        tapObject(*button);
    }
    static plat::GameObject* findIn(plat::GameObject& root, const std::string& name) {
        if (root.name() == name) {
            return &root;
        }
        // Depth first, so the first match in child order wins when names repeat.
        for (plat::Transform* child : root.transform().children()) {
            if (plat::GameObject* found = findIn(child->gameObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }

    void goOnline() {
        // Scripts a good answer for each probe address in the settings, so whichever the
        // connection check asks will reply.
        for (const auto& site :
             e.system<plat::Settings>().getStringList(game::Utils::kProbeAddressesSetting)) {
            web.respondOk(site);
        }
    }

    // A location prefab under the LocName's member name.
    void registerTinyLocation(game::LocName loc) {
        const std::string key(game::toString(loc));
        // The key is captured by value because the builder runs later, when the location is
        // loaded, after this function has returned.
        store.registerPrefab(key, [key](plat::Engine& en) -> plat::GameObject& {
            auto& root = en.createObject(key);
            root.addComponent<TinyLocation>();
            return root;
        });
    }
};

} // namespace test
