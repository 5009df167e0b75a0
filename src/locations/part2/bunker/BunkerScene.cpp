#include "locations/part2/bunker/BunkerScene.h"

#include "core/camera/CamFocusData.h"
#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/drag/ItemDraggedFromAnim.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/SceneParts.h"
#include "locations/part2/bunker/ArtifactControl.h"
#include "locations/part2/bunker/BatControl.h"
#include "locations/part2/bunker/BlackCanvasForBunker.h"
#include "locations/part2/bunker/BunkerKey.h"
#include "locations/part2/bunker/BunkerLamp.h"
#include "locations/part2/bunker/BunkerSafeDigit.h"
#include "locations/part2/bunker/FishControl.h"
#include "locations/part2/bunker/GameKeysBunker.h"
#include "locations/part2/bunker/ItemLastBunker.h"
#include "locations/part2/bunker/LocBunker.h"
#include "locations/part2/bunker/MoleControl.h"
#include "locations/part2/bunker/SafeBunker.h"
#include "locations/part2/bunker/SherifAnimationController.h"
#include "locations/part2/bunker/SignControl.h"
#include "locations/part2/bunker/SnakeControl_Bunker.h"
#include "locations/part2/bunker/TangramControl.h"
#include "locations/part2/bunker/TangramGame.h"
#include "locations/part2/bunker/TanShape.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/ui/TextMesh.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

namespace {

constexpr int kKeys = 5;
constexpr int kTangramSlots = 3;
constexpr int kSafeDigits = 4;
constexpr int kTangramPages = 3;

void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<BatControl>("canPlaced", &BatControl::canPlaced);
        ops.add<BatControl>("batCollected", &BatControl::batCollected);
        ops.add<BatControl>("OnCanOpened", &BatControl::OnCanOpened);
        ops.add<FishControl>("shovelPlaced", &FishControl::shovelPlaced);
        ops.add<FishControl>("wrenchPlaced", &FishControl::wrenchPlaced);
        ops.add<MoleControl>("lightGetOff", &MoleControl::lightGetOff);
        ops.add<MoleControl>("moleCollected", &MoleControl::moleCollected);
        ops.add<SignControl>("leverClicked", &SignControl::leverClicked);
        ops.add<SignControl>("signCollected", &SignControl::signCollected);
        ops.add<SnakeControl_Bunker>("Scale", &SnakeControl_Bunker::Scale);
        ops.add<BlackCanvasForBunker>("hideCanvas", &BlackCanvasForBunker::hideCanvas);
        ops.add<BunkerKey>("clicked", &BunkerKey::clicked);
        ops.add<TangramControl>("mapSwiped", &TangramControl::mapSwiped);
        ops.add<TangramControl>("openGame", &TangramControl::openGame);
        ops.add<TangramControl>("imageCollected", &TangramControl::imageCollected);
        ops.add<TangramControl>("closeGame", &TangramControl::closeGame);
        ops.add<ArtifactControl>("projWheelPlaced", &ArtifactControl::projWheelPlaced);
        ops.add<ArtifactControl>("projClicked", &ArtifactControl::projClicked);
        ops.add<ArtifactControl>("stairsSwiped", &ArtifactControl::stairsSwiped);
        ops.add<ArtifactControl>("hummerPlaced", &ArtifactControl::hummerPlaced);
        ops.add<ArtifactControl>("safeClickedToPopOut", &ArtifactControl::safeClickedToPopOut);
        ops.add<ArtifactControl>("safeAnimClicked", &ArtifactControl::safeAnimClicked);
        ops.add<ArtifactControl>("safeClosed", &ArtifactControl::safeClosed);
        ops.add<ArtifactControl>("artifactCollected", &ArtifactControl::artifactCollected);
        return true;
    }();
    (void)done;
}

// A pictured object, under parent (the root when empty).
plat::SpriteRenderer& picture(LocationBuilder& b, const std::string& name, const std::string& parent = {}) {
    b.object(name, parent);
    return b.sprite(name);
}

// A pictured click item; found at index when index is not negative.
ItemDefClick& clickItem(LocationBuilder& b, Location& loc, const std::string& name, int index,
                        const std::string& parent = {}) {
    picture(b, name, parent);
    auto& item = b.item<ItemDefClick>(name);
    if (index >= 0) {
        b.findable(loc, name, index);
    }
    return item;
}

// A pictured drag item that is placed on target.
template <class T = ItemDefDrag_2>
T& dragToSlot(LocationBuilder& b, const std::string& name, const std::string& target,
              const std::string& parent = {}) {
    picture(b, name, parent);
    auto& item = b.item<T>(name);
    b.object(target, parent);
    item.destPosTransform = &b.find(target);
    item.placingAreaRadius = b.layout().object(target).radius;
    return item;
}

ClickCatcher& clickCatcher(LocationBuilder& b, const std::string& name, const std::string& parent = {},
                           bool pictured = true) {
    b.object(name, parent);
    if (pictured) {
        b.sprite(name);
    }
    b.collider(name);
    return b.add<ClickCatcher>(name);
}

CamFocusData& focusPoint(LocationBuilder& b, const std::string& name, const std::string& parent) {
    b.object(name, parent);
    auto& d = b.add<CamFocusData>(name);
    const glm::vec2 sizeAndTime = b.layout().tunableVec2(name);
    d.camOrthoSize = sizeAndTime.x;
    d.focusAnimDuration = sizeAndTime.y;
    return d;
}

plat::AudioClipRef clip(const LocationBuilder& b, const std::string& name) {
    return b.sound(name).clip;
}

void buildGoal(LocationBuilder& b, LocBunker& loc, ItemLastBunker& goal) {
    goal.anim = &b.skeleton("Device", {ItemLastBunker::CLOSED, ItemLastBunker::CASSETTE_UP,
                                       ItemLastBunker::CASSETTE_IDLE, ItemLastBunker::CASSETTE_PLACED,
                                       ItemLastBunker::TOLVAN_TALKING, ItemLastBunker::OPENING_DEVICE,
                                       ItemLastBunker::STONE_IN_IDLE, ItemLastBunker::NO_STONE_IDLE,
                                       ItemLastBunker::STONE_PLACED_IDLE, ItemLastBunker::START_PORTAL,
                                       ItemLastBunker::PORTAL_IDLE});
    goal.cassette = &dragToSlot<ItemDraggedFromAnim>(b, "Cassette", "CassetteSlot");
    goal.stone = &dragToSlot<ItemDraggedFromAnim>(b, "Stone", "StoneSlot");
    goal.cassettePopupSound = clip(b, "cassettePopupSound");
    goal.showPortalDeviceSound = clip(b, "showPortalDeviceSound");
    goal.videoPlayingBg = clip(b, "videoPlayingBg");
    goal.camScaleSize = b.layout().tunable("camScaleSize");
    goal.camScalePos = b.layout().tunableVec2("camScalePos");
    goal.disableInteractionAtStart = true;
    b.add<plat::AudioSource>("Device");

    b.object("TolvanCloud");
    b.collider("TolvanCloud");
    goal.tolvanNarrative = &b.add<NarrativeCloud>("TolvanCloud");
    loc.lastElementToFindItem = &goal;
}

void buildKeys(LocationBuilder& b, ItemLastBunker& goal) {
    b.object("KeysPanel");
    b.sprite("KeysPanel");
    auto& keys = b.add<GameKeysBunker>("KeysPanel");
    keys.keyBase = &b.object("KeyBase", "KeysPanel");
    keys.keyBaseRightPos = b.layout().tunable("keyBaseRightPos");
    keys.keyTurnSound = clip(b, "keyTurnSound");
    keys.lampsPanel = &b.object("LampsPanel", "KeysPanel");
    const float down = b.layout().tunable("keyDownPos");
    const float up = b.layout().tunable("keyUpPos");
    for (int i = 0; i < kKeys; ++i) {
        const std::string n = std::to_string(i);
        ClickCatcher& c = clickCatcher(b, "Key" + n, "KeyBase");
        auto& key = b.add<BunkerKey>("Key" + n);
        key.downPos = down;
        key.upPos = up;
        b.bind(c.OnClicked, "Key" + n, "clicked");
        keys.keys.emplace_back(&key);

        plat::SpriteRenderer& lampSr = picture(b, "Lamp" + n, "LampsPanel");
        auto& lamp = b.add<BunkerLamp>("Lamp" + n);
        lamp.off = *lampSr.sprite();
        plat::Sprite lit = *lampSr.sprite();
        lit.name = "Lamp" + n + "On";
        lit.picture = b.layout().tunableText("lampOnPicture");
        lamp.on = lit;
        lamp.shine = &b.object("LampShine" + n, "Lamp" + n);
        b.sprite("LampShine" + n);
        b.find("LampShine" + n).setActive(false);
        keys.lamps.emplace_back(&lamp);
    }
    goal.keysGame = &keys;
}

void buildCutScene(LocationBuilder& b, ItemLastBunker& goal) {
    b.object("CutScene");
    auto& cut = b.add<SherifAnimationController>("CutScene");
    using N = SherifAnimationController::SherifAnimationNames;
    const auto nameOf = SherifAnimationController::nameOf;
    b.object("Sheriff", "CutScene");
    cut._sheriff = &b.skeleton("Sheriff", {nameOf(N::A6_state_face_amotion), nameOf(N::walk_7_8_9_state),
                                           nameOf(N::inside_portal_10_state_2_part2),
                                           nameOf(N::inside_portal_10_state_2_part3), nameOf(N::Idle)});
    b.object("SheriffPortal", "CutScene");
    cut._sheriffPortal = &b.skeleton("SheriffPortal", {nameOf(N::inside_portal_10_state_1_part)});
    // The device opens into the portal.
    cut._portal = goal.anim;
    cut._blackBg = &picture(b, "BlackBg", "CutScene");
    cut._sheriffBg = &picture(b, "SheriffBg", "CutScene");
    cut._purpleShader = &picture(b, "PurpleShader", "CutScene");
    cut._blackBgForPortal = &picture(b, "BlackBgForPortal", "CutScene");
    cut._purpleBgForPortal = &picture(b, "PurpleBgForPortal", "CutScene");
    b.object("Blocker", "CutScene");
    b.collider("Blocker");
    cut._blocker = b.find("Blocker").getComponent<plat::BoxCollider2D>();
    for (const char* hidden : {"Sheriff", "SheriffPortal", "BlackBg", "SheriffBg", "PurpleShader",
                               "BlackBgForPortal", "PurpleBgForPortal", "Blocker"}) {
        b.find(hidden).setActive(false);
    }
    cut._firstPortalFocustData = &focusPoint(b, "FirstPortalFocus", "CutScene");
    cut._secondPortalFocustData = &focusPoint(b, "SecondPortalFocus", "CutScene");
    cut._sherifPortalFocusData = &focusPoint(b, "SheriffPortalFocus", "CutScene");
    cut._sherifPortalFaceFocusData = &focusPoint(b, "SheriffFaceFocus", "CutScene");
    cut._initialPortalCamData = &focusPoint(b, "InitialPortalFocus", "CutScene");
    cut._sherifBackWalkCamData = &focusPoint(b, "SheriffBackWalkFocus", "CutScene");
    cut._targetInPortal = &focusPoint(b, "InPortalFocus", "CutScene");
    cut._targetFarFromPortal = &focusPoint(b, "FarFromPortalFocus", "CutScene");
    cut._flyCamFocusData = &focusPoint(b, "FlyFocus", "CutScene");
    cut._sherifFeetCamData = &focusPoint(b, "SheriffFeetFocus", "CutScene");
    cut._sherifFaceCamData = &focusPoint(b, "SheriffFaceCloseFocus", "CutScene");
    cut._sherifToPortalTargetPos = b.layout().tunableVec2("sheriffToPortalPos");
    cut._sherifToPortalTargetScale = b.layout().tunableVec2("sheriffToPortalScale");
    goal._sherifAnimationController = &cut;
}

void buildBat(LocationBuilder& b, LocBunker& loc) {
    b.object("BatControl");
    auto& bat = b.add<BatControl>("BatControl");
    b.object("Bat");
    bat.batAnim = &b.skeleton("Bat", {BatControl::IDLE, BatControl::OPEN_WINGS, BatControl::IDLE_OPENED});
    bat.batFind = &clickItem(b, loc, "BatFind", 0);
    bat.canOpenSound = clip(b, "canOpenSound");
    bat.drinkSound = clip(b, "drinkSound");
    auto& can = dragToSlot(b, "Can", "CanDest");
    can.hideAfterInteraction = true;
    b.bind(can.actionFinishedEvent, "BatControl", "OnCanOpened");
    b.bind(can.actionFinishedEvent, "BatControl", "canPlaced");
    b.bind(bat.batFind->actionFinishedEvent, "BatControl", "batCollected");
}

void buildFish(LocationBuilder& b, LocBunker& loc) {
    b.object("FishControl");
    auto& fish = b.add<FishControl>("FishControl");
    b.add<plat::AudioSource>("FishControl");
    fish.ground = &b.object("Ground");
    b.sprite("Ground");
    b.object("Tube");
    fish.fishAnim = &b.skeleton("Tube", {FishControl::DIG, FishControl::IDLE, FishControl::OPEN_TUBE,
                                         FishControl::FISH_ON_WATER, FishControl::WATER_IDLE});
    fish.coin = &clickItem(b, loc, "Coin", 1);
    fish.fishFind = &clickItem(b, loc, "Fish", 2);
    auto& shovel = dragToSlot(b, "Shovel", "GroundDest");
    shovel.hideAfterInteraction = true;
    auto& wrench = dragToSlot(b, "Wrench", "TubeDest");
    wrench.hideAfterInteraction = true;
    fish.wrench = &wrench;
    b.bind(shovel.actionFinishedEvent, "FishControl", "shovelPlaced");
    b.bind(wrench.actionFinishedEvent, "FishControl", "wrenchPlaced");
    fish.digSound = clip(b, "digSound");
    fish.coinSound = clip(b, "coinSound");
    fish.waterSound = clip(b, "waterSound");
    fish.wrenchSound = clip(b, "wrenchSound");
}

void buildMole(LocationBuilder& b, LocBunker& loc) {
    b.object("MoleControl");
    auto& mole = b.add<MoleControl>("MoleControl");
    auto& lightSwitch = clickItem(b, loc, "LightSwitch", -1);
    mole.switcherOn = &b.object("SwitcherOn", "LightSwitch");
    b.sprite("SwitcherOn");
    mole.switcherOff = &b.object("SwitcherOff", "LightSwitch");
    b.sprite("SwitcherOff");
    mole.indicatorGreen = &picture(b, "IndicatorGreen", "LightSwitch");
    for (const char* l : {"Light0", "Light1"}) {
        picture(b, l);
        mole.lights.emplace_back(&b.find(l));
    }
    mole.mole = &clickItem(b, loc, "Mole", 3);
    b.object("MoleHill");
    mole.moleAnim =
        &b.skeleton("MoleHill", {MoleControl::GROUND_IDLE, MoleControl::MOLE_DIG, MoleControl::MOLE_IDLE});
    mole.lightOffSound = clip(b, "lightOffSound");
    b.bind(lightSwitch.actionFinishedEvent, "MoleControl", "lightGetOff");
    b.bind(mole.mole->actionFinishedEvent, "MoleControl", "moleCollected");
}

void buildSign(LocationBuilder& b, LocBunker& loc) {
    b.object("SignControl");
    auto& sign = b.add<SignControl>("SignControl");
    sign.signImage = &b.object("SignHook");
    b.sprite("SignHook");
    sign.signFind = &clickItem(b, loc, "Sign", 4);
    sign.compOff = &b.object("CompOff");
    b.sprite("CompOff");
    sign.compOn = &b.object("CompOn");
    b.sprite("CompOn");
    b.find("CompOn").setActive(false);
    auto& lever = clickItem(b, loc, "Lever", -1);
    sign.leverOff = &b.object("LeverOff", "Lever");
    b.sprite("LeverOff");
    sign.leverOn = &b.object("LeverOn", "Lever");
    b.sprite("LeverOn");
    sign.electricSound = clip(b, "electricSound");
    b.bind(lever.actionFinishedEvent, "SignControl", "leverClicked");
    b.bind(sign.signFind->actionFinishedEvent, "SignControl", "signCollected");
}

void buildSnake(LocationBuilder& b, LocBunker& loc) {
    b.object("SnakeControl");
    auto& snake = b.add<SnakeControl_Bunker>("SnakeControl");
    auto& basket = clickItem(b, loc, "Basket", -1);
    snake._snake = &clickItem(b, loc, "Snake", 5);
    b.bind(basket.actionFinishedEvent, "SnakeControl", "Scale");
}

void buildTangram(LocationBuilder& b, LocBunker& loc) {
    b.object("TangramControl");
    auto& control = b.add<TangramControl>("TangramControl");
    for (int i = 0; i < kTangramPages; ++i) {
        const std::string n = "Page" + std::to_string(i);
        picture(b, n);
        control.maps.emplace_back(&b.find(n));
    }
    picture(b, "MapSwiper");
    auto& swiper = b.item<ItemDefSwipe_2>("MapSwiper");
    swiper.swipeDirection = {SwipeDirection::left, SwipeDirection::right, SwipeDirection::up,
                             SwipeDirection::down};
    swiper.disableInteractionAtFinish = false;
    control.mapSwiper = &b.find("MapSwiper");
    b.bind(swiper.actionFinishedEvent, "TangramControl", "mapSwiped");
    auto& board = clickItem(b, loc, "BoardClicker", -1);
    board.disableInteractionAtFinish = false;
    control.boardClicker = &b.find("BoardClicker");
    b.bind(board.actionFinishedEvent, "TangramControl", "openGame");

    plat::GameObject& gameGo = b.object("Tangram");
    b.sprite("Tangram");
    b.collider("Tangram"); // the board takes the touches meant for what lies under it
    gameGo.setActive(false);
    auto& game = b.add<TangramGame>("Tangram");
    control.game = &game;
    for (int i = 0; i < kTangramSlots; ++i) {
        const std::string n = std::to_string(i);
        picture(b, "Outline" + n, "Tangram");
        auto& piece = dragToSlot<TanShape>(b, "Piece" + n, "Slot" + n, "Tangram");
        b.sprite("Slot" + n);
        picture(b, "Decoy" + n, "Tangram");
        b.item<TanShape>("Decoy" + n);
        game.shapesTrue.emplace_back(&piece);
    }
    for (int i = 0; i < kTangramSlots; ++i) {
        const std::string n = std::to_string(i);
        auto& decoy = b.get<TanShape>("Decoy" + n);
        decoy.destPosTransform = &b.find("Slot" + n);
        decoy.placingAreaRadius = b.layout().object("Slot" + n).radius;
        game.shapesFake.emplace_back(&decoy);
    }
    control.alienImage = &picture(b, "AlienImage", "Tangram");
    auto& alien = clickItem(b, loc, "Alien", 6, "Tangram");
    alien.disableInteractionAtStart = true;
    b.get<plat::SpriteRenderer>("Alien").setEnabled(false); // the revealed picture shows it
    control.FF_alien = &alien;
    b.bind(alien.actionFinishedEvent, "TangramControl", "imageCollected");
    ClickCatcher& close = clickCatcher(b, "TangramClose", "Tangram");
    b.bind(close.OnClicked, "TangramControl", "closeGame");
    game.hintUI = &MiniGameUIBuilder::build(b.engine(), gameGo, "bunker_tangram", LocName::Bunker,
                                            b.layout().tunableVec2("tangramUiPos"));
    game.hintUI->gameObject().setActive(true);
}

void buildArtifact(LocationBuilder& b, LocBunker& loc) {
    b.object("ArtifactControl");
    auto& art = b.add<ArtifactControl>("ArtifactControl");
    b.object("Projector");
    art.projAnim = &b.skeleton("Projector", {ArtifactControl::PROJ_IDLE, ArtifactControl::PROJ_WAIT_CLICK,
                                             ArtifactControl::PROJ_PLAYING});
    art.projectorClicker = &clickCatcher(b, "ProjectorClicker", "Projector", false);
    b.bind(art.projectorClicker->OnClicked, "ArtifactControl", "projClicked");
    auto& wheel = dragToSlot(b, "ProjWheel", "ProjectorDest");
    wheel.hideAfterInteraction = true;
    b.bind(wheel.actionFinishedEvent, "ArtifactControl", "projWheelPlaced");

    b.object("BlackCanvas");
    auto& canvas = b.add<BlackCanvasForBunker>("BlackCanvas");
    canvas.topPanel = &b.object("TopPanel", "BlackCanvas");
    b.sprite("TopPanel");
    canvas.bottomPanel = &b.object("BottomPanel", "BlackCanvas");
    b.sprite("BottomPanel");
    b.bind(wheel.actionFinishedEvent, "BlackCanvas", "hideCanvas");

    picture(b, "Stairs");
    auto& stairs = b.item<ItemDefSwipe_2>("Stairs");
    stairs.swipeDirection = {SwipeDirection::down};
    art.stairs = &b.find("Stairs");
    art.stairsDestRotation = b.layout().tunable("stairsDestRotation");
    b.bind(stairs.actionFinishedEvent, "ArtifactControl", "stairsSwiped");

    b.object("WallSafe");
    art.safeAnim =
        &b.skeleton("WallSafe", {ArtifactControl::SAFE_WALL_IDLE, ArtifactControl::SAFE_HUMMER_HIT,
                                 ArtifactControl::SAFE_AFTER_HUMMER_HIT_IDLE, ArtifactControl::SAFE_POP_OUT,
                                 ArtifactControl::SAFE_CLOSED_IDLE, ArtifactControl::SAFE_OPENING,
                                 ArtifactControl::SAFE_OPENED_WITH_ARTIFACT, ArtifactControl::SAFE_OPENED});
    picture(b, "SafeBox", "WallSafe").setEnabled(false); // drawn by the wall once it pops out
    auto& hammer = dragToSlot(b, "Hammer", "WallDest");
    hammer.hideAfterInteraction = true;
    art.hammer = &hammer;
    b.bind(hammer.actionFinishedEvent, "ArtifactControl", "hummerPlaced");
    art.safePopOutClicker = &clickCatcher(b, "SafePopOut", "WallSafe", false);
    b.bind(art.safePopOutClicker->OnClicked, "ArtifactControl", "safeClickedToPopOut");
    art.safeClicker = &clickCatcher(b, "SafeClicker", "WallSafe", false);
    b.bind(art.safeClicker->OnClicked, "ArtifactControl", "safeAnimClicked");
    art.artifact = &clickItem(b, loc, "Artifact", 7, "WallSafe");
    b.bind(art.artifact->actionFinishedEvent, "ArtifactControl", "artifactCollected");

    picture(b, "SafeLock");
    auto& lock = b.item<SafeBunker>("SafeLock");
    lock.scaleHidden = b.layout().tunable("safeScaleHidden");
    lock.scaleShown = b.layout().tunable("safeScaleShown");
    lock.posShown = b.layout().tunableVec2("safePosShown");
    lock.posHidden = b.layout().tunableVec2("safePosHidden");
    for (int i = 0; i < kSafeDigits; ++i) {
        const std::string n = "SafeDigit" + std::to_string(i);
        picture(b, n, "SafeLock");
        auto& digit = b.item<BunkerSafeDigit>(n);
        auto& text = b.add<plat::TextMesh>(n);
        text.setFontSize(b.layout().tunable("safeDigitFontSize"));
        text.setColor({0.1f, 0.1f, 0.12f, 1.0f});
        text.setSortingLayerName("Foreground");
        text.setSortingOrder(b.layout().object(n).order + 1);
        digit.digitText = &text;
        lock.btns.emplace_back(&digit);
    }
    ClickCatcher& closeLock = clickCatcher(b, "SafeLockClose", "SafeLock");
    b.bind(closeLock.OnClicked, "ArtifactControl", "safeClosed");
    art.safe = &lock;
    const std::string code = b.layout().tunableText("safeCode");
    for (char c : code) {
        art.code.push_back(c - '0');
    }
    art.projectorSound = clip(b, "projectorSound");
    art.safeOpenedSound = clip(b, "safeOpenedSound");
    art.stairFallSound = clip(b, "stairFallSound");
    art.hummerHitSound = clip(b, "hummerHitSound");

    // The projector's show writes the code on the screen on the wall while it plays: the player
    // learns it there, not beside the safe.
    b.object("ProjectorCode");
    auto& shown = b.add<plat::TextMesh>("ProjectorCode");
    shown.setText(code);
    shown.setFontSize(b.layout().tunable("projectorCodeFontSize"));
    shown.setColor(b.layout().object("ProjectorCode").color);
    shown.setSortingLayerName(b.layout().object("ProjectorCode").layer);
    shown.setSortingOrder(b.layout().object("ProjectorCode").order);
    art.projectorShow = &shown.gameObject();
}

} // namespace

std::filesystem::path bunkerLayoutPath() {
    return locationLayoutDir() / "part2" / "bunker" / "bunker.json";
}

plat::GameObject& buildBunker(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(bunkerLayoutPath());
    return buildBunker(engine, layout);
}

plat::GameObject& buildBunker(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Bunker");
    auto& loc = root.addComponent<LocBunker>();
    setSheriffSpeeches(loc);

    b.object("Device");
    auto& goal = b.item<ItemLastBunker>("Device");
    buildGoal(b, loc, goal);
    buildKeys(b, goal);
    buildCutScene(b, goal);
    buildBat(b, loc);
    buildFish(b, loc);
    buildMole(b, loc);
    buildSign(b, loc);
    buildSnake(b, loc);
    buildTangram(b, loc);
    buildArtifact(b, loc);

    for (const char* name :
         {"BatFind", "Coin", "Fish", "Mole", "Sign", "Snake", "Alien", "Artifact", "Device"}) {
        addHint(loc, name);
    }
    return root;
}

} // namespace game
