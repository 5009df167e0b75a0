/*
 * Builds the battle location as a tree of objects under one root: the hall's puzzles, then Waldo,
 * Tolvan and the goal, with the fist fight last. Each build function places pictures and items
 * through the kit, adds a control component and hands it the objects, positions and sounds it
 * works with. Items report to the controls through bindings made by object name and operation
 * name, so the strings registered, the strings bound and the object names have to agree. Most
 * controls share one object, Controls; the skeleton and the fight carry their own. Positions,
 * times and the number of lock wheels come from the layout.
 */
#include "locations/part3/battle/BattleScene.h"

#include "core/camera/CamFocusData.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/goals/ItemSafeBase.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemDefDoubleClicked.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part3/battle/BattleGame.h"
#include "locations/part3/battle/BattleUI.h"
#include "locations/part3/battle/HitButtonForBattle.h"
#include "locations/part3/battle/HookControl.h"
#include "locations/part3/battle/HookSafeBtn.h"
#include "locations/part3/battle/HP_Progress.h"
#include "locations/part3/battle/KeyControl.h"
#include "locations/part3/battle/LastItem_Battle.h"
#include "locations/part3/battle/LightningControl.h"
#include "locations/part3/battle/LocBattle.h"
#include "locations/part3/battle/PlayerSheriff.h"
#include "locations/part3/battle/PlayerWaldo.h"
#include "locations/part3/battle/RacoonControl.h"
#include "locations/part3/battle/SawControl.h"
#include "locations/part3/battle/SkeletonControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/ui/TextMesh.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>

namespace game {

namespace {

// Both the name of the fight's root object and the target of its buttons' bindings, as BattleUI
// sits on that root.
constexpr const char* kFight = "BattleGame";
constexpr const char* kTexts = "LocationTexts";

// Makes the methods that the scene binds by name known to the registry. A static local is
// initialised once per run of the program, so building the scene again registers nothing twice. A
// new operation needs its line here before a binding can name it.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<KeyControl>("OnMagnetPlaced", &KeyControl::OnMagnetPlaced);
        ops.add<LightningControl>("OnCloudClicked", &LightningControl::OnCloudClicked);
        ops.add<LightningControl>("OnLightningCollected", &LightningControl::OnLightningCollected);
        ops.add<RacoonControl>("OnFoodPlaced", &RacoonControl::OnFoodPlaced);
        ops.add<RacoonControl>("OnCageOpened", &RacoonControl::OnCageOpened);
        ops.add<SawControl>("OnSawPlaced", &SawControl::OnSawPlaced);
        ops.add<SkeletonControl>("OnFeatherPlaced", &SkeletonControl::OnFeatherPlaced);
        ops.add<SkeletonControl>("OnBugCollected", &SkeletonControl::OnBugCollected);
        ops.add<LastItem_Battle>("OnTolvanClicked", &LastItem_Battle::OnTolvanClicked);
        ops.add<BattleUI>("OnPunchClicked", &BattleUI::OnPunchClicked);
        ops.add<BattleUI>("OnBlockClicked", &BattleUI::OnBlockClicked);
        ops.add<BattleUI>("RestartClicked", &BattleUI::RestartClicked);
        return true;
    }();
    (void)done;
}

glm::vec2 vec(const LocationLayout& layout, const char* name) {
    return layout.tunableVec2(name);
}

// A drag onto a marker that shows only once the item lies there; the item is used up.
ItemDefDrag_2& dragOntoMarker(LocationKit& kit, const std::string& item, const std::string& marker) {
    kit.hiddenPicture(marker);
    auto& drag = kit.dragItem(item, marker, {.usedUp = true, .area = LocationKit::Area::targetRadius});
    drag.startDestTransformOn = false;
    return drag;
}

// A drag item that stays where it is dropped goes back among the hall's items there, under the
// fight that comes later.
void keepsItsLayer(ItemDefDrag_2& drag) {
    // An item without a sprite renderer is left as it is. Layer and order are read at this moment,
    // so the item must have its picture before this is called.
    if (const auto* sr = drag.gameObject().getComponent<plat::SpriteRenderer>()) {
        drag.setDestLayer = true;
        drag.destLayerName = sr->sortingLayerName();
        drag.destSortingOrder = sr->sortingOrder();
    }
}

// The sliding door with its lock of symbol wheels; the hook waits behind the door.
HookControl& buildLock(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = b.add<HookControl>("Controls");
    auto& hook = dragOntoMarker(kit, "Hook", "HookOnRope");
    hook.disableInteractionAtStart = true; // behind the door
    control.hook = &hook;
    control.door = &kit.picture("SlidingDoor").gameObject();
    control.doorOpenedPos = layout.tunable("doorOpenedX");

    // The lock's picture comes before the item put on it and before the shackles and wheels, which
    // name it as their parent.
    kit.picture("DoorLock");
    auto& lock = b.item<ItemSafeBase>("DoorLock");
    control.safe = &lock;
    control.shackleClosed = &kit.picture("ShackleClosed", "DoorLock").gameObject();
    control.shackleOpened = &kit.hiddenPicture("ShackleOpened", "DoorLock").gameObject();
    control.shackleClosedTopPos = vec(layout, "shackleTop");
    // Gathered in layout order, so a sprite's place in this list is the number the lock code uses
    // for it. The wheels and the banner take their sprites from the same list, which keeps the
    // painted code and the symbols on the wheels in step.
    std::vector<plat::Sprite> symbols;
    for (int i = 0; i < layout.numbered("WheelSymbol"); ++i) {
        symbols.push_back(kit.spriteOf(numbered("WheelSymbol", i)));
    }
    // The layout decides how many wheels there are. They enter the lock's list in the order of
    // their numbers, starting from 0, so the first entry is the wheel numbered 0.
    for (int i = 0; i < layout.numbered("LockWheel"); ++i) {
        const std::string name = numbered("LockWheel", i);
        kit.picture(name, "DoorLock");
        auto& wheel = b.item<HookSafeBtn>(name);
        // Finishing does not switch a wheel off, so it can be turned on past a symbol and come
        // round again.
        wheel.disableInteractionAtFinish = false;
        wheel.disableInteractionAtStart = true; // the wheels turn only up close
        wheel.symbolsSprites = symbols;
        lock.btns.emplace_back(&wheel);
    }
    // Each entry is an index into the symbol sprites, counted from 0: a code of 2, 0, 1 means the
    // third, the first and the second symbol.
    control.code = layout.tunableInts("lockCode");
    control.camFocusData = &focusPoint(b, "LockFocus");
    control.unlockSound = clip(b, "battleLockOpen");
    control.woodSlideSound = clip(b, "battleDoorSlide");

    // The code, painted on the banner across the hall.
    kit.picture("Banner");
    const std::vector<int> code = control.code;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const std::string name = numbered("BannerSymbol", static_cast<int>(i));
        // The banner is painted from the code itself, so changing lockCode in the layout changes
        // the clue with it. An index outside the sprites throws here and stops the build: with
        // five symbols the entries may run from 0 to 4, and a negative one turns into a huge
        // unsigned number and is refused too.
        kit.picture(name, "Banner").setSprite(symbols.at(static_cast<std::size_t>(code[i])));
    }
    // Returned because buildCage still has to give this control its rope and to wire the drop of
    // its hook.
    return control;
}

// The rope hung on the beam over the cage, the hook on its end lifts the cage door; with the fish
// by the cage the racoon walks out.
void buildCage(LocationKit& kit, HookControl& lock) {
    LocationBuilder& b = kit.builder();
    auto& racoon = b.add<RacoonControl>("Controls");
    kit.picture("Cage");
    kit.picture("CageDoor");
    racoon.eyes = &kit.picture("RacoonEyes").gameObject();
    b.object("Racoon");
    racoon.skAnim = &b.skeleton("Racoon", {RacoonControl::IDLE, RacoonControl::MOVE});
    racoon.racoonTargetPos = &b.object("RacoonTarget");
    // The findables of this location carry different numbers: key 0, lightning 1, racoon 2, ghost
    // 3, bug 4.
    racoon.racoonCollect = &kit.findable<ItemDefClick>("RacoonFound", 2);

    auto& rope = dragOntoMarker(kit, "Rope", "RopeOnBeam");
    // The rope is made here but belongs to the lock's control as well, so buildLock has to run
    // before this function.
    lock.rope = &rope;
    // The hook item comes from buildLock, yet its drop is wired here, where the cage door and the
    // racoon exist. The one event shows the hook on the rope, takes the door away and calls
    // OnCageOpened.
    if (ItemDefDrag_2* hook = lock.hook.get()) {
        showOn(hook->actionFinishedEvent, b.find("HookOnRope"));
        hideOn(hook->actionFinishedEvent, b.find("CageDoor"));
        b.bind(hook->actionFinishedEvent, "Controls", "OnCageOpened");
    }
    // The fish and the opened cage reach the racoon as two separate calls, OnFoodPlaced and
    // OnCageOpened. Nothing in this function fixes which of them comes first.
    auto& fish = dragOntoMarker(kit, "Fish", "FishByCage");
    b.bind(fish.actionFinishedEvent, "Controls", "OnFoodPlaced");
}

// Wires the rock, the magnet and the key to one KeyControl. The key is two objects: KeyInHole is a
// picture in the hole, and Key is the item to collect, which starts disabled and cannot be taken
// until it is enabled.
void buildKey(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& key = b.add<KeyControl>("Controls");
    kit.picture("KeyHole");
    key.keyInHole = &kit.picture("KeyInHole").gameObject();
    auto& rock = kit.swipeItem<ItemMovedAfterSwiped>("KeyRock", {b.swipeTunable("rockSwipe")});
    rock.destPoint = vec(layout, "rockMovedTo");
    rock.dur = layout.tunable("rockMoveTime");
    key.rock = &rock;
    // Unlike the rope and the fish, the magnet has no hidden marker standing in for it: the item
    // itself lies at the hole after the drop, which is why its layer has to be kept.
    auto& magnet = kit.dragItem("Magnet", "KeyHole", {.area = LocationKit::Area::targetRadius});
    keepsItsLayer(magnet);
    key.magnet = &magnet;
    b.bind(magnet.actionFinishedEvent, "Controls", "OnMagnetPlaced");
    key.magnetElectricity_1 = &kit.picture("Spark1").gameObject();
    key.magnetElectricity_2 = &kit.picture("Spark2").gameObject();
    key.keyMoveFromHolePos = vec(layout, "keyPulledTo");
    key.magnetKeyPick = clip(b, "battleMagnetKey");
    auto& found = kit.findable<ItemDefClick>("Key", 0, {.startsDisabled = true});
    key.keyCollect = &found;
}

// Two steps on one control: the finished cloud calls OnCloudClicked, and the bolt calls
// OnLightningCollected when it is taken. The bolt starts disabled, so it cannot be collected ahead
// of the cloud.
void buildLightning(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& lightning = b.add<LightningControl>("Controls");
    auto& cloud = kit.pictureItem<ItemDefDoubleClicked>("ThunderCloud");
    lightning.cloud = &cloud;
    b.bind(cloud.actionFinishedEvent, "Controls", "OnCloudClicked");
    auto& bolt = kit.findable<ItemDefClick>("Lightning", 1, {.startsDisabled = true});
    lightning.lightningBolt = &bolt;
    b.bind(bolt.actionFinishedEvent, "Controls", "OnLightningCollected");
}

// The saw is dropped as itself, like the magnet, and its drop calls OnSawPlaced. The ghost on the
// shelf and the ghost to collect are separate objects, and the control holds both.
void buildSaw(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = b.add<SawControl>("Controls");
    kit.picture("GhostShelf");
    auto& saw = kit.dragItem("Saw", "SawSpot", {.area = LocationKit::Area::targetRadius});
    keepsItsLayer(saw);
    control.saw = &saw;
    b.bind(saw.actionFinishedEvent, "Controls", "OnSawPlaced");
    control.ghost = &kit.picture("GhostOnShelf").gameObject();
    control.ghostFindable = &kit.findable<ItemDefClick>("Ghost", 3);
    // The two ends of the saw's path and the ghost's tilt are layout values, so they can be tuned
    // without touching the code.
    control.sawStartPos = vec(layout, "sawFrom");
    control.sawEndPos = vec(layout, "sawTo");
    control.incline = layout.tunable("ghostIncline");
    control.sawSound_1 = clip(b, "battleSaw1");
    control.sawSound_2 = clip(b, "battleSaw2");
    control.ghostHitSound = clip(b, "battleGhostHit");
}

// This control sits on the Skeleton object and not on Controls, so both bindings below name
// Skeleton as their target. The object is made first, because the audio source, the control and
// the skeleton are added to it by name.
void buildSkeleton(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Skeleton");
    b.add<plat::AudioSource>("Skeleton");
    auto& control = b.add<SkeletonControl>("Skeleton");
    control.skAnim = &b.skeleton("Skeleton", {SkeletonControl::IDLE, SkeletonControl::IDLE_DOWN,
                                              SkeletonControl::IDLE_DOWN_COLLECTED, SkeletonControl::LOUGH,
                                              SkeletonControl::FALL});
    auto& feather = kit.dragItem("Feather", "SkeletonRibs", {.area = LocationKit::Area::targetRadius});
    keepsItsLayer(feather);
    // The control gets the feather's object, not the drag item; the drop itself arrives through
    // the binding below.
    control.feather = &feather.gameObject();
    control.featherRotateDelta = kit.layout().tunable("featherTickle");
    b.bind(feather.actionFinishedEvent, "Skeleton", "OnFeatherPlaced");
    auto& bug = kit.findable<ItemDefClick>("Bug", 4);
    control.bug = &bug;
    b.bind(bug.actionFinishedEvent, "Skeleton", "OnBugCollected");
    control.featherSound = clip(b, "battleFeather");
    control.skeletonLaughing = clip(b, "battleSkeletonLaugh");
    control.skeletonBonesSound = clip(b, "battleBones");
}

// Gathers the fight's numbers and sounds into one value, so the fight's classes need not read the
// layout. The two hp values are taken off a health that runs from 0 to 1: at 0.3 a punch, a
// fighter who never blocks goes 1, 0.7, 0.4, 0.1 and is down with the fourth blow.
BattleData fightData(const LocationBuilder& b) {
    const LocationLayout& layout = b.layout();
    BattleData d;
    d.punchLoadTime = layout.tunable("punchLoadTime");
    d.blockLoadTime = layout.tunable("blockLoadTime");
    d.hpForPunch = layout.tunable("hpForPunch");
    d.hpForBlock = layout.tunable("hpForBlock");
    d.blockDurationForSheriff = layout.tunable("blockDurationForSheriff");
    d.punchDurationForSheriff = layout.tunable("punchDurationForSheriff");
    d.minTimeForAction = layout.tunable("minTimeForAction");
    d.maxTimeForAction = layout.tunable("maxTimeForAction");
    d.punchClip = clip(b, "battlePunch");
    d.sheriffGetHit = clip(b, "battleSheriffHit");
    d.sheriffBlock = clip(b, "battleSheriffBlock");
    d.waldoGetHit = clip(b, "battleWaldoHit");
    d.waldoBlock = clip(b, "battleWaldoBlock");
    d.battleStart = clip(b, "battleStart");
    d.battleWin = clip(b, "battleWin");
    d.battleBgSound = clip(b, "battleFightMusic");
    return d;
}

// A health bar in the top panel: its fill and trailing bar are seen only inside the bar's frame.
HP_Progress& healthBar(LocationKit& kit, const std::string& who) {
    LocationBuilder& b = kit.builder();
    // One stem names all the parts: for Sheriff the frame is SheriffHp, its children are
    // SheriffHpTrail and SheriffHpFill, and the tunable is SheriffHpEmptyShift. The layout has to
    // use the same names.
    const std::string frame = who + "Hp";
    kit.picture(frame, "TopPanel");
    auto& bar = b.add<HP_Progress>(frame);
    auto& mask = b.add<plat::SpriteMask>(frame);
    // The mask is exactly as large as the frame, so the fill vanishes at the frame's edge as it
    // slides out.
    mask.setSize(kit.layout().object(frame).size);
    plat::SpriteRenderer& trail = kit.picture(frame + "Trail", frame);
    plat::SpriteRenderer& fill = kit.picture(frame + "Fill", frame);
    trail.setMaskInteraction(plat::MaskInteraction::VisibleInsideMask);
    fill.setMaskInteraction(plat::MaskInteraction::VisibleInsideMask);
    bar.secondProgress = &trail.gameObject();
    bar.progressMask = &fill;
    // The fill is laid out where a full bar has it, so its x stands for health 1. The shift leads
    // from there to health 0 and is negative for a bar that empties to the left: full at 2 with a
    // shift of -3 puts empty at -1 and half health at 0.5.
    bar.maskMaxPos = kit.layout().object(frame + "Fill").pos.x;
    bar.maskMinPos = bar.maskMaxPos + kit.layout().tunable(who + "HpEmptyShift");
    // The laid out scale counts as full; HP_Progress multiplies it by the health.
    bar.secondProgressMaxScale = trail.transform().localScale().x;
    return bar;
}

// Makes one button with its refill bar and binds its click to an operation of BattleUI on the
// fight's root. The picture creates the object that the collider and the button component are then
// added to by name.
HitButtonForBattle& fightButton(LocationKit& kit, const std::string& name, const char* operation) {
    LocationBuilder& b = kit.builder();
    kit.picture(name, "BottomPanel");
    b.collider(name);
    auto& button = b.add<HitButtonForBattle>(name);
    b.bind(button.OnClicked, kFight, operation);
    button.progressMask = &kit.picture(name + "Refill", name).gameObject();
    // The bar is a child of the button, so this is a local height: a refill starts at 0 and ends
    // here.
    button.progressUpperPos = kit.layout().tunable("refillRise");
    return button;
}

// The fist fight over the location, hidden until the goal starts it.
BattleGame& buildFight(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    // Everything in the fight hangs below this root, so its active flag shows or hides the whole
    // fight.
    plat::GameObject& root = b.object(kFight);
    b.add<plat::AudioSource>(kFight);
    auto& game = b.add<BattleGame>(kFight);
    auto& ui = b.add<BattleUI>(kFight);
    game.battleUI = &ui;
    game.data = fightData(b);

    kit.picture("FightBackdrop", kFight);
    kit.clickTarget("FightBackdrop"); // holds the touches off the location below
    kit.picture("Arena", kFight);
    // The arena is what BattleUI shakes when the sheriff is hit. FightWaldo is its child and
    // shakes along, while the sheriff's arms and the panels hang from the root and stay still.
    ui.locBg = &b.find("Arena");
    b.object("FightWaldo", "Arena");
    using W = PlayerWaldo;
    auto& waldoSk = b.skeleton("FightWaldo", {W::IDLE, W::GET_HIT_BLOCK, W::GET_HIT_NO_BLOCK_TOOTH,
                                              W::MAKE_HIT_1, W::MAKE_HIT_2, W::DEAD_ANIM});
    auto& waldo = b.add<PlayerWaldo>("FightWaldo");
    waldo.skAnim = &waldoSk;
    game.waldo = &waldo;

    b.object("Sheriff", kFight);
    auto& sheriff = b.add<PlayerSheriff>("Sheriff");
    sheriff.handsPunch_1 = &kit.hiddenPicture("FistRight", "Sheriff").gameObject();
    sheriff.handsPunch_2 = &kit.hiddenPicture("FistLeft", "Sheriff").gameObject();
    sheriff.handsBlock = &kit.hiddenPicture("BlockArms", "Sheriff").gameObject();
    sheriff.handsPunchPosStart_1 = vec(layout, "fistRightStart");
    sheriff.handsPunchPosStart_2 = vec(layout, "fistLeftStart");
    game.sheriff = &sheriff;
    // The interface needs the same sheriff as the game: its buttons call his moves, and its Init
    // listens for the blows he takes.
    ui.sheriff = &sheriff;
    ui.sheriffRedScreen = &kit.hiddenPicture("RedScreen", kFight);

    kit.picture("TopPanel", kFight);
    ui.topPanel = &b.find("TopPanel");
    kit.picture("SheriffFace", "TopPanel");
    kit.picture("WaldoFace", "TopPanel");
    // The bars are placed inside TopPanel, so the panel must exist by now; they slide away with it
    // when the fight ends.
    sheriff.hpProgress = &healthBar(kit, "Sheriff");
    waldo.hpProgress = &healthBar(kit, "Waldo");
    b.object("BottomPanel", kFight);
    ui.bottomPanel = &b.find("BottomPanel");
    ui.punchButton = &fightButton(kit, "PunchButton", "OnPunchClicked");
    ui.blockButton = &fightButton(kit, "BlockButton", "OnBlockClicked");

    plat::GameObject& restart = b.object("RestartScreen", kFight);
    kit.picture("RestartShade", "RestartScreen");
    kit.clickTarget("RestartShade");
    ui.restartNote = &kit.text("RestartNote", "RestartScreen", layout.tunable("restartFontSize"));
    ui.restartText = {kTexts, "Battle_restartNote"};
    // The restart button is a child of the restart screen and so appears and goes with it.
    clickTarget(kit, "RestartFight", kFight, "RestartClicked", "RestartScreen");
    restart.setActive(false);
    ui.restartGameScreen = &restart;

    // Beside the restart screen, not on it: once offered it stays for the bouts that follow.
    MiniGameUI& strip =
        puzzleStrip(b, kFight, "battle_fight", LocName::Battle, "fightStripPos", false, false);
    strip.gameObject().setActive(false); // offered from the second loss on
    ui.miniGameUI = &strip;
    root.setActive(false);
    return game;
}

} // namespace

std::filesystem::path battleLayoutPath() {
    return locationLayoutDir() / "part3" / "battle" / "battle.json";
}

plat::GameObject& buildBattle(plat::Engine& engine) {
    // The layout lives only until this call returns, so nothing that outlasts the build may keep a
    // reference to it.
    const LocationLayout layout = LocationLayout::fromFile(battleLayoutPath());
    return buildBattle(engine, layout);
}

plat::GameObject& buildBattle(plat::Engine& engine, const LocationLayout& layout) {
    // Comes before the first binding, since bindings refer to operations by name.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Battle");
    auto& loc = root.addComponent<LocBattle>();
    loc.bgMusic = b.sound("battleMusic");
    LocationKit kit(b, loc);

    // The hook, racoon, key, lightning and saw controls are all added to this object by name, so
    // it is made before their build functions run.
    b.object("Controls");
    HookControl& lock = buildLock(kit);
    buildCage(kit, lock);
    buildKey(kit);
    buildLightning(kit);
    buildSaw(kit);
    buildSkeleton(kit);

    // This Waldo stands in the hall; the one who fights is FightWaldo, a separate object in the
    // arena.
    b.object("Waldo");
    b.skeleton("Waldo", {"idle"});
    loc.waldoCloud = &kit.touchCloud("WaldoCloud");
    loc.tolvanCloud = &kit.touchCloud("TolvanCloud");

    // Tolvan in chains: the chains are the goal's card, his click frees him once Waldo is beaten.
    b.object("Tolvan");
    auto& tolvanSk = b.skeleton("Tolvan", {LastItem_Battle::IDLE, LastItem_Battle::CLICK_HELP,
                                           LastItem_Battle::RELEASE, LastItem_Battle::AFTER_RELEASE});
    auto& tolvan = b.item<ItemDefClick>("Tolvan");
    tolvan.disableInteractionAtFinish = false; // he asks for help on every click
    kit.picture("Chains");
    // The goal sits on the chains but is driven by Tolvan: his clicks reach it through the
    // OnTolvanClicked binding below.
    auto& goal = b.item<LastItem_Battle>("Chains");
    goal.disableInteractionAtStart = true; // the chains themselves take no touch
    goal.tolvanClick = &tolvan;
    goal.tolvanAnim = &tolvanSk;
    goal.waldoAnim = &b.find("Waldo");
    goal.waldoCloud = loc.waldoCloud;
    goal.battleGame = &buildFight(kit);
    b.bind(tolvan.actionFinishedEvent, "Chains", "OnTolvanClicked");
    // Handed over last, when the fight, the clouds and the animations it refers to are all in
    // place.
    kit.goal(goal);
    return root;
}

} // namespace game
