/*
 * Builds the dungeon from a layout: each helper creates the objects of one puzzle, attaches their
 * controls and wires up handles, sounds and events. The helpers share one LocationKit and its
 * builder and address objects by name, so the order of creation matters: an object must exist
 * before a component is added to it or a handle to it is taken. Things that come into play later
 * are built here as well, but start inactive, hidden, see-through or closed to input, and the
 * controls hold the handles to bring them out.
 */
#include "locations/part3/dungeon/DungeonScene.h"

#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemDefSpin.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ObjectSwitch.h"
#include "locations/kit/ScenePieces.h"
#include "locations/part3/dungeon/CandleControl_2.h"
#include "locations/part3/dungeon/CandlesControl.h"
#include "locations/part3/dungeon/DungeonClueControl.h"
#include "locations/part3/dungeon/DungeonDogControl.h"
#include "locations/part3/dungeon/DungeonFleytaControl.h"
#include "locations/part3/dungeon/DungeonMiniGameCntrol.h"
#include "locations/part3/dungeon/DungeonPipeControl.h"
#include "locations/part3/dungeon/DungeonToiletControl.h"
#include "locations/part3/dungeon/DungeonWaldoControl.h"
#include "locations/part3/dungeon/LastItem_Dungeon.h"
#include "locations/part3/dungeon/LocDungeon.h"
#include "locations/part3/dungeon/ShadowCupControl.h"
#include "locations/part3/dungeon/ShadowCupHook.h"
#include "locations/part3/dungeon/WaterBucketControl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>

namespace game {

namespace {

// Gives names to the methods that animator events and bound events call by string, such as
// NoteAnimationComplete. A new event name used below needs its entry here. The static local runs
// the registration once, however often the location is built.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<DungeonClueControl>("RegisterEscape", &DungeonClueControl::RegisterEscape);
        ops.add<DungeonMiniGameCntrol>("OnSkipButtonClicked", &DungeonMiniGameCntrol::OnSkipButtonClicked);
        ops.add<DungeonFleytaControl>("NoteAnimationComplete", &DungeonFleytaControl::NoteAnimationComplete);
        ops.add<CandleControl_2>("OnCandleAnimationFinished", &CandleControl_2::OnCandleAnimationFinished);
        ObjectSwitch::registerOperations();
        return true;
    }();
    (void)done;
}

// A sprite that starts see-through: a flame or a splash that fades in when it is lit.
plat::SpriteRenderer& clearPicture(LocationKit& kit, const std::string& name, const std::string& parent) {
    plat::SpriteRenderer& sr = kit.picture(name, parent);
    // Only the alpha changes, so a later fade to 1 brings the picture back in its own tint.
    sr.setColor(sr.color().withAlpha(0.0f));
    return sr;
}

// A match: a stick drawn as its picture with a flame at its head. The flame's shape is tested
// against the wicks, never touched, so its collider stays out of the pointer's world.
ItemDefDrag_2& match(LocationKit& kit, const std::string& name) {
    LocationBuilder& b = kit.builder();
    kit.picture(name);
    auto& stick = b.item<ItemDefDrag_2>(name);
    stick.disableInteractionAtFinish = false; // dropped anywhere, it slides home and is used again
    // The flame's name is derived from the stick's: match(kit, "Match2") creates Match2Flame, and
    // callers fetch its renderer and collider by that name. As a child of the stick, the flame
    // travels with the drag.
    const std::string flame = name + "Flame";
    clearPicture(kit, flame, name);
    b.collider(flame);
    b.get<plat::Collider2D>(flame).setEnabled(false);
    return stick;
}

void buildCandelabra(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    // The findables are numbered across the helpers without a repeat: Rope 0, Shadow 1, Candles 2,
    // Lamp 3, Bucket 4. This one is visible from the start but disabled, as the candles have to be
    // lit first.
    auto& candles = kit.findable<ItemDefClick>("Candles", 2, {.startsDisabled = true});
    auto& control = b.add<CandleControl_2>("Candles");
    control.FF_candles = &candles;
    control._candleHeadPointToBurn = &b.object("CandlesWick", "Candles");
    kit.hiddenPicture("CandlesFlame", "Candles");
    auto& flames = b.add<ObjectSwitch>("Candles");
    flames.show = {&b.find("CandlesFlame")};
    // Event times are fractions of the state's length. With a candlesLitTime of 2, apply comes at
    // 0.02 and OnCandleAnimationFinished at 2, the end of the state, which does not loop.
    auto lit = std::make_shared<plat::AnimatorController>();
    lit->addState("Lit", layout.tunable("candlesLitTime"), false);
    lit->addEvent("Lit", {0.01f, "apply", {}});
    lit->addEvent("Lit", {1.0f, "OnCandleAnimationFinished", {}});
    auto& animator = b.add<plat::Animator>("Candles", lit);
    // Off at the start, or the Lit state would run with nobody having lit the candles.
    animator.setEnabled(false);
    control._candlesAnimator = &animator;
    ItemDefDrag_2& stick = match(kit, "Match");
    control._match = &stick;
    control._matchFireSpriteRenderer = &b.get<plat::SpriteRenderer>("MatchFlame");
    control._matchFireCollider = &b.get<plat::Collider2D>("MatchFlame");
}

void buildCandleStub(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = b.add<CandlesControl>("Controls");
    kit.picture("OldCandle");
    // Built visible, unlike StubFlame: this candle already burns, and its flame marks the point
    // where the control looks for fire.
    kit.picture("OldCandleFlame", "OldCandle");
    control._fireCandleHeadPoint = &b.find("OldCandleFlame");
    kit.picture("CandleStub");
    control._candleHeadPointToBurn = &b.object("StubWick", "CandleStub");
    control._candleBurnFire = &clearPicture(kit, "StubFlame", "CandleStub");
    ItemDefDrag_2& stick = match(kit, "Match2");
    control._match = &stick;
    control._matchFireSpriteRenderer = &b.get<plat::SpriteRenderer>("Match2Flame");
    control._matchFireCollider = &b.get<plat::Collider2D>("Match2Flame");
    kit.picture("Holder0");
    kit.picture("Holder1");
    // Each loose candle has a holder of its own as its target, LooseCandle0 with Holder0 and
    // LooseCandle1 with Holder1, and is accepted within that holder's radius.
    control._dragableCandle =
        &kit.dragItem("LooseCandle0", "Holder0", {.area = LocationKit::Area::targetRadius});
    control._dragableCandle_1 =
        &kit.dragItem("LooseCandle1", "Holder1", {.area = LocationKit::Area::targetRadius});
    kit.findable<ItemDefClick>("Lamp", 3);
    // Switched off as a whole object, so it can be neither seen nor clicked. The control gets the
    // handle it needs to bring the lamp out.
    b.find("Lamp").setActive(false);
    control.FF_Candle = &b.get<Findable>("Lamp");
}

void buildToilet(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& toilet = b.add<DungeonToiletControl>("Controls");
    kit.findable<ItemDefClick>("Rope", 0, {.startsDisabled = true});
    toilet.FF_Rope = &b.get<ItemDefClick>("Rope");
    kit.picture("Toilet");
    // What the toilet shows comes in pairs, one picture visible and one hidden: DirtyWater with
    // DirtyWaterOut, ToiletChain with ToiletChainPulled. The control gets both halves of each
    // pair, so it can switch between them.
    toilet._dirtyWater = &kit.picture("DirtyWater");
    toilet._dirtyWaterOut = &kit.hiddenPicture("DirtyWaterOut");
    auto& handle = kit.swipeItem("ToiletChain", {b.swipeTunable("flushSwipe")});
    handle.disableInteractionAtFinish = false; // flushed as often as the player likes
    toilet._toiletHandle = &handle;
    toilet._toiletHandlePulled = &kit.hiddenPicture("ToiletChainPulled");
    auto& plunger = kit.dragItem("Plunger", "ToiletBowl", {.area = LocationKit::Area::targetRadius});
    toilet._toiletPlumber = &plunger;
    toilet._toiletPlungerAnimCompletePos = layout.tunableVec2("plungerPutAway");
    toilet._toiletFlush = b.sound("dungeonFlush").clip;
    toilet._plunger = b.sound("dungeonPlunger").clip;
}

void buildCupAndHooks(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = b.add<ShadowCupControl>("Controls");
    std::vector<plat::Handle<DragSlot>> slots;
    // The layout stores the hook's number as a float, hence the cast. With shadowHook at 2,
    // HookSlot2 holds the findable Shadow and the other slots get plain pictures such as
    // HookShadow0. The value must name an existing hook, or FF_ParentHook and FF_Shadow stay
    // unset.
    const int parent = static_cast<int>(layout.tunable("shadowHook"));
    for (int i = 0; i < layout.numbered("Hook"); ++i) {
        const std::string hook = numbered("Hook", i);
        kit.picture(hook);
        const std::string slot = numbered("HookSlot", i);
        // The slot is a child of its hook, and slotID repeats the hook's number.
        b.object(slot, hook);
        auto& s = b.add<ShadowCupHook>(slot);
        s.slotID = i;
        if (i == parent) {
            auto& shadow = kit.findable<ItemDefClick>("Shadow", 1, {.parent = slot});
            // Hidden by hand, since a findable is built active, while the other hooks' shadows
            // come hidden from hiddenPicture.
            shadow.gameObject().setActive(false);
            s._shadow = &b.get<plat::SpriteRenderer>("Shadow");
            control.FF_ParentHook = &s;
            control.FF_Shadow = &shadow;
        } else {
            s._shadow = &kit.hiddenPicture(numbered("HookShadow", i), slot);
        }
        // Added in hook order, so a slot's place in the list equals its slotID. The cup gets the
        // whole list below and may hang on any of these hooks.
        slots.emplace_back(&s);
    }
    kit.picture("Cup");
    auto& cup = b.item<ItemDragToSlots>("Cup");
    cup.slots = slots;
    cup.placingAreaRadius = layout.tunable("hookRadius");
    cup.disableInteractionAtFinish = false; // hung from hook to hook
    control._cup = &cup;
}

// Returns the control because the bucket's control needs a handle to it.
DungeonPipeControl& buildPipe(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& pipe = b.add<DungeonPipeControl>("Controls");
    kit.picture("PipeGap");
    // LittlePipe carries two items on one object, this swipe and the drag added below. Only the
    // swipe is on at first; when it finishes, DungeonPipeControl destroys it and enables the drag.
    auto& little = kit.swipeItem<ItemMovedAfterSwiped>("LittlePipe", {b.swipeTunable("littlePipeSwipe")});
    little.destPoint = layout.tunableVec2("littlePipeOut");
    little.dur = layout.tunable("littlePipeOutTime");
    auto& carried = b.add<ItemDefDrag_2>("LittlePipe");
    // The drop is accepted within the gap's own radius, taken from the layout, so resizing PipeGap
    // there changes both.
    carried.placingAreaRadius = layout.object("PipeGap").radius;
    carried.destPosTransform = &b.find("PipeGap");
    carried.setEnabled(false); // taken up once the pipe is out of its crack
    pipe._liitlePipe = &little;
    auto& fake = kit.pictureItem<ItemDefSpin>("FakeValve");
    fake.disableInteractionAtStart = true; // stuck: the pipe it turns is broken
    pipe._pipeVintFake = &fake;
    // Fully set up, yet inactive and closed to input. Once the little pipe is in the gap,
    // DungeonPipeControl turns this valve to the dummy's angle, shows it in the dummy's place and
    // enables it.
    auto& valve = kit.pictureItem<ItemDefSpin>("Valve");
    valve.RotateLapAmount = layout.tunable("valveLaps");
    valve.disableInteractionAtStart = true;
    valve._spinSound = b.sound("dungeonValve").clip;
    valve._source = &b.add<plat::AudioSource>("Valve");
    valve.gameObject().setActive(false);
    pipe._pipeVint = &valve;
    pipe._waterDrop = &kit.hiddenPicture("WaterDrop");
    pipe._waterSpilled = &kit.hiddenPicture("WaterSplash");
    pipe._waterDropSound = b.sound("dungeonDrop").clip;
    return pipe;
}

// The broom is three separate items that stand in for one another: Broom goes to the pail's mouth,
// WetBroom to the dirt on the floor, DirtyBroom back to the pail. Only the first can be seen and
// dragged at the start.
void buildBucketAndBroom(LocationKit& kit, DungeonPipeControl& pipe) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = b.add<WaterBucketControl>("Controls");
    control._pipeControl = &pipe;
    auto& pail = kit.swipeItem<ItemMovedAfterSwiped>("Pail", {b.swipeTunable("pailSwipe")});
    pail.destPoint = layout.tunableVec2("pailUnderPipe");
    pail.dur = layout.tunable("pailMoveTime");
    control._bucket = &pail;
    control._bucketWater = &kit.hiddenPicture("PailWater", "Pail");
    control._bucketDirt = &kit.hiddenPicture("PailDirt", "Pail");
    // A child of the pail, so the target of both the dry and the dirty broom moves along when the
    // pail slides under the pipe.
    b.object("PailMouth", "Pail");
    // The findable Bucket is an object apart from the Pail that holds it: the pail can be swiped
    // from the start, while Bucket stays inactive until the control needs it.
    kit.findable<ItemDefClick>("Bucket", 4, {.parent = "Pail"});
    b.find("Bucket").setActive(false);
    control.FF_BucketClickCatcher = &b.find("Bucket");

    // FloorDirt serves twice, as the picture to clean away and as the wet broom's target.
    control._floorDirt = &kit.picture("FloorDirt");
    control._broomFloorDirtTarget = &b.find("FloorDirt");
    auto& dry = kit.dragItem("Broom", "PailMouth", {.area = LocationKit::Area::targetRadius});
    control._broom = &dry;
    auto& wet = kit.dragItem("WetBroom", "FloorDirt", {.area = LocationKit::Area::targetRadius});
    wet.endDestTransformOn = false; // the dirt it sweeps away stays gone
    wet.gameObject().setActive(false);
    control._broomWet = &wet;
    b.object("BroomSweeping");
    auto& sweep = b.skeleton("BroomSweeping", {"sweep"});
    // Plays once without looping, and the object stays inactive until the sweeping is to be shown.
    sweep.setStartingAnimation("sweep", false);
    sweep.gameObject().setActive(false);
    control._broomSpine = &sweep;
    auto& dirty = kit.dragItem("DirtyBroom", "PailMouth", {.area = LocationKit::Area::targetRadius});
    // Unlike WetBroom this one stays active; it is kept out of play by the closed input and the
    // zero alpha set next, so it can be faded in.
    dirty.disableInteractionAtStart = true;
    b.get<plat::SpriteRenderer>("DirtyBroom").setColor(plat::Color{1.0f, 1.0f, 1.0f, 0.0f});
    control._dirtyBroom = &dirty;
    control.DirtyBroomReturnPos = layoutPoint(layout, "DirtyBroomAside");
    control._broomSmack = b.sound("dungeonBroomDip").clip;
    control._broomFloor = b.sound("dungeonSweep").clip;
}

// Everything hangs under the SymbolPuzzle object, which also carries the controller, so switching
// that one object on or off opens or closes the whole puzzle.
DungeonMiniGameCntrol& buildSymbolPuzzle(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    plat::GameObject& root = b.object("SymbolPuzzle");
    auto& puzzle = b.add<DungeonMiniGameCntrol>("SymbolPuzzle");
    auto& bg = kit.picture("PuzzleBg", "SymbolPuzzle");
    kit.clickTarget("PuzzleBg"); // the dark itself, no thing to draw: a plain click target
    puzzle._blackBackground = &bg;
    kit.picture("Board", "SymbolPuzzle");
    // The slots are pictures only, one above and one below for each column; the rules about what
    // fits where are the board's.
    for (int c = 0; c < DungeonSymbolBoard::COLS; ++c) {
        kit.picture(numbered("TopSlot", c), "Board");
        kit.picture(numbered("BottomSlot", c), "Board");
    }
    auto& plate = kit.swipeItem("Plate", {SwipeDirection::left, SwipeDirection::right}, "Board");
    plate.disableInteractionAtFinish = false; // slid again and again
    puzzle._symbolsMovablePlate = &plate;
    // Heights in the Board's local space: the tiles are its children and the controller moves them
    // with moveLocalY. Moving the board therefore needs no change to these three values.
    puzzle._symbolYPosInTopSlots = layout.tunable("symbolTopY");
    puzzle._symbolYPosInMovablePlate = layout.tunable("symbolPlateY");
    puzzle._symbolYPosInBottomSlots = layout.tunable("symbolBottomY");
    for (int i = 0; i < layout.numbered("Symbol"); ++i) {
        const std::string name = numbered("Symbol", i);
        auto& tile = kit.swipeItem(name, {SwipeDirection::up, SwipeDirection::down}, "Board");
        tile.disableInteractionAtFinish = false; // swiped again and again
        // The record is filled in place through the returned reference. Index must be set by the
        // time onStarted runs, which looks it up in the board's top row to find the tile's column.
        DungeonMiniGameSymbol& s = puzzle._symbols.emplace_back();
        s.SymbolSwipe = &tile;
        s._symbolLight = &kit.hiddenPicture(name + "Light", name);
        s.Index = i + 1; // the board's symbols count from 1: 0 is a free cell
    }
    MiniGameUI& ui =
        puzzleStrip(b, "SymbolPuzzle", "dungeon_symbols", LocName::Dungeon, "puzzleStrip", false, false);
    ui.gameObject().setActive(true); // shown with its puzzle
    b.bind(ui.onSkipClickedEvent, "SymbolPuzzle", "OnSkipButtonClicked");
    // Hidden until OpenMiniGame activates it, and done last, when all the parts are in place.
    root.setActive(false);
    return puzzle;
}

// Builds the way to the ending: the symbol puzzle, the box in the wall, the flute, the dog, the
// key and the cell lock. DungeonClueControl is given the puzzle, the box, the flute and the dog,
// so it links the stages; the lock is registered as the location's goal.
void buildGoal(LocationKit& kit, LocDungeon& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    DungeonMiniGameCntrol& puzzle = buildSymbolPuzzle(kit);

    b.object("Clue");
    auto& clue = b.add<DungeonClueControl>("Clue");
    clue._miniGame = &puzzle;
    clue._doorOpened = &kit.hiddenPicture("WallHole");
    auto& box = kit.pictureItem<ItemDefClick>("WallBox");
    box.disableInteractionAtStart = true;
    clue._boxInsideTheWall = &box;
    clue._wallBoxPosOutsideTheWall = layoutPoint(layout, "WallBoxOut");
    // WallBox is handed over twice, as the item to click and as the plain object showing the
    // closed box, whose counterpart is the hidden OpenBox.
    clue._closedBox = &b.find("WallBox");
    clue._openedBox = &kit.hiddenPicture("OpenBox").gameObject();
    clue._doorClosed = &kit.picture("WallDoor");
    clue._clueAppearSound = b.sound("dungeonWallOpens").clip;
    clue._chestOpenSound = b.sound("dungeonBoxOpens").clip;

    kit.picture("Flute");
    auto& flute = b.add<DungeonFleytaControl>("Flute");
    flute._targetAnimScale = layout.tunable("fluteScale");
    flute._animTargetposition = layoutPoint(layout, "FlutePlays");
    flute._floot = b.sound("dungeonFlute").clip;
    auto notes = std::make_shared<plat::AnimatorController>();
    // This state loops, so NoteAnimationComplete is called at the end of every round, and a stop
    // waits for the next one. With a fluteNoteTime of 2, a stop asked for at 3 takes effect at 4.
    notes->addState("Play", layout.tunable("fluteNoteTime"), true);
    notes->addEvent("Play", {1.0f, "NoteAnimationComplete", {}});
    auto& tune = b.add<plat::Animator>("Flute", notes);
    // The flute's isPlaying reads this very flag, so an animator left on would report the flute as
    // playing before it has flown out.
    tune.setEnabled(false);
    flute._fleytaAnimator = &tune;
    // The small size it starts from; StartAniamation scales it from here to fluteScale.
    flute.transform().setLocalScale(glm::vec3(layout.tunable("fluteStartScale")));
    clue._fleyta = &flute;

    b.object("Dog");
    using Dog = DungeonDogControl::DogAnimNames;
    auto& dog = b.add<DungeonDogControl>("Dog");
    // The clips are passed by the same constants that DungeonDogControl declares, so a clip
    // renamed in the skeleton has to be changed in one place only.
    dog._dog = &b.skeleton("Dog", {Dog::idle, Dog::sleep, Dog::sleep3});
    // Must be on the dog's own object, because the control's clicks come from there.
    kit.clickTarget("Dog");
    dog._dogBark = b.sound("dungeonBark").clip;
    dog._keyDrop = b.sound("dungeonKeyDrop").clip;
    clue._dogControl = &dog;

    kit.picture("CellLock");
    auto& goal = b.item<LastItem_Dungeon>("CellLock");
    goal.disableInteractionAtStart = true; // the key opens it
    goal._clue = &clue;
    auto& key =
        kit.dragItem("CellKey", "CellLock", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    // Out of sight until the dog falls asleep and drops it; the dog's control gets the handle just
    // below.
    key.gameObject().setActive(false);
    dog._key = &key;
    // Placing the key reports to the Clue object, not to the lock. The call goes by name, so it
    // depends on the RegisterEscape entry in registerOperations.
    b.bind(key.actionFinishedEvent, "Clue", "RegisterEscape");
    kit.goal(goal);

    // Waldo behind the bars, and the talk as the sheriff comes in.
    b.object("Waldo");
    auto& waldo = b.add<DungeonWaldoControl>("Waldo");
    waldo._waldo = &b.skeleton("Waldo", {"idle"});
    waldo._waldo->setStartingAnimation("idle", true);
    // Waldo's control works with the location itself, which is why loc is passed to this helper.
    waldo._location = &loc;
    waldo._lastAnimPos = layoutPoint(layout, "WaldoSteppedBack");
    waldo._narrativeCloud = &kit.touchCloud("WaldoCloud");
    kit.picture("CellBars");
}

} // namespace

std::filesystem::path dungeonLayoutPath() {
    return locationLayoutDir() / "part3" / "dungeon" / "dungeon.json";
}

// Reads the layout from its default path and passes it to the overload below, which also takes a
// layout already loaded. The local copy lives until that build has returned.
plat::GameObject& buildDungeon(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(dungeonLayoutPath());
    return buildDungeon(engine, layout);
}

plat::GameObject& buildDungeon(plat::Engine& engine, const LocationLayout& layout) {
    // Comes before any building, since the helpers bind events to methods by these names.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Dungeon");
    auto& loc = root.addComponent<LocDungeon>();
    loc._background = b.sound("dungeonMusic");
    LocationKit kit(b, loc);

    // The toilet, cup, stub, pipe and bucket controls are all added to this one object, so it has
    // to exist before their helpers run.
    b.object("Controls");
    buildToilet(kit);
    buildCupAndHooks(kit);
    buildCandelabra(kit);
    buildCandleStub(kit);
    // buildPipe runs first, as the argument, so the pipe's control is ready when the bucket's
    // control takes its handle.
    buildBucketAndBroom(kit, buildPipe(kit));
    buildGoal(kit, loc);
    return root;
}

} // namespace game
