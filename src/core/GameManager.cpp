/*
 * Runs the cycle between map and play. StartGame picks a run, hooks its callbacks and starts it;
 * the run reports to OnLocationReady, which hides the map, fills the bar and sets up play-time
 * tracking, and later to OnGameEnded, which opens the map type last resolved by OpenMap and hides
 * the bar. The chosen run stays in game_, where the ready step and the back button find it. Scene
 * parts are reached through handles that may be empty, so a step is skipped when its part is
 * absent.
 */
#include "core/GameManager.h"

#include "core/DataManager.h"
#include "core/DebugDataContainer.h"
#include "core/Game.h"
#include "core/GameCodeItem.h"
#include "core/GamePrequel.h"
#include "core/Location.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "services/AdsManager.h"
#include "services/LocPlayTimeTracker.h"
#include "ui/dialogs/NoConnectionScreen.h"
#include "ui/hints/HintsController.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/map/MapMenu.h"
#include "ui/map/MapXmas.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::onCreated() {
    if (!shared_) {
        shared_ = this;
    } else if (shared_ != this) {
        engine().destroy(*this);
    }
    // Nobody touches the screen while watching a speech or a show: keep it from blanking.
    if (auto* render = engine().findSystem<plat::RenderSystem>()) {
        render->backend().setKeepScreenAwake(true);
    }
}

void GameManager::onStarted() {
    // The view the scene starts with is kept so that StartGame can restore it before a run.
    if (auto* cam = mainCamera.get()) {
        camOriginPos_ = cam->transform().position();
        camOriginOrthoSize_ = cam->orthographicSize();
    }
}

void GameManager::onDestroyed() {
    // Only the registered hub resets the counters: a duplicate going away must not touch them.
    if (shared_ != this) {
        return;
    }
    shared_ = nullptr;
    TutorialManager::resetSingleton();
    ResourceManager::ResetSingleton();
}

void GameManager::onAppPaused(bool pauseStatus) {
    if (LocPlayTimeTracker* tracker = locPlayTimeTracker_.get()) {
        tracker->appPaused(pauseStatus);
    }
}

void GameManager::StartGame(MapType mapType, Location* loadedLocation) {
    if (auto* cam = mainCamera.get()) {
        cam->setOrthographicSize(camOriginOrthoSize_);
        cam->transform().setPosition(camOriginPos_);
    }
    // With debugging on, the debug panel's map type replaces the one passed in.
    if (DebugDataContainer::IsDebugEnabled) {
        mapType = DebugDataContainer::currentMapType;
    }
    if (mapType == MapType::MapCodeItem) {
        game_ = plat::Handle<Game>(gameCodeItem);
    } else if (mapType == MapType::MapPartPrequel) {
        game_ = plat::Handle<Game>(gamePrequel);
    } else {
        // Map types without a run of their own share the main one.
        game_ = gameMain;
    }
    if (auto* bar = uiGamePlay.get()) {
        bar->gameObject().setActive(true);
    }
    Game* run = game_.get();
    if (!run) {
        return;
    }
    // The run keeps these callbacks, so they hold a handle and do nothing once the hub is gone.
    // They are set before initGame so that a location reported ready during that call is not
    // missed.
    plat::Handle<GameManager> self(this);
    run->OnReadyCallback = [self](Location* loc) {
        if (GameManager* gm = self.get()) {
            gm->OnLocationReady(loc);
        }
    };
    run->OnGameFinished = [self](Location* loc) {
        if (GameManager* gm = self.get()) {
            gm->OnGameEnded(loc);
        }
    };
    run->initGame(loadedLocation);
}

void GameManager::OnLocationReady(Location* location) {
    Game* run = game_.get();
    if (auto* bar = uiGamePlay.get()) {
        bar->resetUIItemsState();
    }
    if (auto* maps = mapMenu.get()) {
        maps->hide();
    }
    if (auto* bar = uiGamePlay.get(); bar && run) {
        bar->Init(run->location(), run->findClueText());
    }
    if (auto* hints = hintsController.get()) {
        hints->location = location;
    }
    // An already completed location gets no new tracker, though its bar and hints have been set up
    // above.
    if (!run || run->isAlreadyCompleted()) {
        return;
    }
    // Both callbacks hold a raw pointer to the old tracker, so they must be removed before the
    // assignment below frees it.
    if (locPlayTimeTracker_) {
        if (auto* ads = adsManager.get()) {
            ads->rewardedShowCallback.remove(trackerAdsToken_);
        }
        if (Location* previous = trackerLocation_.get()) {
            previous->locEndedCallback.remove(trackerLocToken_);
        }
    }
    locPlayTimeTracker_ = std::make_unique<LocPlayTimeTracker>();
    LocPlayTimeTracker* tracker = locPlayTimeTracker_.get();
    if (auto* ads = adsManager.get()) {
        trackerAdsToken_ = ads->rewardedShowCallback.add([tracker] { tracker->rewardedShowEvent(); });
    }
    trackerLocation_ = location;
    if (location) {
        // Added after the run's own end handler, so it runs after it.
        trackerLocToken_ = location->locEndedCallback.add(
            [tracker](Location* loc, bool clue) { tracker->locFinishedEvent(loc, clue); });
    }
}

void GameManager::OnGameEnded(Location*) {
    OpenMap(currentMapTypeActive_, false);
    if (auto* bar = uiGamePlay.get()) {
        bar->resetUIItemsState();
        bar->gameObject().setActive(false);
    }
    SoundManager::shared().StopBgMusic();
}

void GameManager::OpenMap(MapType mapType, bool isFromPacksMenu) {
    // Applied in turn, as the game always did.
    if (mapType == MapType::MapDefault && DataManager::AreCodeItemsInProgressToBeFound()) {
        mapType = MapType::MapCodeItem;
    }
    // If both conditions hold, MapDefault first becomes MapCodeItem and is then turned back into
    // MapDefault here. With the two tests swapped, the same input would end as MapCodeItem.
    if (mapType == MapType::MapCodeItem && DataManager::areAllCodeItemsForBunkerCollected()) {
        mapType = MapType::MapDefault;
    }
    // Stored after the substitutions, so OnGameEnded passes the resolved type back in and the
    // tests run on it again.
    currentMapTypeActive_ = mapType;
    if (auto* maps = mapMenu.get()) {
        maps->ShowMap(mapType, isFromPacksMenu);
    }
}

void GameManager::OpenXmasMap(plat::GameObject* liftOffScreen, bool isFromPacksMenu) {
    MapXmas* map = mapXmas.get();
    if (!map) {
        return;
    }
    map->SetLiftOffScreen(liftOffScreen);
    // Turned off before Show and back on in its callback. The callback goes through a handle
    // because the map may be gone by then.
    map->isInteractionEnabled = false;
    plat::Handle<MapXmas> mapRef(map);
    bool newLocationOpened = false;
    map->Show(noConnectionScreen.get(), isFromPacksMenu, newLocationOpened, [mapRef] {
        if (MapXmas* m = mapRef.get()) {
            m->isInteractionEnabled = true;
        }
    });
}

void GameManager::backButtonClicked() {
    if (Game* run = game_.get()) {
        run->FinishGame();
    }
}

} // namespace game
