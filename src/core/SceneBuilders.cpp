/*
 * Builds scenes in code: the builders create objects, add components and wire the references
 * between them, so what the hub, the runs and the interface share is decided here.
 * registerGameScenes hands the builders over by name, to be run when a scene is loaded. Creation
 * order matters under the canvas, where later children draw over earlier ones; the main scene
 * therefore makes its loading screen last and fills in the references to it at the end.
 */
#include "core/SceneBuilders.h"

#include "core/AddressablePrefabsManager.h"
#include "core/Game.h"
#include "core/GameCodeItem.h"
#include "core/GameInitialization.h"
#include "core/GameManager.h"
#include "core/GamePrequel.h"
#include "core/LoadingScreen.h"
#include "interaction/CameraProvider.h"
#include "platform/assets/AssetStore.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsManager.h"
#include "services/LocationMetricsTracker.h"
#include "ui/cutscene/CutSceneController.h"
#include "ui/hints/HintsController.h"
#include "ui/hud/EasyProgressBar.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/hud/UIGamePlayBuilder.h"
#include "ui/map/MapMenu.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrativeController.h"

namespace game {

namespace {

constexpr plat::Color kScreenColor{0.08f, 0.09f, 0.12f, 1.0f};
constexpr plat::Color kBarBackColor{0.0f, 0.0f, 0.0f, 1.0f};
constexpr plat::Color kBarColor{0.95f, 0.78f, 0.25f, 1.0f};
constexpr glm::vec2 kBarSize{900.0f, 48.0f};
constexpr float kBarY = -380.0f;

plat::Camera& buildCamera(plat::Engine& e, const char* name, bool main) {
    auto& go = e.createObject(name);
    go.transform().setPosition({0.0f, 0.0f, -10.0f});
    auto& cam = go.addComponent<plat::Camera>();
    cam.setMain(main);
    cam.setClearsBackground(true);
    return cam;
}

plat::GameObject& buildCanvas(plat::Engine& e) {
    auto& go = e.createObject("Canvas");
    go.addComponent<plat::Canvas>();
    return go;
}

// Anchors at the parent's opposite corners with no extra size make the rectangle match its parent,
// whatever size that is.
void stretch(plat::RectTransform& rt) {
    rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.setSizeDelta({0.0f, 0.0f});
    rt.setAnchoredPosition({0.0f, 0.0f});
}

// A full-screen cover with a bar near the bottom; hidden until shown.
LoadingScreen& buildLoadingScreen(plat::Engine& e, plat::GameObject& canvas) {
    auto& screenGo = e.createObject("LoadingScreen", &canvas);
    auto& cover = screenGo.addComponent<plat::Image>();
    cover.setColor(kScreenColor);
    stretch(plat::RectTransform::of(screenGo));

    auto& backGo = e.createObject("ProgressBarBack", &screenGo);
    backGo.addComponent<plat::Image>().setColor(kBarBackColor);
    auto& backRt = plat::RectTransform::of(backGo);
    backRt.setSizeDelta(kBarSize);
    backRt.setAnchoredPosition({0.0f, kBarY});

    // The bar is a child stretched over its background, so kBarSize sets the size of both.
    auto& barGo = e.createObject("ProgressBar", &backGo);
    auto& barImage = barGo.addComponent<plat::Image>();
    barImage.setColor(kBarColor);
    barImage.setFillMethod(plat::Image::FillMethod::Horizontal);
    stretch(plat::RectTransform::of(barGo));
    auto& bar = barGo.addComponent<EasyProgressBar>();
    // Starts empty; a horizontal fill of 0.5 would show 450 of the 900 units.
    bar.setFillAmount(0.0f);

    auto& screen = screenGo.addComponent<LoadingScreen>();
    screen.easyProgressBar = &bar;
    // Switching off the root object hides the bar and its background along with the cover.
    screenGo.setActive(false);
    return screen;
}

} // namespace

void buildStartScene(plat::Engine& e) {
    buildCamera(e, "Main Camera", true);
    auto& canvas = buildCanvas(e);
    LoadingScreen& screen = buildLoadingScreen(e, canvas);
    auto& init = e.createObject("GameInitialization").addComponent<GameInitialization>();
    // This screen belongs to the start scene; the main scene builds one of its own.
    init.loadingScreen = &screen;
}

void buildMainScene(plat::Engine& e) {
    plat::Camera& camera = buildCamera(e, "Main Camera", true);
    auto& provider = camera.gameObject().addComponent<CameraProvider>();
    provider.cam = &camera;

    auto& hubGo = e.createObject("GameManager");
    auto& hub = hubGo.addComponent<GameManager>();
    hub.mainCamera = &camera;
    // Sits on the hub's object and gets its loading screen at the end of this function.
    auto& prefabs = hubGo.addComponent<AddressablePrefabsManager>();

    auto& runs = e.createObject("Runs");
    auto& metrics = runs.addComponent<LocationMetricsTracker>();
    auto& gameMain = runs.addComponent<Game>();
    auto& gameCodeItem = runs.addComponent<GameCodeItem>();
    auto& gamePrequel = runs.addComponent<GamePrequel>();
    // StartGame chooses among these three by map type.
    hub.gameMain = &gameMain;
    hub.gameCodeItem = &gameCodeItem;
    hub.gamePrequel = &gamePrequel;

    auto& canvas = buildCanvas(e);
    auto& speechGo = e.createObject("CharacterNarrative", &canvas);
    speechGo.addComponent<CharacterNarrativeController>();
    auto& sheriffWindow = speechGo.addComponent<CharacterNarrative>();
    // The casts give the list a single element type, Game*, without which the loop could not
    // deduce it. All three runs share one speech window and one metrics tracker.
    for (Game* run : {&gameMain, static_cast<Game*>(&gameCodeItem), static_cast<Game*>(&gamePrequel)}) {
        run->characterNarrativeSheriff = &sheriffWindow;
        run->locMetricsTracker = &metrics;
    }

    // The interface camera draws nothing of the world; the bar measures the screen with it.
    auto& uiCamGo = e.createObject("UICamera");
    auto& uiCam = uiCamGo.addComponent<plat::Camera>();
    uiCam.setCullingMask(0);
    uiCam.setDepth(1);
    hub.UICamera = &uiCam;
    UIGamePlay& bar = UIGamePlayBuilder::build(e, 32, &uiCam, &canvas);
    hub.uiGamePlay = &bar;
    bar.gameObject().setActive(false); // shown by the hub when a run starts
    hub.hintsController = &e.createObject("HintsController").addComponent<HintsController>();
    // The bar and the hub hold the same controller, so the location that the hub sets on it in
    // OnLocationReady also applies to the bar's hints.
    bar.hintsController = hub.hintsController;
    hub.adsManager = &e.createObject("AdsManager").addComponent<AdsManager>();

    auto& mapGo = e.createObject("MapMenu", &canvas);
    hub.mapMenu = &mapGo.addComponent<MapMenu>();

    // Last, so it draws over everything else.
    LoadingScreen& screen = buildLoadingScreen(e, canvas);
    // The hub and the prefab manager share this screen, which did not exist yet when they were
    // created.
    hub.loadingScreen = &screen;
    prefabs.loadingScreen = &screen;
}

// Brings its own main camera, as the other two scenes do, and leaves the rest to the controller.
void buildCutScene(plat::Engine& e) {
    buildCamera(e, "Main Camera", true);
    e.createObject("CutSceneController").addComponent<CutSceneController>();
}

void registerGameScenes(plat::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.registerScene(GameInitialization::kStartScene, buildStartScene);
    scenes.registerScene(GameInitialization::kMainScene, buildMainScene);
    // The cut scene is registered with the asset store and not the scene manager, so without a
    // store it is not registered here.
    if (auto* store = engine.findSystem<plat::AssetStore>()) {
        store->registerScene(GameInitialization::kCutScene, buildCutScene);
    }
}

} // namespace game
