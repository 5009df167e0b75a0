/*
 * Polls for an open map that takes clicks, then loads the prefab under sceneKey and hands its
 * location to the game manager. The opener removes itself as soon as the load is requested, so the
 * rest of the work happens in callbacks that own what they need.
 */
#include "devtools/testscenes/TestSceneOpener.h"

#include "core/assets/AddressablePrefabsManager.h"
#include "core/hub/GameManager.h"
#include "core/run/Location.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"

namespace game {

namespace {
// Null while the manager, its menu or an opened map is absent, which lets the routine poll it at
// any time.
Map* openMap() {
    GameManager* gm = GameManager::shared();
    MapMenu* menu = gm ? gm->mapMenu.get() : nullptr;
    return menu ? menu->currentOpenedMap.get() : nullptr;
}
} // namespace

void TestSceneOpener::onStarted() {
    startRoutine(openWhenMapReady());
}

plat::Routine TestSceneOpener::openWhenMapReady() {
    co_await plat::WaitUntil{[] {
        Map* map = openMap();
        return map && map->isInteractionEnabled && AddressablePrefabsManager::shared();
    }};
    // Map clicks go off before the load is requested, so no icon can be clicked while it runs.
    openMap()->enableInteraction(false);
    plat::Log::line("SS__ opening the test scene " + sceneKey);
    AddressablePrefabsManager::shared()->LoadPrefabWithLoadingScreen<Location>(
        sceneKey, [key = sceneKey](Location* location, std::exception_ptr error) {
            GameManager* gm = GameManager::shared();
            if (!location || error || !gm) {
                plat::Log::warn("SS__", "the test scene {} did not load", key);
                return;
            }
            // The run releases a location by its name's key; this one was loaded by the scene's.
            location->locEndedCallback.add([key](Location* ended, bool) {
                AddressablePrefabsManager* assets = AddressablePrefabsManager::shared();
                if (assets && ended) {
                    assets->ReleaseAsset(key, &ended->gameObject());
                }
            });
            gm->StartGame(MapType::MapDefault, location);
        });
    engine().destroy(gameObject());
}

} // namespace game
