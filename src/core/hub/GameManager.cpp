#include "core/hub/GameManager.h"

#include "core/assets/LoadingScreen.h"
#include "core/hub/IGameplayBar.h"
#include "core/hub/ILocationHints.h"
#include "core/hub/ILocationReports.h"
#include "core/hub/IMapMenu.h"
#include "core/hub/IXmasMap.h"
#include "core/progress/DataManager.h"
#include "core/progress/ResourceManager.h"
#include "core/run/DebugDataContainer.h"
#include "core/run/Game.h"
#include "core/run/GamePrequel.h"
#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"

#include <cstdint>

namespace game {

namespace {

// The bar's object, shown while a run is on.
void showBar(const plat::Handle<UIGamePlay>& bar, bool shown) {
    if (auto* component = bar.as<plat::Component>()) {
        component->gameObject().setActive(shown);
    }
}

} // namespace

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
    if (auto* cam = mainCamera.get()) {
        camOriginPos_ = cam->transform().position();
        camOriginOrthoSize_ = cam->orthographicSize();
    }
}

void GameManager::onDestroyed() {
    // Only the registered hub resets the counters: a duplicate going away must not touch them.
    // (The tutorial's hub clears its own registration when it goes with the scene.)
    if (shared_ != this) {
        return;
    }
    shared_ = nullptr;
    ResourceManager::ResetSingleton();
}

void GameManager::StartGame(MapType mapType, Location* loadedLocation) {
    if (auto* cam = mainCamera.get()) {
        cam->setOrthographicSize(camOriginOrthoSize_);
        cam->transform().setPosition(camOriginPos_);
    }
    if (DebugDataContainer::IsDebugEnabled) {
        mapType = DebugDataContainer::currentMapType;
    }
    if (mapType == MapType::MapCodeItem) {
        game_ = gameCodeItem;
    } else if (mapType == MapType::MapPartPrequel) {
        game_ = plat::Handle<Game>(gamePrequel);
    } else {
        game_ = gameMain;
    }
    showBar(uiGamePlay, true);
    Game* run = game_.get();
    if (!run) {
        return;
    }
    // The location is active for a few frames before it is initialised: the loading screen stays
    // over it until then, and the map goes now, so the two are never drawn together.
    if (auto* maps = mapMenu.as<IMapMenu>()) {
        maps->hide();
    }
    if (LoadingScreen* screen = loadingScreen.get()) {
        screen->Cover();
        covering_ = true;
    }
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
    IGameplayBar* bar = uiGamePlay.as<IGameplayBar>();
    if (bar) {
        bar->resetUIItemsState();
    }
    if (covering_) {
        // What this frame sets up (the opening line, the bar's items a frame later) makes its
        // textures under the cover: the location is first seen once a frame made none.
        stopRoutine(uncovering_);
        uncovering_ = startRoutine(uncoverOnceMade());
    }
    if (bar && run) {
        bar->Init(run->location(), run->findClueText());
    }
    if (auto* hints = hintsController.as<ILocationHints>()) {
        hints->SetLocation(location);
    }
    if (!run || run->isAlreadyCompleted()) {
        return;
    }
    if (ILocationReports* reports = locationReports.get(); reports && location) {
        reports->LocationReady(*location);
    }
}

void GameManager::uncover() {
    stopRoutine(uncovering_);
    dropCover();
}

void GameManager::dropCover() {
    if (LoadingScreen* screen = loadingScreen.get(); screen && covering_) {
        screen->Hide();
    }
    covering_ = false;
}

plat::Routine GameManager::uncoverOnceMade() {
    auto* render = engine().findSystem<plat::RenderSystem>();
    // Two frames running that made nothing: what one frame sets up (the bar's icons for the
    // location's finds) may first be drawn, and made, in the next.
    int quiet = 0;
    for (int i = 0; i < MAX_COVERED_FRAMES && quiet < 2; ++i) {
        const std::uint64_t made = render ? render->backend().counters().texturesMade : 0;
        co_await plat::NextFrame{};
        if (!render) {
            break;
        }
        quiet = render->backend().counters().texturesMade == made ? quiet + 1 : 0;
    }
    dropCover();
}

void GameManager::OnGameEnded(Location*) {
    uncover(); // a run left before its location was ready
    OpenMap(currentMapTypeActive_, false);
    if (auto* bar = uiGamePlay.as<IGameplayBar>()) {
        bar->resetUIItemsState();
    }
    showBar(uiGamePlay, false);
    SoundManager::shared().StopBgMusic();
}

void GameManager::OpenMap(MapType mapType, bool isFromPacksMenu) {
    // Applied in turn, as the game always did.
    if (mapType == MapType::MapDefault && DataManager::AreCodeItemsInProgressToBeFound()) {
        mapType = MapType::MapCodeItem;
    }
    if (mapType == MapType::MapCodeItem && DataManager::areAllCodeItemsForBunkerCollected()) {
        mapType = MapType::MapDefault;
    }
    currentMapTypeActive_ = mapType;
    if (auto* maps = mapMenu.as<IMapMenu>()) {
        maps->ShowMap(mapType, isFromPacksMenu);
    }
}

void GameManager::OpenXmasMap(plat::GameObject* liftOffScreen, bool isFromPacksMenu) {
    IXmasMap* map = mapXmas.as<IXmasMap>();
    if (!map) {
        return;
    }
    map->SetLiftOffScreen(liftOffScreen);
    map->enableInteraction(false);
    plat::Handle<MapXmas> mapRef = mapXmas;
    bool newLocationOpened = false;
    map->Show(noConnectionScreen.get(), isFromPacksMenu, newLocationOpened, [mapRef] {
        if (IXmasMap* m = mapRef.as<IXmasMap>()) {
            m->enableInteraction(true);
        }
    });
}

void GameManager::backButtonClicked() {
    if (Game* run = game_.get()) {
        run->FinishGame();
    }
}

} // namespace game
