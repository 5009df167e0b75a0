#pragma once

#include "core/texts/LocationSpecificText.h"
#include "core/texts/LocationTextsData.h"
#include "data/MapType.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <memory>

namespace game {

class AdsManager;
class CollectHintFX;
class Game;
class GamePrequel;
class HintsController;
class ILocationReports;
class LoadingScreen;
class Location;
class MapMenu;
class MapXmas;
class NoConnectionScreen;
class UIGamePlay;

// The main scene's hub: cameras, gameplay bar, maps, the three runs and the shared texts. Starts a
// run with the right variant when a map hands it a loaded location, and reopens the map after it.
// The interface parts it holds are set by the start-up assembly; it drives them through the small
// interfaces of this room (IGameplayBar, IMapMenu, IXmasMap, ILocationHints, ILocationReports).
class GameManager : public plat::Component {
public:
    static GameManager* shared() { return shared_; }

    plat::Handle<plat::Camera> mainCamera;
    plat::Handle<plat::Camera> UICamera;
    plat::Handle<AdsManager> adsManager;
    plat::Handle<UIGamePlay> uiGamePlay;
    plat::Handle<HintsController> hintsController;
    plat::Handle<MapMenu> mapMenu;
    plat::Handle<MapXmas> mapXmas;
    plat::Handle<Game> gameMain;
    plat::Handle<Game> gameCodeItem;
    plat::Handle<GamePrequel> gamePrequel;
    plat::Handle<LoadingScreen> loadingScreen;
    plat::Handle<NoConnectionScreen> noConnectionScreen;
    plat::Handle<CollectHintFX> collectHintFX;
    plat::Handle<ILocationReports> locationReports;
    GameTexts gameTexts;
    LocationSpecificText locSpecTexts;
    plat::Handle<plat::GameObject> topPoint;
    plat::Handle<plat::GameObject> bottomPoint;
    plat::Material collectEffectMaterial;
    plat::Handle<plat::GameObject> collectEffect;
    plat::Material lineMaterial;

    Game* game() const { return game_.get(); }
    glm::vec3 camOriginPos() const { return camOriginPos_; }
    float camOriginOrthoSize() const { return camOriginOrthoSize_; }
    MapType currentMapTypeActive() const { return currentMapTypeActive_; }

    GameManager();
    ~GameManager() override;
    int executionOrder() const override { return -100; } // the hub registers before the runs

    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

    void StartGame(MapType mapType, Location* loadedLocation);
    void OnLocationReady(Location* location);
    void OnGameEnded(Location* location);
    void OpenMap(MapType mapType, bool isFromPacksMenu);
    void OpenXmasMap(plat::GameObject* liftOffScreen, bool isFromPacksMenu);
    void backButtonClicked();

private:
    // Hides the loading screen if it was kept over a location being set up.
    void uncover();
    void dropCover();
    plat::Routine uncoverOnceMade();
    static constexpr int MAX_COVERED_FRAMES = 6; // after the location is ready

    static inline GameManager* shared_ = nullptr;
    plat::Handle<Game> game_;
    bool covering_ = false;
    plat::RoutineHandle uncovering_;
    glm::vec3 camOriginPos_{0.0f};
    float camOriginOrthoSize_ = 5.0f;
    MapType currentMapTypeActive_ = MapType::MapDefault;
};

} // namespace game
