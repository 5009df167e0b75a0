/*
 * Builds the whole bunker from its layout: buildBunker makes the root and the location component,
 * then one function per group of objects creates the pictures and items, adds the control
 * components and fills in their handles, sounds and tunables. Items reach the controls through
 * bindings that name an object and an operation as text, so the operations are registered before
 * anything is bound. The goal comes first, because the key panel and the cut scene are stored in
 * it and the cut scene borrows its skeleton. The remaining groups take only the kit and do not use
 * one another's results.
 */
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
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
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

void registerOperations() {
    // A static local is initialised once per process, so building the bunker again does not
    // register the operations twice. The strings are the names used by the bindings below; the
    // compiler cannot check that they match, so a renamed operation must be changed in both
    // places.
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

// A pictured click item that only reacts (no findable).
ItemDefClick& clickItem(LocationKit& kit, const std::string& name, const std::string& parent = {}) {
    // The picture comes first, as the item is then added by the same name. Callers get the item
    // back to bind its actionFinishedEvent.
    kit.picture(name, parent);
    return kit.builder().item<ItemDefClick>(name);
}

// A click target: its picture (or only its layout place) and collider.
ClickCatcher& clickCatcher(LocationKit& kit, const std::string& name, const std::string& parent = {},
                           bool pictured = true) {
    // Without a picture the target is only a place to click, for spots that a skeleton already
    // draws, such as the projector and the wall safe.
    if (pictured) {
        kit.picture(name, parent);
    } else {
        kit.builder().object(name, parent);
    }
    return kit.clickTarget(name);
}

// A drag item placed on its slot, within the slot's own radius.
template <class T = ItemDefDrag_2>
T& dragToSlot(LocationKit& kit, const std::string& name, const std::string& slot,
              const std::string& parent = {}) {
    // The target is given by name, so two items may share a slot, as a tangram piece and its decoy
    // do.
    return kit.dragItem<T>(name, slot, {.parent = parent, .area = LocationKit::Area::targetRadius});
}

void buildGoal(LocationKit& kit, ItemLastBunker& goal) {
    LocationBuilder& b = kit.builder();
    // The skeleton goes on the Device object, which buildBunker has already made and which carries
    // the goal itself.
    goal.anim = &b.skeleton("Device", {ItemLastBunker::CLOSED, ItemLastBunker::CASSETTE_UP,
                                       ItemLastBunker::CASSETTE_IDLE, ItemLastBunker::CASSETTE_PLACED,
                                       ItemLastBunker::TOLVAN_TALKING, ItemLastBunker::OPENING_DEVICE,
                                       ItemLastBunker::STONE_IN_IDLE, ItemLastBunker::NO_STONE_IDLE,
                                       ItemLastBunker::STONE_PLACED_IDLE, ItemLastBunker::START_PORTAL,
                                       ItemLastBunker::PORTAL_IDLE});
    // Both items are made as ItemDraggedFromAnim instead of the default drag type, and each has a
    // slot of its own.
    goal.cassette = &dragToSlot<ItemDraggedFromAnim>(kit, "Cassette", "CassetteSlot");
    goal.stone = &dragToSlot<ItemDraggedFromAnim>(kit, "Stone", "StoneSlot");
    goal.cassettePopupSound = clip(b, "cassettePopupSound");
    goal.showPortalDeviceSound = clip(b, "showPortalDeviceSound");
    goal.videoPlayingBg = clip(b, "videoPlayingBg");
    goal.camScaleSize = b.layout().tunable("camScaleSize");
    goal.camScalePos = b.layout().tunableVec2("camScalePos");
    goal.disableInteractionAtStart = true;
    b.add<plat::AudioSource>("Device");

    goal.tolvanNarrative = &kit.touchCloud("TolvanCloud");
    // At this point keysGame and _sherifAnimationController are still unset; buildKeys and
    // buildCutScene fill them in afterwards.
    kit.goal(goal);
}

void buildKeys(LocationKit& kit, ItemLastBunker& goal) {
    LocationBuilder& b = kit.builder();
    kit.picture("KeysPanel");
    auto& keys = b.add<GameKeysBunker>("KeysPanel");
    // The keys hang under KeyBase and the lamps under LampsPanel, so either group can be moved as
    // a whole by its parent.
    keys.keyBase = &b.object("KeyBase", "KeysPanel");
    keys.keyBaseRightPos = b.layout().tunable("keyBaseRightPos");
    keys.keyTurnSound = clip(b, "keyTurnSound");
    keys.lampsPanel = &b.object("LampsPanel", "KeysPanel");
    const float down = b.layout().tunable("keyDownPos");
    const float up = b.layout().tunable("keyUpPos");
    // The layout decides how many keys there are. Key and lamp of one number are added in the same
    // pass, so keys[i] and lamps[i] belong together: a count of 3 makes Key0 to Key2 and also
    // needs Lamp0 to Lamp2 and LampShine0 to LampShine2 in the layout.
    for (int i = 0; i < b.layout().numbered("Key"); ++i) {
        const std::string n = std::to_string(i);
        kit.picture("Key" + n, "KeyBase");
        auto& key = b.add<BunkerKey>("Key" + n);
        // The catcher is put on the key's own object, where BunkerKey::init looks for it, and its
        // click is tied to the operation "clicked" of that same object.
        kit.clickTarget("Key" + n, "Key" + n, "clicked");
        key.downPos = down;
        key.upPos = up;
        keys.keys.emplace_back(&key);

        plat::SpriteRenderer& lampSr = kit.picture("Lamp" + n, "LampsPanel");
        auto& lamp = b.add<BunkerLamp>("Lamp" + n);
        // The lamp's own picture is the dark one, so it is kept as the off sprite and only the lit
        // look is fetched separately. The picture must have a sprite, as the value is dereferenced
        // untested.
        lamp.off = *lampSr.sprite();
        lamp.on = b.look("LampOn");
        lamp.shine = &kit.picture("LampShine" + n, "Lamp" + n).gameObject();
        // Matches a new lamp's state, which is off until turnOn is called.
        lamp.shine->setActive(false);
        keys.lamps.emplace_back(&lamp);
    }
    goal.keysGame = &keys;
}

void buildCutScene(LocationKit& kit, ItemLastBunker& goal) {
    // Must run after buildGoal: the cut scene takes goal.anim as its portal, and would store an
    // empty handle if the goal's skeleton were not there yet.
    LocationBuilder& b = kit.builder();
    b.object("CutScene");
    auto& cut = b.add<SherifAnimationController>("CutScene");
    using N = SherifAnimationController::SherifAnimationNames;
    const auto nameOf = SherifAnimationController::nameOf;
    b.object("Sheriff", "CutScene");
    cut._sheriff = &b.skeleton("Sheriff", {nameOf(N::A6_state_face_amotion), nameOf(N::walk_7_8_9_state),
                                           nameOf(N::inside_portal_10_state_2_part2),
                                           nameOf(N::inside_portal_10_state_2_part3), nameOf(N::Idle)});
    b.object("SheriffPortal", "CutScene");
    // The sheriff inside the portal is a second skeleton on an object of its own, so either one
    // can be shown without the other.
    cut._sheriffPortal = &b.skeleton("SheriffPortal", {nameOf(N::inside_portal_10_state_1_part)});
    // The device opens into the portal.
    cut._portal = goal.anim;
    cut._blackBg = &kit.picture("BlackBg", "CutScene");
    cut._sheriffBg = &kit.picture("SheriffBg", "CutScene");
    cut._purpleShader = &kit.picture("PurpleShader", "CutScene");
    cut._blackBgForPortal = &kit.picture("BlackBgForPortal", "CutScene");
    cut._purpleBgForPortal = &kit.picture("PurpleBgForPortal", "CutScene");
    b.object("Blocker", "CutScene");
    b.collider("Blocker");
    cut._blocker = b.find("Blocker").getComponent<plat::BoxCollider2D>();
    // These pieces wait unseen until the cut scene needs them. The loop finds them by name, so it
    // has to follow their creation. CutScene itself is not in the list, since it carries the
    // controller.
    for (const char* hidden : {"Sheriff", "SheriffPortal", "BlackBg", "SheriffBg", "PurpleShader",
                               "BlackBgForPortal", "PurpleBgForPortal", "Blocker"}) {
        b.find(hidden).setActive(false);
    }
    // Each focus point is an object under CutScene placed by the layout, so a camera move can be
    // retuned there without touching the code.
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
    // The goal gets the controller only now, when its skeletons, backgrounds and focus points are
    // all in place.
    goal._sherifAnimationController = &cut;
}

void buildBat(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("BatControl");
    auto& bat = b.add<BatControl>("BatControl");
    b.object("Bat");
    bat.batAnim = &b.skeleton("Bat", {BatControl::IDLE, BatControl::OPEN_WINGS, BatControl::IDLE_OPENED});
    // The bat the player sees is the skeleton on Bat; BatFind is a separate object that is
    // collected. The number is the findable's own in this location: the builders use 0 to 7, each
    // once, so an added findable must not repeat one.
    bat.batFind = &kit.findable("BatFind", 0);
    bat.canOpenSound = clip(b, "canOpenSound");
    bat.drinkSound = clip(b, "drinkSound");
    auto& can = kit.dragItem("Can", "CanDest", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    // One finished drag calls two operations, so placing the can both plays the opening sound and
    // wakes the bat. OnCanOpened only plays a sound and changes no state.
    b.bind(can.actionFinishedEvent, "BatControl", "OnCanOpened");
    b.bind(can.actionFinishedEvent, "BatControl", "canPlaced");
    b.bind(bat.batFind->actionFinishedEvent, "BatControl", "batCollected");
}

void buildFish(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("FishControl");
    auto& fish = b.add<FishControl>("FishControl");
    // The source sits on the same object as the control.
    b.add<plat::AudioSource>("FishControl");
    fish.ground = &kit.picture("Ground").gameObject();
    b.object("Tube");
    fish.fishAnim = &b.skeleton("Tube", {FishControl::DIG, FishControl::IDLE, FishControl::OPEN_TUBE,
                                         FishControl::FISH_ON_WATER, FishControl::WATER_IDLE});
    fish.coin = &kit.findable("Coin", 1);
    fish.fishFind = &kit.findable("Fish", 2);
    // One set of drop options serves both tools: each is used up when placed and is accepted
    // within the radius of its slot.
    const LocationKit::Drop usedOnItsSlot{.usedUp = true, .area = LocationKit::Area::targetRadius};
    auto& shovel = kit.dragItem("Shovel", "GroundDest", usedOnItsSlot);
    auto& wrench = kit.dragItem("Wrench", "TubeDest", usedOnItsSlot);
    // Both tools report through bindings, but the wrench is also handed to the control, so
    // FishControl can reach the item itself.
    fish.wrench = &wrench;
    b.bind(shovel.actionFinishedEvent, "FishControl", "shovelPlaced");
    b.bind(wrench.actionFinishedEvent, "FishControl", "wrenchPlaced");
    fish.digSound = clip(b, "digSound");
    fish.coinSound = clip(b, "coinSound");
    fish.waterSound = clip(b, "waterSound");
    fish.wrenchSound = clip(b, "wrenchSound");
}

void buildMole(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("MoleControl");
    auto& mole = b.add<MoleControl>("MoleControl");
    auto& lightSwitch = clickItem(kit, "LightSwitch");
    // The two switch pictures and the indicator are children of the clickable switch, so they move
    // and hide with it.
    mole.switcherOn = &kit.picture("SwitcherOn", "LightSwitch").gameObject();
    mole.switcherOff = &kit.picture("SwitcherOff", "LightSwitch").gameObject();
    mole.indicatorGreen = &kit.picture("IndicatorGreen", "LightSwitch");
    // The number of lights comes from the layout; with none, the list stays empty and the rest of
    // the group is still built.
    for (int i = 0; i < b.layout().numbered("Light"); ++i) {
        mole.lights.emplace_back(&kit.picture("Light" + std::to_string(i)).gameObject());
    }
    // Stored before the bindings, because the one for moleCollected goes through this handle.
    mole.mole = &kit.findable("Mole", 3);
    b.object("MoleHill");
    mole.moleAnim =
        &b.skeleton("MoleHill", {MoleControl::GROUND_IDLE, MoleControl::MOLE_DIG, MoleControl::MOLE_IDLE});
    mole.lightOffSound = clip(b, "lightOffSound");
    b.bind(lightSwitch.actionFinishedEvent, "MoleControl", "lightGetOff");
    b.bind(mole.mole->actionFinishedEvent, "MoleControl", "moleCollected");
}

void buildSign(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("SignControl");
    auto& sign = b.add<SignControl>("SignControl");
    sign.signImage = &kit.picture("SignHook").gameObject();
    sign.signFind = &kit.findable("Sign", 4);
    sign.compOff = &kit.picture("CompOff").gameObject();
    sign.compOn = &kit.picture("CompOn").gameObject();
    // The pair starts in its off state, with only CompOff in view.
    b.find("CompOn").setActive(false);
    auto& lever = clickItem(kit, "Lever");
    sign.leverOff = &kit.picture("LeverOff", "Lever").gameObject();
    sign.leverOn = &kit.picture("LeverOn", "Lever").gameObject();
    sign.electricSound = clip(b, "electricSound");
    b.bind(lever.actionFinishedEvent, "SignControl", "leverClicked");
    b.bind(sign.signFind->actionFinishedEvent, "SignControl", "signCollected");
}

void buildSnake(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("SnakeControl");
    auto& snake = b.add<SnakeControl_Bunker>("SnakeControl");
    auto& basket = clickItem(kit, "Basket");
    snake._snake = &kit.findable("Snake", 5);
    // A click on the basket is what sets off the snake: the control holds the findable and the
    // basket only sends the event.
    b.bind(basket.actionFinishedEvent, "SnakeControl", "Scale");
}

void buildTangram(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("TangramControl");
    auto& control = b.add<TangramControl>("TangramControl");
    // The pages are stored in the order of their numbers, so maps[0] is Page0.
    for (int i = 0; i < b.layout().numbered("Page"); ++i) {
        control.maps.emplace_back(&kit.picture("Page" + std::to_string(i)).gameObject());
    }
    kit.picture("MapSwiper");
    auto& swiper = b.item<ItemDefSwipe_2>("MapSwiper");
    // A page may be thrown off in any of the four directions, so all of them are accepted.
    swiper.swipeDirection = {SwipeDirection::left, SwipeDirection::right, SwipeDirection::up,
                             SwipeDirection::down};
    // The swiper has to outlive its first swipe, as one object serves all the pages and mapSwiped
    // must be called again for the next.
    swiper.disableInteractionAtFinish = false;
    control.mapSwiper = &b.find("MapSwiper");
    b.bind(swiper.actionFinishedEvent, "TangramControl", "mapSwiped");
    auto& board = clickItem(kit, "BoardClicker");
    // The board can be closed through closeGame, so its click target must go on working after the
    // first opening.
    board.disableInteractionAtFinish = false;
    control.boardClicker = &b.find("BoardClicker");
    b.bind(board.actionFinishedEvent, "TangramControl", "openGame");

    plat::GameObject& gameGo = kit.picture("Tangram").gameObject();
    b.collider("Tangram"); // the board takes the touches meant for what lies under it
    // The board starts hidden, and what is built under it below stays out of sight with it.
    gameGo.setActive(false);
    auto& game = b.add<TangramGame>("Tangram");
    control.game = &game;
    // Each slot takes its true piece, or the decoy that fits it too.
    const int slots = b.layout().numbered("Slot");
    // Piece and outline share the slot's number, so the layout needs a full set for every slot.
    // With 3 slots, Piece1 and Decoy1 both aim at Slot1, and they end up as shapesTrue[1] and
    // shapesFake[1].
    for (int i = 0; i < slots; ++i) {
        const std::string n = std::to_string(i);
        kit.picture("Outline" + n, "Tangram");
        game.shapesTrue.emplace_back(&dragToSlot<TanShape>(kit, "Piece" + n, "Slot" + n, "Tangram"));
        b.sprite("Slot" + n);
    }
    // The decoys get a pass of their own, after every slot and true piece exists. Both lists keep
    // the slot order, so equal positions in them mean the same slot.
    for (int i = 0; i < slots; ++i) {
        const std::string n = std::to_string(i);
        game.shapesFake.emplace_back(&dragToSlot<TanShape>(kit, "Decoy" + n, "Slot" + n, "Tangram"));
    }
    control.alienImage = &kit.picture("AlienImage", "Tangram");
    // The alien lies on the board but starts disabled, so opening the game is not enough to
    // collect it.
    auto& alien = kit.findable("Alien", 6, {.parent = "Tangram", .startsDisabled = true});
    b.get<plat::SpriteRenderer>("Alien").setEnabled(false); // the revealed picture shows it
    control.FF_alien = &alien;
    b.bind(alien.actionFinishedEvent, "TangramControl", "imageCollected");
    ClickCatcher& close = clickCatcher(kit, "TangramClose", "Tangram");
    close.closesOnBack = true;
    b.bind(close.OnClicked, "TangramControl", "closeGame");
    game.hintUI = &MiniGameUIBuilder::build(b.engine(), gameGo, "bunker_tangram", LocName::Bunker,
                                            b.layout().tunableVec2("tangramUiPos"));
    game.hintUI->gameObject().setActive(true);
}

void buildArtifact(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("ArtifactControl");
    auto& art = b.add<ArtifactControl>("ArtifactControl");
    b.object("Projector");
    // The clip names come from the constants that the control plays, so the list here and the
    // calls there cannot differ in spelling.
    art.projAnim = &b.skeleton("Projector", {ArtifactControl::PROJ_IDLE, ArtifactControl::PROJ_WAIT_CLICK,
                                             ArtifactControl::PROJ_PLAYING});
    art.projectorClicker = &clickCatcher(kit, "ProjectorClicker", "Projector", false);
    b.bind(art.projectorClicker->OnClicked, "ArtifactControl", "projClicked");
    auto& wheel =
        kit.dragItem("ProjWheel", "ProjectorDest", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    b.bind(wheel.actionFinishedEvent, "ArtifactControl", "projWheelPlaced");

    b.object("BlackCanvas");
    auto& canvas = b.add<BlackCanvasForBunker>("BlackCanvas");
    canvas.topPanel = &kit.picture("TopPanel", "BlackCanvas").gameObject();
    canvas.bottomPanel = &kit.picture("BottomPanel", "BlackCanvas").gameObject();
    // The event that readies the projector also removes the black bars, so the wheel is bound to
    // two objects.
    b.bind(wheel.actionFinishedEvent, "BlackCanvas", "hideCanvas");

    kit.picture("Stairs");
    auto& stairs = b.item<ItemDefSwipe_2>("Stairs");
    // The stairs can only be pulled down, unlike the map pages, which go any way.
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
    kit.picture("SafeBox", "WallSafe").setEnabled(false); // drawn by the wall once it pops out
    auto& hammer =
        kit.dragItem("Hammer", "WallDest", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    // The control needs the item itself, not just its event: onStarted adds the condition that
    // keeps the hammer off the wall until the stairs are down.
    art.hammer = &hammer;
    b.bind(hammer.actionFinishedEvent, "ArtifactControl", "hummerPlaced");
    // Two targets serve the same wall safe, one for popping it out and one for opening its lock.
    // ArtifactControl switches both off at start and then on in turn, so they are not meant to be
    // live together.
    art.safePopOutClicker = &clickCatcher(kit, "SafePopOut", "WallSafe", false);
    b.bind(art.safePopOutClicker->OnClicked, "ArtifactControl", "safeClickedToPopOut");
    art.safeClicker = &clickCatcher(kit, "SafeClicker", "WallSafe", false);
    b.bind(art.safeClicker->OnClicked, "ArtifactControl", "safeAnimClicked");
    // As a child of the wall safe the artifact keeps its place on it. The safe's skeleton draws
    // it, and this object takes the click.
    art.artifact = &kit.findable("Artifact", 7, {.parent = "WallSafe"});
    b.bind(art.artifact->actionFinishedEvent, "ArtifactControl", "artifactCollected");

    // The lock is a separate object, not a child of the wall safe, with a scale and a position of
    // its own for both the hidden and the shown state.
    kit.picture("SafeLock");
    auto& lock = b.item<SafeBunker>("SafeLock");
    lock.scaleHidden = b.layout().tunable("safeScaleHidden");
    lock.scaleShown = b.layout().tunable("safeScaleShown");
    lock.posShown = b.layout().tunableVec2("safePosShown");
    lock.posHidden = b.layout().tunableVec2("safePosHidden");
    // Buttons are added in the order of their numbers, so btns[0] is SafeDigit0. Each text is
    // named after its button and hangs under it, for example SafeDigit2Text under SafeDigit2.
    for (int i = 0; i < b.layout().numbered("SafeDigit"); ++i) {
        const std::string n = "SafeDigit" + std::to_string(i);
        kit.picture(n, "SafeLock");
        auto& digit = b.item<BunkerSafeDigit>(n);
        digit.digitText = &kit.text(n + "Text", n, b.layout().tunable("safeDigitFontSize"));
        lock.btns.emplace_back(&digit);
    }
    ClickCatcher& closeLock = clickCatcher(kit, "SafeLockClose", "SafeLock");
    closeLock.closesOnBack = true;
    // Bound to the control rather than to the lock, because closing must also make the wall safe
    // clickable again.
    b.bind(closeLock.OnClicked, "ArtifactControl", "safeClosed");
    art.safe = &lock;
    const std::string code = b.layout().tunableText("safeCode");
    // Kept as text in the layout, so a leading zero survives: "0417" becomes 0, 4, 1, 7. The
    // digits have consecutive character codes, so '7' - '0' is 7. The text may hold digits only,
    // as any other character, even a space, would yield a number outside 0 to 9.
    for (char c : code) {
        art.code.push_back(c - '0');
    }
    art.projectorSound = clip(b, "projectorSound");
    art.safeOpenedSound = clip(b, "safeOpenedSound");
    art.stairFallSound = clip(b, "stairFallSound");
    art.hummerHitSound = clip(b, "hummerHitSound");

    // The code, four digits 0 to 9, is nowhere beside the safe: the projector's show writes it on
    // the screen on the wall while it plays, and the player learns it there.
    auto& shown = kit.text("ProjectorCode", {}, b.layout().tunable("projectorCodeFontSize"));
    // The same string fills the lock's code and the text on the wall, so the two cannot disagree
    // when the layout changes.
    shown.setText(code);
    // ArtifactControl hides this object at start and shows it only while the projector plays.
    art.projectorShow = &shown.gameObject();
}

} // namespace

std::filesystem::path bunkerLayoutPath() {
    return locationLayoutDir() / "part2" / "bunker" / "bunker.json";
}

plat::GameObject& buildBunker(plat::Engine& engine) {
    // The layout lives only until this call returns, so nothing that is built may keep a reference
    // to it.
    const LocationLayout layout = LocationLayout::fromFile(bunkerLayoutPath());
    return buildBunker(engine, layout);
}

plat::GameObject& buildBunker(plat::Engine& engine, const LocationLayout& layout) {
    // Comes before any binding is made, since the bindings refer to these operations by name.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Bunker");
    auto& loc = root.addComponent<LocBunker>();
    LocationKit kit(b, loc);

    // Made here rather than in buildGoal, because the goal on it is passed on to three of the
    // builders.
    b.object("Device");
    auto& goal = b.item<ItemLastBunker>("Device");
    buildGoal(kit, goal);
    buildKeys(kit, goal);
    buildCutScene(kit, goal);
    buildBat(kit);
    buildFish(kit);
    buildMole(kit);
    buildSign(kit);
    buildSnake(kit);
    buildTangram(kit);
    buildArtifact(kit);
    return root;
}

} // namespace game
