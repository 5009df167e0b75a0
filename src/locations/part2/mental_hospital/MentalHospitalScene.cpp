/*
 * Builds the ward's object tree from its layout and wires it together. Each build function handles
 * one corner of the room: it creates the objects, hands the controller handles to the pieces it
 * drives, and binds events to operations by object name and operation name. Those names are plain
 * strings, so they have to match what registerOperations lists and what the objects are called.
 * Positions, counts and tunables come from the layout, while domino values come from DominoRules.
 * The public entry registers the operations, then builds the corners in turn and returns the root.
 */
#include "locations/part2/mental_hospital/MentalHospitalScene.h"

#include "interaction/anim/HospitalFly.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/part2/mental_hospital/BedControl.h"
#include "locations/part2/mental_hospital/DominoGame.h"
#include "locations/part2/mental_hospital/ItemLastMentalHospital.h"
#include "locations/part2/mental_hospital/LampControl.h"
#include "locations/part2/mental_hospital/LizardControl.h"
#include "locations/part2/mental_hospital/LocMentalHospital.h"
#include "locations/part2/mental_hospital/MouseControl.h"
#include "locations/part2/mental_hospital/NewspaperControl.h"
#include "locations/part2/mental_hospital/PatientPinkControl.h"
#include "locations/part2/mental_hospital/PatientSocksControl.h"
#include "locations/part2/mental_hospital/Tile.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/scene/Transform.h"
#include "ui/narrative/NarrativeCloud.h"

#include <stdexcept>
#include <string>

namespace game {

namespace {

// The board's object name serves as the parent of its tiles, markers and panels and as the target
// of the skip binding, so all of them have to use this one constant.
constexpr const char* kBoard = "DominoGame";

// The static initialiser runs the registrations on the first call only, so building the scene
// again does not add them twice. An operation belongs to a type as well as a name, which is why
// "patientClicked" can stand for both the pink patient and the walker. A method newly bound in a
// build function needs its entry here.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<LampControl>("cordFreed", &LampControl::cordFreed);
        ops.add<LizardControl>("lizardClicked", &LizardControl::lizardClicked);
        ops.add<LizardControl>("medicineGiven", &LizardControl::medicineGiven);
        ops.add<LizardControl>("wrongMedicineGiven", &LizardControl::wrongMedicineGiven);
        ops.add<LizardControl>("zzCollected", &LizardControl::zzCollected);
        ops.add<MouseControl>("cheesePlaced", &MouseControl::cheesePlaced);
        ops.add<MouseControl>("mouseCollected", &MouseControl::mouseCollected);
        ops.add<PatientPinkControl>("patientClicked", &PatientPinkControl::patientClicked);
        ops.add<PatientPinkControl>("medicineRightPlaced", &PatientPinkControl::medicineRightPlaced);
        ops.add<PatientPinkControl>("medicineWrongPlaced", &PatientPinkControl::medicineWrongPlaced);
        ops.add<PatientPinkControl>("starsCollected", &PatientPinkControl::starsCollected);
        ops.add<PatientSocksControl>("patientClicked", &PatientSocksControl::patientClicked);
        ops.add<PatientSocksControl>("socksCollected", &PatientSocksControl::socksCollected);
        ops.add<ItemLastMentalHospital>("velmiraClicked", &ItemLastMentalHospital::velmiraClicked);
        ops.add<ItemLastMentalHospital>("gameClicked", &ItemLastMentalHospital::gameClicked);
        ops.add<DominoGame>("skipClicked", &DominoGame::skipClicked);
        return true;
    }();
    (void)done;
}

// The findables in the order of their stored bits.
constexpr const char* kFindables[] = {"Teddy", "Lamp", "ZZ", "Mouse", "Newspaper", "Stars", "Socks"};

// "Mouse" gives 3, its position in kFindables. An unknown name throws, so a misspelled findable
// stops the build instead of taking another one's bit.
int indexOf(const std::string& name) {
    for (int i = 0; i < static_cast<int>(std::size(kFindables)); ++i) {
        if (name == kFindables[i]) {
            return i;
        }
    }
    throw std::runtime_error("'" + name + "' is no findable of the mental hospital");
}

// A findable another picture shows until it is found: a skeleton's clip, or the running mouse.
ItemDefClick& drawnByOther(LocationKit& kit, const std::string& name, const std::string& parent = {}) {
    auto& item = kit.findable(name, indexOf(name), {.parent = parent});
    // Only the renderer is switched off; the object and its item remain, so the thing can still be
    // found where the other picture draws it.
    kit.builder().find(name).getComponent<plat::SpriteRenderer>()->setEnabled(false);
    return item;
}

void buildBed(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& bed = kit.swipeItem<BedControl>("Bed", {SwipeDirection::left, SwipeDirection::right});
    bed.disableInteractionAtFinish = false; // swiped again until the last cover
    // The layout decides how many covers there are. With three, i runs from 0 to 2 and the teddy
    // below becomes a child of cover 2, so adding a cover to the layout moves the teddy to the new
    // last one.
    for (int i = 0; i < b.layout().numbered("BedCover"); ++i) {
        bed.covers.emplace_back(&kit.picture(numbered("BedCover", i), "Bed").gameObject());
    }
    // The last state of the bed shows what lay under the covers.
    kit.findable("Teddy", indexOf("Teddy"),
                 {.parent = numbered("BedCover", b.layout().numbered("BedCover") - 1)});
}

void buildLamp(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    // The lamp starts disabled because LampControl enables it on the last swipe. The chain holds a
    // handle to it both to move it and to open it for the click.
    auto& lamp = kit.findable("Lamp", indexOf("Lamp"), {.startsDisabled = true});
    auto& chain = kit.pictureItem<LampControl>("LampChain");
    chain.lampFind = &lamp;
    // Measured in the lamp's own local space, since LampControl reads its starting height from the
    // local position and sets the local position on each swipe.
    chain.finalLampY = b.layout().tunable("finalLampY");
}

void buildWindow(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    // Created before the window is wired, because the web handle below is looked up by this name.
    kit.picture("Cobweb");
    auto& window = kit.pictureItem<NewspaperControl>("Window");
    window.window = &kit.picture("WindowSash", "Window").gameObject();
    window.windowOpenedPos = layout.tunable("windowOpenedPos");
    window.web = &b.find("Cobweb");
    // The paper that flies and the newspaper that is found are two separate objects; the
    // controller gets a handle to each.
    plat::GameObject& paper = kit.picture("FlyingPaper").gameObject();
    paper.transform().setEulerAngles({0.0f, 0.0f, layout.tunable("paperTilt")});
    window.paperMove = &paper;
    window.paperWooshSound = clip(b, "hospitalPaperWoosh");
    auto& newspaper = kit.findable("Newspaper", indexOf("Newspaper"));
    window.newspaperFind = &newspaper;
    // The paper's landing shakes the cobweb that held the lamp's cord.
    b.bind(window.actionFinishedEvent, "LampChain", "cordFreed");
}

void buildLizard(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& lizard = kit.controller<LizardControl>("LizardControl");
    plat::SpriteRenderer& area = kit.picture("FlyArea");
    area.setEnabled(false); // only its bounds count
    lizard.detectFlyArea = &area;
    // The order of the catch points matters: LizardControl uses the index of the closest one to
    // choose the top, middle or bottom snap, so point 0 has to be the top one.
    for (int i = 0; i < static_cast<int>(lizard.fliesCatchPoints.size()); ++i) {
        lizard.fliesCatchPoints[i] = &b.object(numbered("CatchPoint", i));
    }
    // The flies share their axes and speeds, while the centre and the period are read per index. A
    // fly added to the layout therefore needs a matching FlyCentre and flyPhase entry. The
    // lizard's list has to hold each fly, because an empty list is what makes it fall.
    for (int i = 0; i < layout.numbered("Fly"); ++i) {
        const std::string name = numbered("Fly", i);
        auto& fly = kit.picture(name).gameObject().addComponent<HospitalFly>();
        fly.centerTr = &b.object(numbered("FlyCentre", i));
        const glm::vec2 axes = layout.tunableVec2("flyAxes");
        fly.a = axes.x;
        fly.b1 = axes.y;
        fly.b2 = layout.tunable("flyAxisMax");
        fly.speed = layout.tunable("flySpeed");
        fly.b_speed = layout.tunable("flyAxisSpeed");
        fly.period = layout.tunable(numbered("flyPhase", i));
        lizard.flies.emplace_back(&fly);
    }
    b.object("Lizard");
    lizard.lizardAnim = &b.skeleton("Lizard", LizardControl::lizardClips());
    b.collider("Lizard");
    // The catcher has to sit on the same object as the skeleton: LizardControl looks for it there
    // when it starts and uses it to shut out clicks while a snap plays.
    b.bind(b.add<ClickCatcher>("Lizard").OnClicked, "LizardControl", "lizardClicked");
    lizard.lickSound = clip(b, "hospitalLizardLick");
    lizard.gulpSound = clip(b, "hospitalLizardGulp");
    lizard.lizardFallSound = clip(b, "hospitalLizardFall");
    lizard.manYawning = clip(b, "hospitalManYawning");
    lizard.manCrying = clip(b, "hospitalManCrying");

    b.object("Sleeper");
    lizard.patientAnim =
        &b.skeleton("Sleeper", {LizardControl::PAT_IDLE, LizardControl::PAT_CRY,
                                LizardControl::PAT_SLEEP_SIGN, LizardControl::PAT_SLEEP_NO_SIGN});
    // LizardControl hides this sign at the start and brings it back when the pills are given.
    // Finding it then switches the patient to the sleep clip without the sign.
    auto& zz = drawnByOther(kit, "ZZ");
    lizard.zzFind = &zz;
    b.bind(zz.actionFinishedEvent, "LizardControl", "zzCollected");
    auto& pills = kit.dragItem("SleepingPills", "SleeperSpot",
                               {.usedUp = true, .area = LocationKit::Area::targetRadius});
    pills.disableInteractionAtStart = true; // the lizard sits on them until it falls
    lizard.medicineRight = &pills;
    b.bind(pills.actionFinishedEvent, "LizardControl", "medicineGiven");
    // The lotion shares the pills' drop spot but is a decoy, so it reports through its own event
    // and is not marked as used up. Its handler makes the patient cry, unless he is already
    // asleep.
    auto& lotion = kit.dragItem("Lotion", "SleeperSpot", {.area = LocationKit::Area::targetRadius});
    lotion.isDecoy = true;
    b.bind(lotion.OnDecoyPlacedInArea, "LizardControl", "wrongMedicineGiven");
}

// Follows the pattern of the sleeping patient: one skeleton, a findable drawn by its clip, and two
// drag items on one spot, where the syringe reports a finished action and the bandage a decoy
// placement. Here the controller also receives the clicker, so it can reach it directly.
void buildPinkPatient(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& pink = kit.controller<PatientPinkControl>("PinkControl");
    b.object("PinkPatient");
    pink.anim = &b.skeleton("PinkPatient", {PatientPinkControl::IDLE, PatientPinkControl::HAPPY_STARS,
                                            PatientPinkControl::HAPPY_IDLE, PatientPinkControl::ANGRY_1,
                                            PatientPinkControl::ANGRY_2, PatientPinkControl::NERVOUS});
    b.collider("PinkPatient");
    auto& clicker = b.add<ClickCatcher>("PinkPatient");
    b.bind(clicker.OnClicked, "PinkControl", "patientClicked");
    pink.patientClicker = &clicker;
    auto& stars = drawnByOther(kit, "Stars");
    pink.stars = &stars;
    b.bind(stars.actionFinishedEvent, "PinkControl", "starsCollected");
    pink.angrySound = clip(b, "hospitalPatientAngry");
    pink.fearSound = clip(b, "hospitalPatientFear");
    pink.loughSound = clip(b, "hospitalPatientLaugh");
    auto& syringe =
        kit.dragItem("Syringe", "PinkSpot", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    b.bind(syringe.actionFinishedEvent, "PinkControl", "medicineRightPlaced");
    auto& bandage = kit.dragItem("Bandage", "PinkSpot", {.area = LocationKit::Area::targetRadius});
    bandage.isDecoy = true;
    b.bind(bandage.OnDecoyPlacedInArea, "PinkControl", "medicineWrongPlaced");
}

void buildMouse(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& mouse = kit.controller<MouseControl>("MouseControl");
    b.object("MouseRun");
    mouse.mouseAnim = &b.skeleton("MouseRun", {MouseControl::IDLE_ANIM, MouseControl::RUN_ANIM});
    auto& found = drawnByOther(kit, "Mouse");
    mouse.mouseFind = &found;
    // The run's target is read from the same layout entry as the findable mouse, so moving "Mouse"
    // in the layout moves the end of the run, the findable and the cheese's drop spot together.
    mouse.mouseTargetPos = glm::vec2(layoutPoint(b.layout(), "Mouse"));
    b.bind(found.actionFinishedEvent, "MouseControl", "mouseCollected");
    // Dropped where the mouse will sit: the drop spot is the mouse's own place, which a drag shows.
    b.object("CheeseSpot", "Mouse");
    auto& cheese = kit.dragItem("Cheese", "CheeseSpot", {.usedUp = true});
    b.bind(cheese.actionFinishedEvent, "MouseControl", "cheesePlaced");
}

void buildWalker(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& walker = kit.controller<PatientSocksControl>("WalkerControl");
    b.object("Walker");
    walker.skAnim =
        &b.skeleton("Walker", {PatientSocksControl::IDLE_NO_SOCKS, PatientSocksControl::IDLE_SOCKS,
                               PatientSocksControl::WALK_NO_SOCKS, PatientSocksControl::WALK_SOCKS});
    b.collider("Walker");
    auto& clicker = b.add<ClickCatcher>("Walker");
    b.bind(clicker.OnClicked, "WalkerControl", "patientClicked");
    walker.patientClicker = &clicker;
    // The socks are a child of the walker, so they travel with him and can be clicked wherever he
    // is.
    auto& socks = drawnByOther(kit, "Socks", "Walker");
    walker.socks = &socks;
    b.bind(socks.actionFinishedEvent, "WalkerControl", "socksCollected");
    // The walk's two ends and its duration are layout tunables, so the path can be changed without
    // touching the code.
    walker.leftX = layout.tunable("walkerLeftX");
    walker.rightX = layout.tunable("walkerRightX");
    walker.moveDuration = layout.tunable("walkerMoveDuration");
}

// Makes one domino as a clickable tile with two child sprites for its pips. The same function
// serves both hands and the initial tile, so they share the lift, the offsets and the starting
// state.
Tile& tile(LocationKit& kit, const std::string& name, DominoTile values) {
    LocationBuilder& b = kit.builder();
    auto& t = kit.pictureItem<Tile>(name, kBoard);
    t.sr = b.find(name).getComponent<plat::SpriteRenderer>();
    t.valueFirst = values.first;
    t.valueSecond = values.second;
    t.verticalShift = b.layout().tunable("tileLift");
    // A tile takes no touch until something enables it, and finishing its action does not disable
    // it by itself.
    t.disableInteractionAtStart = true;
    t.disableInteractionAtFinish = false;
    // For a tile of 5 and 2 with a halfOffset of 0.4, the first half sits at x -0.4 and shows the
    // look for 5, and the second sits at 0.4 and shows the look for 2. The halves array keeps this
    // order, matching valueFirst and valueSecond.
    const int numbers[] = {values.first, values.second};
    for (int i = 0; i < 2; ++i) {
        const std::string half = name + (i == 0 ? "First" : "Second");
        plat::GameObject& h = b.engine().createObject(half, &t.gameObject());
        h.transform().setLocalPosition(
            {(i == 0 ? -1.0f : 1.0f) * b.layout().tunable("halfOffset"), 0.0f, 0.0f});
        auto& sr = h.addComponent<plat::SpriteRenderer>(b.look(numbered("Pips", numbers[i])));
        // The pips take the tile's own sorting layer and one order higher, so they are drawn over
        // its face. The order is copied at this moment, so code that later changes the tile's
        // order has to raise the halves too.
        sr.setSortingLayerName(t.sr->sortingLayerName());
        sr.setSortingOrder(t.sr->sortingOrder() + 1);
        t.halves[i] = &h;
    }
    return t;
}

// Builds the tiles in the order of the dealt values, so tile i in the returned list carries
// values[i]. The layout needs HAND_SIZE entries under the given prefix.
std::vector<plat::Handle<Tile>> hand(LocationKit& kit, const std::string& prefix,
                                     const DominoRules::Hand& values) {
    std::vector<plat::Handle<Tile>> tiles;
    for (int i = 0; i < DominoRules::HAND_SIZE; ++i) {
        tiles.emplace_back(&tile(kit, numbered(prefix, i), values[i]));
    }
    return tiles;
}

// The number of places is whatever the layout lists under the prefix, so the left and right rows
// may differ in length.
std::vector<plat::Handle<plat::SpriteRenderer>> markers(LocationKit& kit, const std::string& prefix) {
    std::vector<plat::Handle<plat::SpriteRenderer>> places;
    for (int i = 0; i < kit.layout().numbered(prefix); ++i) {
        places.emplace_back(&kit.picture(numbered(prefix, i), kBoard));
    }
    return places;
}

// Puts the whole board under one object and fills in the DominoGame on it. The object comes first
// because the rest names it as parent, and the game is returned so that Velmira can hold a handle
// to it.
DominoGame& buildBoard(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object(kBoard);
    auto& game = b.add<DominoGame>(kBoard);
    plat::SpriteRenderer& backdrop = kit.picture("DominoBackdrop", kBoard);
    b.collider("DominoBackdrop");
    b.add<ClickCatcher>("DominoBackdrop"); // the ward below takes no touch while the board is open
    game.darkBg = &backdrop;
    kit.picture("DominoFelt", kBoard);
    // The deal is fixed: both hands and the initial tile are taken from one standard layout, so
    // they have to be changed together there.
    const DominoRules::Layout& values = DominoRules::standardLayout();
    game.sheriffTiles = hand(kit, "SheriffTile", values.sheriff);
    game.velmiraTiles = hand(kit, "VelmiraTile", values.velmira);
    game.initialTile = &tile(kit, "InitialTile", values.initial);
    game.placesForTilesLeft = markers(kit, "PlaceLeft");
    game.placesForTilesRight = markers(kit, "PlaceRight");
    // The panel is created before its text, which names it as parent; the result banner and its
    // text below follow the same order.
    game.hintBg = &kit.hiddenPicture("DominoHintPanel", kBoard).gameObject();
    game.hintNameTxt = &kit.text("DominoHintText", "DominoHintPanel", b.layout().tunable("hintFontSize"));
    game.textBg = &kit.hiddenPicture("ResultBanner", kBoard);
    game.winLoseText = &kit.text("ResultText", "ResultBanner", b.layout().tunable("bannerFontSize"));
    game.tilePlacedSound = clip(b, "hospitalTilePlaced");
    MiniGameUI& ui = puzzleStrip(b, kBoard, "domino", LocName::MentalHospital, "dominoStrip", true, true);
    game.hintUI = &ui;
    b.bind(ui.onSkipClickedEvent, kBoard, "skipClicked");
    return game;
}

// Builds the board first, because the goal needs a handle to it, then Velmira with her two click
// targets: one on herself for the talk and one on the table's board for the game. Both report to
// the goal on her own object.
void buildVelmira(LocationKit& kit, LocMentalHospital& loc) {
    LocationBuilder& b = kit.builder();
    DominoGame& board = buildBoard(kit);
    kit.picture("DominoTable");
    b.object("Velmira");
    auto& goal = b.item<ItemLastMentalHospital>("Velmira");
    goal.disableInteractionAtStart = true; // her clicker and the board take the touches
    goal.game = &board;
    goal.skAnim =
        &b.skeleton("Velmira", {ItemLastMentalHospital::IDLE, ItemLastMentalHospital::CLICKED,
                                ItemLastMentalHospital::OPEN_GAME, ItemLastMentalHospital::WAITING});
    goal.velmiraClicker = &clickTarget(kit, "VelmiraClicker", "Velmira", "velmiraClicked", {}, false);
    goal.gameClicker = &clickTarget(kit, "GameBoard", "Velmira", "gameClicked");
    goal.lirriCloud = &kit.touchCloud("VelmiraCloud");
    goal.squeakyWheelsSound = clip(b, "hospitalSqueakyWheels");
    goal.woodHitSound = clip(b, "hospitalWoodHit");
    // The goal is announced twice, to the location as its last element to find and to the kit as
    // its goal.
    loc.lastElementToFindItem = &goal;
    kit.goal(goal);
}

} // namespace

std::filesystem::path mentalHospitalLayoutPath() {
    return locationLayoutDir() / "part2" / "mental_hospital" / "mental_hospital.json";
}

// Loads the layout from its file and passes it on; a caller that already has a layout can use the
// other overload and skip the file.
plat::GameObject& buildMentalHospital(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(mentalHospitalLayoutPath());
    return buildMentalHospital(engine, layout);
}

plat::GameObject& buildMentalHospital(plat::Engine& engine, const LocationLayout& layout) {
    // Runs before any corner is built, so the operation names exist by the time events are bound
    // to them.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("MentalHospital");
    auto& loc = root.addComponent<LocMentalHospital>();
    LocationKit kit(b, loc);

    // The lamp comes before the window, whose finished event is bound to the lamp's chain. The
    // builder and the kit are locals that end with this call, so components must not keep
    // references to them; what stays is the tree under root.
    buildBed(kit);
    buildLamp(kit);
    buildWindow(kit);
    buildLizard(kit);
    buildPinkPatient(kit);
    buildMouse(kit);
    buildWalker(kit);
    buildVelmira(kit, loc);
    return root;
}

} // namespace game
