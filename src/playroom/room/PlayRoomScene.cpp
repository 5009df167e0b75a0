/*
 * Builds the whole room from a layout file: camera, canvas, TV with its screens, the four games,
 * console, cartridges and back button. LocationBuilder makes objects by name with places from the
 * layout, while the code here sets the links between components by hand. Order matters: the TV
 * comes before the games, which hang under its TVScreen, and the console slot before the
 * cartridges that refer to it. The root is activated at the very end, once these links are in
 * place.
 */
#include "playroom/room/PlayRoomScene.h"

#include "core/assets/LoadingScreen.h"
#include "core/camera/CameraProvider.h"
#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/texts/LocalExtension.h"
#include "data/LocName.h"
#include "interaction/drag/DragSlot.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LayoutParts.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "platform/assets/AssetStore.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMesh.h"
#include "playroom/ducks/DucksGame.h"
#include "playroom/ducks/DucksScene.h"
#include "playroom/floppy/FloppyGame.h"
#include "playroom/floppy/FloppyScene.h"
#include "playroom/platformer/PlatformGame.h"
#include "playroom/platformer/PlatformScene.h"
#include "playroom/room/PlayroomCartridge.h"
#include "playroom/room/PlayRoomController.h"
#include "playroom/runner/RunnerGame_PlayRoom.h"
#include "playroom/runner/RunnerScene.h"
#include "playroom/tv/PlayRoomTV.h"
#include "services/AdsManager.h"
#include "ui/dialogs/AdStandInScreen.h"
#include "ui/menus/BackKey.h"
#include "ui/menus/CaptionButton.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game::PlayRoom {

namespace {

// Each name is also a prefix for layout keys: CartridgeDucks has a CartridgeDucksLabel picture and
// the texts CartridgeDucksGame and CartridgeDucksOpensAfter. A new entry needs all of these in the
// layout.
constexpr const char* kCartridges[] = {"CartridgePlatform", "CartridgeDucks", "CartridgeFloppy",
                                       "CartridgeRunner"};

// A picture button on the TV whose click runs one of the TV's operations.
ClickCatcher& tvButton(LocationBuilder& b, PlayRoomTV& tv, const std::string& name, const std::string& parent,
                       const char* operation) {
    pictured(b, name, parent);
    b.collider(name);
    auto& catcher = b.add<ClickCatcher>(name);
    // The operation is bound by its name as a string, so a misspelt one is not caught by the
    // compiler; it has to match a name the TV registers.
    catcher.OnClicked.bind(tv, operation);
    return catcher;
}

// Builds the TV's object tree and stores in the component's fields the parts it has to reach
// later. Parents are made before the children that name them.
PlayRoomTV& buildTv(LocationBuilder& b, const LocationLayout& layout) {
    plat::GameObject& tvGo = b.object("TV");
    auto& tv = tvGo.addComponent<PlayRoomTV>();
    tv._gameBackgroundMusicSource = &tvGo.addComponent<plat::AudioSource>();
    for (const char* bezel : {"BezelTop", "BezelBottom", "BezelLeft", "BezelRight"}) {
        pictured(b, bezel, "TV");
    }
    // Left empty here; build finds it by name later and hangs the four games under it.
    b.object("TVScreen", "TV");

    // Nearest the camera, so that a touch on the TV while it blinks or is off reaches nothing below.
    plat::GameObject& blocker = b.object("TVBlocker", "TV");
    // The layout gives x and y only. The camera stands at z -10, so -2 brings the blocker toward
    // it, in front of TV parts at z 0.
    blocker.transform().setLocalPosition({layout.object("TVBlocker").pos, -2.0f});
    auto& box = blocker.addComponent<plat::BoxCollider2D>();
    box.setSize(layout.object("TVBlocker").size);
    tv._blocker = &box;

    const float textSize = layout.tunable("textSize");
    // The wait, ready, game and game-over screens are siblings under the TV, so each can be shown
    // or hidden without touching the others.
    tv.waitCartridgeScreen = &b.object("WaitCartridgeScreen", "TV");
    pictured(b, "WaitPanel", "WaitCartridgeScreen");
    layoutText(b, "WaitText", "WaitCartridgeScreen", layout.tunable("waitTextSize"),
               LocalExtension::value({"PlayRoomTexts", "insert_cartridge"}));

    tv.readyToPlayScreen = &b.object("ReadyToPlayScreen", "TV");
    pictured(b, "ReadyPanel", "ReadyToPlayScreen");
    // Texts made without a string, here and below, depend on the game or its score; their fields
    // let the TV fill them in. Fixed captions get their localized string right away and need no
    // field.
    tv.gameNameTMP = &layoutText(b, "GameNameText", "ReadyToPlayScreen", layout.tunable("titleSize"));
    tv.bestScoreStartUI_TMP = &layoutText(b, "BestScoreStartText", "ReadyToPlayScreen", textSize);
    tv.playBtnClickCatcher = &tvButton(b, tv, "PlayButton", "ReadyToPlayScreen", "OnTvPlayClicked");

    tv.gameUIScreen = &b.object("GameUIScreen", "TV");
    tv._gameScreen = &b.object("GameScreen", "GameUIScreen");
    pictured(b, "GameScorePlate", "GameScreen");
    tv.scoreGameUI_TMP = &layoutText(b, "ScoreText", "GameScreen", textSize);
    tv.bestScoreGameUI_TMP = &layoutText(b, "BestScoreGameText", "GameScreen", textSize);

    tv._gameOverScreen = &b.object("GameOverScreen", "TV");
    pictured(b, "GameOverPanel", "GameOverScreen");
    layoutText(b, "GameOverTitle", "GameOverScreen", layout.tunable("titleSize"),
               LocalExtension::value({"PlayRoomTexts", "game_over"}));
    tv._gameOverScore = &layoutText(b, "GameOverScoreText", "GameOverScreen", textSize);
    tv._gameOverBestScore = &layoutText(b, "GameOverBestText", "GameOverScreen", textSize);
    tvButton(b, tv, "RestartButton", "GameOverScreen", "OnTvRestartClicked");
    tvButton(b, tv, "RankIcon", "GameOverScreen", "OnTvRankIconClicked");
    // tvButton returns the click catcher, so the icon's object is looked up by name for the field.
    tv._gameOverRankIcon = &b.find("RankIcon");

    auto& focus = b.object("TVFocus", "TV").addComponent<CamFocusData>();
    focus.camOrthoSize = layout.tunable("tvFocusSize");
    focus.focusAnimDuration = layout.tunable("tvFocusDuration");
    focus.ease = plat::Ease::InOutSine;
    tv.camFocusData = &focus;
    return tv;
}

// Makes one cartridge and reads from the layout which game it carries and which location opens it.
// Both are written as names, and an unknown name throws with the layout's source and the key, so a
// typo stops the build instead of leaving a cartridge that starts nothing.
PlayroomCartridge& buildCartridge(LocationBuilder& b, const LocationLayout& layout, const std::string& name,
                                  DragSlot& slot) {
    pictured(b, name);
    auto& cartridge = b.item<PlayroomCartridge>(name);
    // A child of the cartridge, so it moves along in a drag and is among the renderers that
    // LiftChildren raises.
    pictured(b, name + "Label", name);
    const std::string game = layout.tunableText(name + "Game");
    const auto type = MiniGameTypeFromName(game);
    if (!type) {
        throw std::runtime_error(
            fmt::format("layout {}: '{}Game' names no game: '{}'", layout.source(), name, game));
    }
    const std::string opensAfter = layout.tunableText(name + "OpensAfter");
    const auto loc = locNameFromString(opensAfter);
    if (!loc) {
        throw std::runtime_error(fmt::format("layout {}: '{}OpensAfter' names no location: '{}'",
                                             layout.source(), name, opensAfter));
    }
    cartridge.gameType = *type;
    cartridge._opensAfterLoc = *loc;
    // The four cartridges share this one slot, which is why a drop can find another cartridge
    // resting in it.
    cartridge.slots.emplace_back(&slot);
    cartridge.placingAreaRadius = layout.tunable("slotRadius");
    cartridge.initItselfAtStart = true;
    return cartridge;
}

void buildBackButton(plat::Engine& e, plat::GameObject& canvas, PlayRoomController& room) {
    plat::Button& back = CaptionButton::build(
        e, canvas, "BackButton", LocalExtension::value({"PlayRoomTexts", "playroom_back"}), {220.0f, 100.0f});
    auto& rt = plat::RectTransform::of(back.gameObject());
    // Both anchors sit in the canvas's top-left corner, so the button keeps its offset of 140 to
    // the right and 80 down at any canvas size.
    rt.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rt.setAnchoredPosition({140.0f, -80.0f});
    // A handle rather than a reference, because the button sits on the canvas and not under the
    // room's root, so its lifetime is not tied to the controller's.
    plat::Handle<PlayRoomController> handle(&room);
    back.onClick.add([handle] {
        if (PlayRoomController* r = handle.get()) {
            r->OnBackClicked();
        }
    });
    auto& backKey = e.createObject("BackKey").addComponent<BackKey>();
    // The key is given the same button, so it and a click share one path to OnBackClicked.
    backKey.backButtons.emplace_back(&back);
}

} // namespace

std::filesystem::path PlayRoomScene::layoutPath() {
    return layoutDir() / "playroom" / "room" / "playroom.json";
}

void PlayRoomScene::build(plat::Engine& e, const std::filesystem::path& layoutFile) {
    // Comes before buildTv, whose buttons refer to TV operations by name.
    PlayRoomTV::RegisterOperations();
    // Read before the first object is created, so an unreadable file throws while the scene is
    // still empty. A missing or wrong name found further down throws with part of the room already
    // built.
    const LocationLayout layout = LocationLayout::fromFile(layoutFile);

    auto& camGo = e.createObject("Main Camera");
    const glm::vec2 camPos = layout.tunableVec2("cameraPosition");
    camGo.transform().setPosition({camPos, -10.0f});
    auto& cam = camGo.addComponent<plat::Camera>();
    cam.setMain(true);
    cam.setOrthographicSize(layout.tunable("cameraSize"));
    camGo.addComponent<CameraProvider>().cam = &cam;
    camGo.addComponent<CamFocuser>().cam = &cam;

    auto& canvas = e.createObject("Canvas");
    canvas.addComponent<plat::Canvas>();

    LocationBuilder b(e, layout);
    // Carries the root out of the block below, whose end closes the batch before the root is
    // activated.
    plat::GameObject* rootGo = nullptr;
    {
        plat::Engine::Batch batch(e);
        plat::GameObject& root = b.root("PlayRoom");
        rootGo = &root;
        auto& room = root.addComponent<PlayRoomController>();
        PlayRoomTV& tv = buildTv(b, layout);
        room.playRoomTV = &tv;
        tv._adsManager = &root.addComponent<AdsManager>();

        // Must follow buildTv, which creates this object.
        plat::GameObject& screen = b.find("TVScreen");
        room.gameFlappy = &Scripts::FloppyGame::buildFloppyGame(e, &screen);
        room.gamePlatform = &Games::Platformer::buildPlatformGame(e, &screen);
        auto& ducks = Games::DuckGame::buildDucksGame(e, &screen);
        room.gameDucks = &ducks;
        // The runner's builder serves more than one form and returns a more general type. Should
        // the cast fail, the handle is empty and GameFor gives null for the runner's cartridge.
        room.radadRunGame =
            dynamic_cast<RunnerGame_PlayRoom*>(&buildRunnerGame(e, RunnerForm::PlayRoom, &screen));

        pictured(b, "Console");
        pictured(b, "ConsoleBadge", "Console");
        pictured(b, "ConsoleSlot", "Console");
        // The console has two positions: a cartridge is dropped on ConsoleSlot and then slides to
        // CartridgeConsolePos, and an ejected one slides back out to the slot.
        auto& slot = b.add<DragSlot>("ConsoleSlot");
        room.cartridgeConsolePosition = &b.object("CartridgeConsolePos", "Console");
        for (const char* name : kCartridges) {
            // The list has to be filled before the controller starts, since onStarted goes through
            // it once to subscribe and to set which cartridges are visible.
            room.cartridges.emplace_back(&buildCartridge(b, layout, name, slot));
        }

        buildBackButton(e, canvas, room);
        room._loadingScreen = &LoadingScreen::build(e, canvas);
    }
    AdStandInScreen::build(e);
    rootGo->setActive(true);
}

void PlayRoomScene::registerIn(plat::AssetStore& store, std::filesystem::path layoutFile) {
    // The lambda owns its copy of the path, as it outlives this call. The layout is read when the
    // scene is built, not when it is registered.
    store.registerScene(SCENE_NAME, [file = std::move(layoutFile)](plat::Engine& e) { build(e, file); });
}

} // namespace game::PlayRoom
