/*
 * Builds the start and main scenes in code and registers them, with the cut scene, maps, dialogs
 * and playroom, under the names used to load them. Each builder creates objects, adds components
 * and then links them by setting their fields, so most of the work here is wiring. In the main
 * scene GameManager is the hub: helpers create a part and store it there, and later helpers read
 * it back, which makes the order of the calls matter. Button callbacks hold handles or look their
 * target up when clicked, so a click after the target is gone does nothing.
 */
#include "app/SceneBuilders.h"

#include "app/GameInitialization.h"
#include "core/assets/AddressablePrefabsManager.h"
#include "core/assets/EasyProgressBar.h"
#include "core/assets/LoadingScreen.h"
#include "core/camera/CameraProvider.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameInfoManager.h"
#include "core/hub/GameManager.h"
#include "core/run/Findable.h"
#include "core/run/Game.h"
#include "core/run/GamePrequel.h"
#include "devtools/DebugPanelBuilder.h"
#include "interaction/codeitems/GameCodeItem.h"
#include "interaction/layout/LocationLayout.h"
#include "locations/LocationCatalogue.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AssetStore.h"
#include "platform/locale/Localization.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "playroom/room/PlayRoomScene.h"
#include "services/AdsManager.h"
#include "services/FacebookInitializer.h"
#include "services/FirebaseControl.h"
#include "services/GameplayStatsController.h"
#include "services/GooglePlayServicesController.h"
#include "services/InternetConnectivityManager.h"
#include "services/LocationMetricsTracker.h"
#include "services/LocationReports.h"
#include "services/RewardedTimeManager.h"
#include "services/SocialNetworkManager.h"
#include "services/XmasEventTimeManager.h"
#include "ui/cutscene/CutSceneBuilder.h"
#include "ui/dialogs/AdStandInScreen.h"
#include "ui/dialogs/DialogAssets.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/dialogs/FacebookTest.h"
#include "ui/dialogs/NoConnectionScreen.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/hints/CollectHintFX.h"
#include "ui/hints/CollectHintFXBuilder.h"
#include "ui/hints/HintPanelsBuilder.h"
#include "ui/hints/HintsController.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/hud/UIGamePlayBuilder.h"
#include "ui/locale/LocalizedText.h"
#include "ui/map/MapAssets.h"
#include "ui/map/MapMenu.h"
#include "ui/map/MapXmas.h"
#include "ui/market/Market.h"
#include "ui/menus/BackKey.h"
#include "ui/menus/CaptionButton.h"
#include "ui/menus/PackageMenu.h"
#include "ui/menus/PackageMenuBuilder.h"
#include "ui/menus/PlainLabel.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrative_Scrollable.h"
#include "ui/narrative/CharacterNarrativeController.h"
#include "ui/tutorial/TutorialBuilder.h"

namespace game {

namespace {

// Both scenes get their main camera here. It stands at z -10, and buildScreenMarkers() relies on
// that distance to place its points.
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

// With the anchors on opposite corners of the parent and no extra size, the rectangle covers the
// whole parent and follows it when it is resized.
void stretch(plat::RectTransform& rt) {
    rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.setSizeDelta({0.0f, 0.0f});
    rt.setAnchoredPosition({0.0f, 0.0f});
}

// Words of a string table, or the English stand-in when the table lacks them or is not read yet.
std::string tableText(plat::Engine& e, const char* table, const char* entry, const char* english) {
    // The table is asked only when the text system exists and has finished reading. Otherwise, and
    // also when the entry is missing, the English words are returned, so a caller never has to
    // handle an empty result.
    if (auto* locale = e.findSystem<plat::Localization>(); locale && locale->isInitialized()) {
        if (auto found = locale->getString(table, entry)) {
            return *found;
        }
    }
    return english;
}

// The text takes the selected language's words once the texts are read, and on every change.
void followTable(plat::Text& text, const char* table, const char* entry, const char* english) {
    // The component sits on the text's own object and carries the table, the entry and the English
    // words, so it needs nothing from the builder afterwards.
    auto& l = text.gameObject().addComponent<LocalizedText>();
    l.table = table;
    l.entry = entry;
    l.english = english;
}

plat::Text& screenText(plat::Engine& e, plat::GameObject& parent, const char* name, const std::string& words,
                       glm::vec2 size, glm::vec2 pos, float maxSize) {
    return PlainLabel::build(e, parent, name, words, size, pos, maxSize);
}

// The game's name over the start screen: a star and the title.
void buildTitle(plat::Engine& e, plat::GameObject& screen) {
    auto& star = e.createObject("TitlePicture", &screen);
    auto& image = star.addComponent<plat::Image>();
    image.setPicture("\u2B50"); // the sheriff's star
    // The star is decoration, so it must not catch clicks meant for something else.
    image.setRaycastTarget(false);
    plat::RectTransform::of(star).setSize({220.0f, 220.0f});
    plat::RectTransform::of(star).setAnchoredPosition({0.0f, 230.0f});
    // The start screen comes up before the texts are read: the English words until they are.
    followTable(screenText(e, screen, "Title", tableText(e, "GameTexts", "gameTitle", "Sheriff"),
                           {1200.0f, 160.0f}, {0.0f, 30.0f}, 120.0f),
                "GameTexts", "gameTitle", "Sheriff");
    followTable(screenText(e, screen, "Subtitle",
                           tableText(e, "GameTexts", "gameSubtitle", "A hidden-object adventure"),
                           {1200.0f, 80.0f}, {-0.0f, -90.0f}, 48.0f),
                "GameTexts", "gameSubtitle", "A hidden-object adventure");
}

} // namespace

// The title is a child of the loading screen's object, so it shows and hides together with it. The
// link set at the end is what GameInitialization::screen() needs; without it the start-up sequence
// throws.
void buildStartScene(plat::Engine& e) {
    buildCamera(e, "Main Camera", true);
    auto& canvas = buildCanvas(e);
    LoadingScreen& screen = LoadingScreen::build(e, canvas);
    buildTitle(e, screen.gameObject());
    auto& init = e.createObject("GameInitialization").addComponent<GameInitialization>();
    init.loadingScreen = &screen;
}

namespace {

// The position is an offset from the anchor corner: anchor (0, 1) with (140, -80) means 140 in
// from the left edge and 80 down from the top.
plat::Button& screenButton(plat::Engine& e, plat::GameObject& parent, const char* name, const char* caption,
                           glm::vec2 anchor, glm::vec2 pos) {
    return CaptionButton::buildAt(e, parent, name, caption, {220.0f, 100.0f}, anchor, pos);
}

// The map screen with its scroll view, the New Year map, the no-connection message, the dialog
// hub, the part records and the part chooser.
void buildMapScreens(plat::Engine& e, plat::GameObject& canvas, GameManager& hub, CharacterNarrative& sheriff,
                     BackKey& backKey) {
    e.createObject("GameInfoManager").addComponent<GameInfoManager>().useDefaultParts();
    e.createObject("DialogsManager").addComponent<DialogsManager>();

    auto& mapGo = e.createObject("MapMenu", &canvas);
    stretch(plat::RectTransform::of(mapGo));
    auto& menu = mapGo.addComponent<MapMenu>();
    // Must be set before this function returns, because buildMainScene() passes *hub.mapMenu to
    // the next helper.
    hub.mapMenu = &menu;
    auto& scrollGo = e.createObject("MapScroll", &mapGo);
    stretch(plat::RectTransform::of(scrollGo));
    auto& scroll = scrollGo.addComponent<plat::ScrollView>();
    // The map moves sideways only, and Clamped stops it at the ends of its content.
    scroll.setVertical(false);
    scroll.setMovement(plat::ScrollView::Movement::Clamped);
    auto& defaultContent = e.createObject("DefaultContent", &scrollGo);
    stretch(plat::RectTransform::of(defaultContent));
    scroll.setContent(&plat::RectTransform::of(defaultContent));
    menu.scrollRect = &scroll;
    menu.mapsParent = &plat::RectTransform::of(scrollGo);
    menu.defaultScrollContent = &plat::RectTransform::of(defaultContent);
    // The callbacks below copy this handle, since they outlive this function. Each tests it first,
    // because the menu may be gone when the click arrives.
    plat::Handle<MapMenu> menuRef(&menu);
    auto& back = screenButton(e, mapGo, "BackButton", "Back", {0.0f, 1.0f}, {140.0f, -80.0f});
    back.onClick.add([menuRef] {
        if (menuRef) {
            menuRef->BackClicked();
        }
    });
    // The map's back button comes after the gameplay bar's in this list, and the New Year map's
    // follows if that map is built.
    backKey.backButtons.emplace_back(&back);
    screenButton(e, mapGo, "RateButton", "Rate", {1.0f, 1.0f}, {-140.0f, -80.0f}).onClick.add([menuRef] {
        if (menuRef) {
            menuRef->RateBtnClicked();
        }
    });
    // At 380 from the right edge against 140 for the button beside it, the two are 240 apart; with
    // a width of 220 that leaves a gap of 20.
    auto& xmasButton = screenButton(e, mapGo, "XmasButton", "New Year", {1.0f, 1.0f}, {-380.0f, -80.0f});
    xmasButton.onClick.add([menuRef] {
        if (menuRef) {
            menuRef->OnXmasClicked();
        }
    });
    menu.xmasButton = &xmasButton.gameObject();
    // Switched off only once its parts and buttons are in place. The map starts hidden, as do the
    // New Year map and the no-connection message.
    mapGo.setActive(false);

    // When the asset gives no object, the rest of the screens are still built; hub.mapXmas then
    // stays unset and the back key gets no entry for this map.
    if (plat::GameObject* xmasGo = buildMapAsset(e, MapType::MapXmas)) {
        xmasGo->transform().setParent(&canvas.transform(), false);
        // From the canvas's left edge, as the story maps stand in their scroll view: every icon shows.
        plat::RectTransform::of(*xmasGo).setAnchoredPosition({0.0f, 0.0f});
        auto* xmas = xmasGo->getComponent<MapXmas>();
        xmas->mapMenu = &menu;
        plat::Handle<MapXmas> xmasRef(xmas);
        auto& xmasBack = screenButton(e, *xmasGo, "XmasBackButton", "Back", {0.0f, 1.0f}, {140.0f, -80.0f});
        xmasBack.onClick.add([xmasRef] {
            if (xmasRef) {
                xmasRef->BackClicked();
            }
        });
        backKey.backButtons.emplace_back(&xmasBack);
        xmas->SetCharacterNarrativeSheriff(&sheriff);
        hub.mapXmas = xmas;
        xmasGo->setActive(false);
    }

    auto& noConnGo = e.createObject("NoConnectionScreen", &canvas);
    stretch(plat::RectTransform::of(noConnGo));
    auto& panel = e.createObject("TextPanel", &noConnGo);
    auto& panelImage = panel.addComponent<plat::Image>();
    panelImage.setColor({0.0f, 0.0f, 0.0f, 0.6f});
    // Neither the panel nor its text takes clicks, so the message does not block what lies under
    // it.
    panelImage.setRaycastTarget(false);
    plat::RectTransform::of(panel).setSize({900.0f, 120.0f});
    auto& textGo = e.createObject("Text", &panel);
    auto& text = textGo.addComponent<plat::Text>();
    text.setText("No internet connection");
    text.setRaycastTarget(false);
    plat::RectTransform::of(textGo).setSize({900.0f, 120.0f});
    auto& noConnection = noConnGo.addComponent<NoConnectionScreen>();
    noConnection.text = &text;
    noConnection.textPanel = &plat::RectTransform::of(panel);
    noConnGo.setActive(false);
    // The map menu and the hub share this one message screen.
    menu.noConnectionScreen = &noConnection;
    hub.noConnectionScreen = &noConnection;

    // Kept in the menu because two later steps read it: the services helper hangs the debug panel
    // and the dialog openers on it, and buildMainScene() gives it the loading screen.
    menu.packsMenu = &PackageMenuBuilder::build(e, canvas);
}

// The social page, the join reward and the game services, kept across scenes; the map screen's
// settings and join buttons; the hidden debug panel.
void buildServicesAndSettings(plat::Engine& e, plat::GameObject& hubGo, MapMenu& menu) {
    // Read before the new manager is created below, as afterwards an instance could exist in
    // either case. On the first main scene there is none, so the initializer is added; on a reload
    // the kept manager answers and it is not.
    const bool firstRun = !SocialNetworkManager::Instance();
    auto& social = e.createObject("SocialNetworkManager");
    social.addComponent<SocialNetworkManager>(); // a reloaded scene's copy removes its object
    if (firstRun) {
        social.addComponent<FacebookInitializer>(); // once a run, with the kept manager
    }
    e.createObject("GooglePlayServicesController").addComponent<GooglePlayServicesController>();
    e.createObject("GameplayStatsController").addComponent<GameplayStatsController>();
    auto& join = hubGo.addComponent<FacebookTest>();

    plat::GameObject& mapGo = menu.gameObject();
    // Their captions follow the language.
    auto button = [&](const char* name, const char* entry, const char* english, float x) -> plat::Button& {
        plat::Button& b = screenButton(e, mapGo, name, tableText(e, "Dialogs", entry, english).c_str(),
                                       {1.0f, 0.0f}, {x, 80.0f});
        // The button is built with words that fit the language at this moment; this link keeps
        // them right when the language changes. A button without a caption is left as it is.
        if (plat::Text* caption = CaptionButton::captionOf(b)) {
            DialogParts::localized(*caption, entry, english);
        }
        return b;
    };
    button("SettingsButton", "title_settings", "Settings", -140.0f).onClick.add([] {
        // The dialog manager is looked up at click time instead of being captured, so the button
        // holds no reference that could go stale.
        if (DialogsManager* dialogs = DialogsManager::shared()) {
            dialogs->ShowSettingDialog();
        }
    });
    plat::Handle<FacebookTest> joinRef(&join);
    button("JoinButton", "button_join_hint", "Join: +1 hint", -400.0f).onClick.add([joinRef] {
        if (joinRef) {
            joinRef->OnJoinAndGetHintButtonClicked();
        }
    });
    if (PackageMenu* packs = menu.packsMenu.get()) {
        DebugPanelBuilder::build(e, packs->gameObject(), PackageMenuBuilder::consoleStar(*packs), menu);
        // The dialog hands itself to its close callback. The inner lambda drops that argument, so
        // the package menu deals only with a plain closed() and needs to know nothing of the
        // dialog's type.
        packs->marketOpener = [](std::function<void()> closed) {
            if (DialogsManager* dialogs = DialogsManager::shared()) {
                dialogs->ShowMarketDialog([closed](Market*) { closed(); });
            }
        };
        packs->settingsOpener = [](std::function<void()> closed) {
            if (DialogsManager* dialogs = DialogsManager::shared()) {
                dialogs->ShowSettingDialog([closed](SettingsDialog*) { closed(); });
            }
        };
    }
}

// The top of the screen and the top of the gameplay bar in world units, as children of the main
// camera: the location resizers fit the background between them.
void buildScreenMarkers(plat::Engine& e, plat::Camera& camera, GameManager& hub) {
    const float half = camera.orthographicSize();
    // The bar's height is set in canvas units. Dividing by the canvas's reference height turns it
    // into a share of the screen, which can then be applied to world units.
    const float barShare = UIGamePlayBuilder::kPanelHeight / plat::Canvas::kDefaultReferenceHeight;
    auto& top = e.createObject("TopPoint", &camera.gameObject());
    // Local z 10 cancels the camera's z -10, so both points lie on the world plane z 0.
    top.transform().setLocalPosition({0.0f, half, 10.0f});
    auto& bottom = e.createObject("BottomPoint", &camera.gameObject());
    // Starts at the lower edge and goes up by the bar's share of the full height. With a half
    // height of 5 and a share of 0.2 this is -5 + 10 * 0.2 = -3.
    bottom.transform().setLocalPosition({0.0f, -half + 2.0f * half * barShare, 10.0f});
    hub.topPoint = &top;
    hub.bottomPoint = &bottom;
}

// The found effect (a short burst of sparks, cloned at each find), its glow material, the line
// material of debug outlines and the hint-collect effect's template; templates wait inactive.
void buildSharedEffects(plat::Engine& e, plat::GameObject& hubGo, GameManager& hub) {
    hub.collectEffectMaterial = plat::Material("CollectEffect");
    // The glow starts at zero, so the material shows none until something raises it.
    hub.collectEffectMaterial.setFloat(Findable::GLOW_PROPERTY, 0.0f);
    hub.lineMaterial = plat::Material("Line");

    auto& fx = e.createObject("CollectEffect", &hubGo);
    auto& sparks = fx.addComponent<plat::ParticleSystem>();
    sparks.setLoop(false);
    sparks.setDuration(1.0f);
    // No steady stream, only the burst of 24. Each spark lives 0.8 seconds, so a burst at the
    // start is over within the effect's one second, and without looping it does not repeat.
    sparks.setEmissionRate(0.0f);
    sparks.setBurstCount(24);
    sparks.setStartLifetime(0.8f);
    sparks.setStartSpeed(2.5f);
    sparks.setStartSize(0.12f);
    sparks.setStartColor({1.0f, 0.9f, 0.4f, 1.0f});
    fx.setActive(false);
    hub.collectEffect = &fx;

    hub.collectHintFX = &CollectHintFXBuilder::build(e);
}

} // namespace

// The order follows the links. The hub comes before the helpers that fill it, the gameplay bar
// before the hint panels and the back key, the map screens before the services that add buttons to
// them, and the loading screen after everything on the same canvas. Move a call only after
// checking which hub fields it reads.
void buildMainScene(plat::Engine& e) {
    plat::Camera& camera = buildCamera(e, "Main Camera", true);
    auto& provider = camera.gameObject().addComponent<CameraProvider>();
    provider.cam = &camera;
    camera.gameObject().addComponent<CamFocuser>().cam = &camera;

    // Kept across scenes; the copy a reloaded main scene makes removes itself.
    e.createObject("FirebaseControl").addComponent<FirebaseControl>();
    e.createObject("InternetConnectivityManager").addComponent<InternetConnectivityManager>();

    auto& hubGo = e.createObject("GameManager");
    auto& hub = hubGo.addComponent<GameManager>();
    hub.mainCamera = &camera;
    auto& prefabs = hubGo.addComponent<AddressablePrefabsManager>();
    buildScreenMarkers(e, camera, hub);
    buildSharedEffects(e, hubGo, hub);

    auto& runs = e.createObject("Runs");
    auto& metrics = runs.addComponent<LocationMetricsTracker>();
    auto& reports = runs.addComponent<LocationReports>();
    // The reports take their figures from this tracker, and both sit on the same object as the
    // three run components.
    reports.metrics = &metrics;
    hub.locationReports = &reports;
    auto& gameMain = runs.addComponent<Game>();
    auto& gameCodeItem = runs.addComponent<GameCodeItem>();
    auto& gamePrequel = runs.addComponent<GamePrequel>();
    hub.gameMain = &gameMain;
    hub.gameCodeItem = &gameCodeItem;
    hub.gamePrequel = &gamePrequel;

    auto& canvas = buildCanvas(e);
    auto& speechGo = e.createObject("CharacterNarrative", &canvas);
    speechGo.addComponent<CharacterNarrativeController>();
    auto& sheriffWindow = speechGo.addComponent<CharacterNarrative>();
    // The voiced window: lines reach it only while the voice-over switch reports on.
    e.createObject("CharacterNarrative_Scrollable", &canvas).addComponent<CharacterNarrative_Scrollable>();
    // The casts give the list a single element type, since the code-item and prequel runs are
    // kinds of Game. All three runs speak through the same sheriff window.
    for (Game* run : {&gameMain, static_cast<Game*>(&gameCodeItem), static_cast<Game*>(&gamePrequel)}) {
        run->characterNarrativeSheriff = &sheriffWindow;
    }

    // The interface camera draws nothing of the world; the bar measures the screen with it.
    auto& uiCamGo = e.createObject("UICamera");
    auto& uiCam = uiCamGo.addComponent<plat::Camera>();
    uiCam.setCullingMask(0);
    uiCam.setDepth(1);
    hub.UICamera = &uiCam;
    UIGamePlay& bar = UIGamePlayBuilder::build(e, 32, &uiCam);
    hub.uiGamePlay = &bar;
    // Leaving a location by the bar's back button is the metrics' "leave".
    bar.backButton->clicked.bind(metrics, "OnBackClicked");
    bar.gameObject().setActive(false); // shown by the hub when a run starts
    hub.hintsController = &HintPanelsBuilder::build(e, bar);
    // Needs the hints controller stored on the line above, so the two calls cannot be swapped.
    TutorialBuilder::build(e, hub.hintsController.get());
    hub.adsManager = &e.createObject("AdsManager").addComponent<AdsManager>();
    reports.adsManager = hub.adsManager;
    e.createObject("RewardedTimeManager").addComponent<RewardedTimeManager>();
    e.createObject("XmasEventTimeManager").addComponent<XmasEventTimeManager>();

    // Esc: the bar's back button in a location, a map's on the map screens.
    auto& backKey = hubGo.addComponent<BackKey>();
    // Added before buildMapScreens() runs, so the bar's button is the first entry and the map
    // buttons come after it.
    backKey.backButtons.emplace_back(bar.backButton);
    buildMapScreens(e, canvas, hub, sheriffWindow, backKey);
    // Dereferences the map menu that buildMapScreens() has just stored in the hub.
    buildServicesAndSettings(e, hubGo, *hub.mapMenu);

    // Last, so it draws over everything else.
    LoadingScreen& screen = LoadingScreen::build(e, canvas);
    // One loading screen serves the hub, the prefab manager and the package menu. They are linked
    // only now because it is created last.
    hub.loadingScreen = &screen;
    prefabs.loadingScreen = &screen;
    AdStandInScreen::build(e);
    if (PackageMenu* packs = hub.mapMenu->packsMenu.get()) {
        packs->_loadingScreen = &screen;
    }
}

namespace {

// The code item a code-item location's own layout draws, for its mark on the code-item map.
std::string codeItemPictureOf(LocName loc) {
    // Gives an empty string when the location is not in the catalogue or its layout has no
    // "CodeItem" object. The layout file is read again on each call, and only for entries whose
    // name matches.
    for (const LocationEntry& entry : locationCatalogue()) {
        if (entry.name != loc) {
            continue;
        }
        const LocationLayout layout = LocationLayout::fromFile(entry.layout);
        if (layout.hasObject("CodeItem")) {
            return layout.object("CodeItem").picture;
        }
    }
    return {};
}

} // namespace

// The start and main scenes go to the scene manager, while the cut scene goes to the asset store,
// since the start-up loads it through SceneLoaderFromAddressables. Only the builder functions are
// handed over here; no scene is built yet.
void registerGameScenes(plat::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.registerScene(GameInitialization::kStartScene, buildStartScene);
    scenes.registerScene(GameInitialization::kMainScene, buildMainScene);
    // Without an asset store the start and main scenes are still registered, but the cut scene,
    // maps, dialogs and playroom are not.
    if (auto* store = engine.findSystem<plat::AssetStore>()) {
        store->registerScene(GameInitialization::kCutScene, buildCutScene);
        registerMapAssets(*store, codeItemPictureOf);
        registerDialogAssets(*store);
        PlayRoom::PlayRoomScene::registerIn(*store);
    }
}

} // namespace game
