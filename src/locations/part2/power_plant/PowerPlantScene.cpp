/*
 * Builds the power plant location in code: it creates the named objects, puts items and
 * controllers on them, and joins them through handles and through events bound to an object name
 * and an operation name. buildPowerPlant drives it all, registering the operations, making the
 * root with its location component and then running one build function per part of the hall. Those
 * functions share a single LocationKit and its LocationBuilder, so names are the common ground
 * between them. Parents are made before the objects placed under them, and the computer becomes
 * the location's goal once everything stands.
 */
#include "locations/part2/power_plant/PowerPlantScene.h"

#include "core/camera/CamFocusData.h"
#include "core/texts/LocalExtension.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ObjectSwitch.h"
#include "locations/kit/ScenePieces.h"
#include "locations/part2/power_plant/BoxControl.h"
#include "locations/part2/power_plant/FakeArrowsControl.h"
#include "locations/part2/power_plant/FirstEnterControl.h"
#include "locations/part2/power_plant/GlovesControl.h"
#include "locations/part2/power_plant/ItemBoxPowerPlant.h"
#include "locations/part2/power_plant/ItemKeyPowerPlant.h"
#include "locations/part2/power_plant/ItemLast_PowerPlant.h"
#include "locations/part2/power_plant/ItemPuzzle_15.h"
#include "locations/part2/power_plant/ItemValve.h"
#include "locations/part2/power_plant/LocPowerPlant.h"
#include "locations/part2/power_plant/Meter.h"
#include "locations/part2/power_plant/MeterControl.h"
#include "locations/part2/power_plant/MeterSwitcher.h"
#include "locations/part2/power_plant/NeonControl.h"
#include "locations/part2/power_plant/RadarControl.h"
#include "locations/part2/power_plant/SensorControl.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/ui/TextMesh.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>

namespace game {

namespace {

// Parent of nearly everything past the first entry. buildPowerPlant creates it after
// buildFirstEntry, so that function must not place anything under it.
constexpr const char* kContent = "Content";
constexpr const char* kTexts = "LocationTexts";

// Ties the operation names used by the bindings below to member functions. A binding of
// "NeonWires" and "flapOpened", for example, ends in NeonControl::flapOpened on the NeonWires
// object. The component type belongs to the entry, as closeGame is added for both RadarControl and
// MeterControl. A name changed here has to change in the matching bind call too.
void registerOperations() {
    // The static's initializer runs once per process, so building the scene again does not add the
    // same operations a second time.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<FirstEnterControl>("lightIsOn", &FirstEnterControl::lightIsOn);
        ops.add<ItemLast_PowerPlant>("compOpen", &ItemLast_PowerPlant::compOpen);
        ops.add<ItemLast_PowerPlant>("compClosed", &ItemLast_PowerPlant::compClosed);
        ops.add<ItemLast_PowerPlant>("manClicked", &ItemLast_PowerPlant::manClicked);
        ops.add<BoxControl>("boxClicked", &BoxControl::boxClicked);
        ops.add<BoxControl>("boxSwiped", &BoxControl::boxSwiped);
        ops.add<BoxControl>("wrenchCollected", &BoxControl::wrenchCollected);
        ops.add<NeonControl>("flapOpened", &NeonControl::flapOpened);
        ops.add<NeonControl>("pliersOpened", &NeonControl::pliersOpened);
        ops.add<SensorControl>("switcherSwiped", &SensorControl::switcherSwiped);
        ops.add<SensorControl>("sensorCollected", &SensorControl::sensorCollected);
        ops.add<RadarControl>("keyPlaced", &RadarControl::keyPlaced);
        ops.add<RadarControl>("radarClicked", &RadarControl::radarClicked);
        ops.add<RadarControl>("closeGame", &RadarControl::closeGame);
        ops.add<RadarControl>("mapCollected", &RadarControl::mapCollected);
        ops.add<RadarControl>("doorOpened", &RadarControl::doorOpened);
        ops.add<MeterControl>("screwDrivePlaced", &MeterControl::screwDrivePlaced);
        ops.add<MeterControl>("openGame", &MeterControl::openGame);
        ops.add<MeterControl>("closeGame", &MeterControl::closeGame);
        ops.add<MeterControl>("skipClicked", &MeterControl::skipClicked);
        ops.add<MeterControl>("meterCollected", &MeterControl::meterCollected);
        ops.add<MeterSwitcher>("clicked", &MeterSwitcher::clicked);
        return true;
    }();
    (void)done;
}

// The findables in the order of their stored bits.
constexpr const char* kFindables[] = {"Wrench", "Plug", "Neon", "SensorCollect", "MapCollect", "Meter"};

// Turns a findable's name into its position in kFindables, so "Neon" gives 2. That position is the
// stored bit, which means reordering the list or inserting in its middle would make existing bits
// stand for other items; a new name belongs at the end. An unknown name throws, so a typo stops
// the build instead of taking another item's bit.
int indexOf(const std::string& name) {
    for (int i = 0; i < static_cast<int>(std::size(kFindables)); ++i) {
        if (name == kFindables[i]) {
            return i;
        }
    }
    throw std::runtime_error("'" + name + "' is no findable of the power plant");
}

// The name serves both as the object's name and as the key for its bit, so it must be listed in
// kFindables. The lookup runs before the kit is called, and a missing name throws before any
// object is made.
ItemDefClick& findableItem(LocationKit& kit, const std::string& name, const std::string& parent = kContent) {
    return kit.findable(name, indexOf(name), {.parent = parent});
}

// A tool used up on its place.
template <class T = ItemDefDrag_2>
T& tool(LocationKit& kit, const std::string& name, const std::string& place,
        const std::string& parent = kContent) {
    // T is the drag item's class: the plain drag by default, or a derived one such as
    // ItemKeyPowerPlant when the caller has more fields to set on it.
    T& t = kit.dragItem<T>(name, place, {.parent = parent, .area = LocationKit::Area::targetRadius});
    t.hideAfterInteraction = true;
    return t;
}

// Switches the object off and hands the same object back, so the call can wrap the expression that
// creates it.
plat::GameObject& hidden(plat::GameObject& go) {
    go.setActive(false);
    return go;
}

// Builds the dark entry that is met before the hall. All its objects hang under FirstEnter because
// Content does not exist yet at this point. The control and the location are linked both ways,
// through curLoc and initialElectricContainer.
void buildFirstEntry(LocationKit& kit, LocPowerPlant& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("FirstEnter"); // the dark
    auto& first = b.add<FirstEnterControl>("FirstEnter");
    first.curLoc = &loc;
    first.lightsOnSound = clip(b, "plantLightsOn");
    first.sparkSound = clip(b, "plantSpark");
    first.zoomCamSize = layout.tunable("zoomCamSize");
    first.zoomCamLocPosY = layout.tunable("zoomCamLocPosY");
    b.object("Sparks", "FirstEnter");
    first.sparkAnim = &b.skeleton("Sparks", {FirstEnterControl::SPARK_IDLE});
    kit.picture("CableLeft", "FirstEnter");
    kit.picture("CableRight", "FirstEnter");
    auto& tape = tool(kit, "Tape", "TapeTarget", "FirstEnter");
    first.tapeDrag = &tape;
    // The tape is the step that ends the dark: once it has been dropped on its target, lightIsOn
    // runs on the FirstEnter object.
    b.bind(tape.actionFinishedEvent, "FirstEnter", "lightIsOn");
    plat::SpriteRenderer& light = kit.picture("LightFX", "FirstEnter");
    // Alpha 0 leaves the light overlay in place but transparent, so bringing it up is only a
    // matter of raising the alpha.
    light.material().setColor(FirstEnterControl::LIGHT_COL, plat::Color::white().withAlpha(0.0f));
    first.lightFX = &light;
    first.miniUi =
        &puzzleStrip(b, "FirstEnter", "power_plant_light", LocName::PowerPlant, "skipStrip", false, false);
    loc.initialElectricContainer = &first;
}

// The swipe item and the animation sit on Box, while the click catcher and BoxControl sit on its
// child BoxClicker. Both kinds of touch therefore meet in one controller: clicks arrive as
// boxClicked, finished swipes as boxSwiped.
void buildBox(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Box", kContent);
    plat::SkeletonAnimation& anim =
        b.skeleton("Box", {BoxControl::FALL, BoxControl::OPEN, BoxControl::RUMMAGE_1, BoxControl::RUMMAGE_2,
                           BoxControl::RUMMAGE_3, BoxControl::WRENCH_TAKEN});
    auto& box = b.item<ItemBoxPowerPlant>("Box");
    box.swipeDirection = {SwipeDirection::left, SwipeDirection::right};
    // Swiping is off at first, which leaves the click catcher as the box's way in. Finishing a
    // swipe must not switch the item off, or the second and third rummage could not happen.
    box.disableInteractionAtStart = true;
    box.disableInteractionAtFinish = false; // rummaged three times
    b.object("BoxClicker", "Box");
    b.collider("BoxClicker");
    auto& clicker = b.add<ClickCatcher>("BoxClicker");
    auto& control = b.add<BoxControl>("BoxClicker");
    b.bind(clicker.OnClicked, "BoxClicker", "boxClicked");
    b.bind(box.actionFinishedEvent, "BoxClicker", "boxSwiped");
    control.box = &box;
    control.boxAnim = &anim;
    control.boxTargetPos = b.layout().tunableVec2("boxTargetPos");
    control.wrenchAudioClip = clip(b, "boxWrenchRattle");
    control.boxDrop = clip(b, "boxDrop");
    control.boxOpen = clip(b, "boxOpen");
    // The wrench is a child of the box rather than of Content, so it goes along when the box
    // changes place.
    auto& wrench = findableItem(kit, "Wrench", "Box");
    control.wrench = &wrench;
    b.bind(wrench.actionFinishedEvent, "BoxClicker", "wrenchCollected");
}

// Two swaps follow each other here. The valve replaces HatchClosed with HatchOpened, and the
// gloves then replace LiveCable with Plug. The cable is a child of HatchOpened and so comes into
// view with it, while the plug hangs under Content and has to be hidden on its own.
void buildHatch(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    hidden(b.object("HatchOpened", kContent));
    b.sprite("HatchOpened");
    kit.picture("LiveCable", "HatchOpened");
    hidden(findableItem(kit, "Plug").gameObject());
    kit.picture("HatchClosed", kContent);
    kit.picture("Valve", kContent);
    auto& valve = b.item<ItemValve>("Valve");
    objectSwitch(b, "Valve", {"HatchOpened"}, {"HatchClosed"});
    // objectSwitch only sets up which objects to show and which to hide; the swap itself waits for
    // its "apply" operation, so without this binding the finished valve would leave the hatch
    // shut.
    b.bind(valve.actionFinishedEvent, "Valve", "apply");
    auto& gloves = tool(kit, "Gloves", "HatchSpot");
    auto& control = b.add<GlovesControl>("Gloves");
    control.gloves = &gloves;
    // This object becomes active when the valve's swap is applied, so its state tells whether the
    // hatch is open.
    control.boxDoorOpened = &b.find("HatchOpened");
    objectSwitch(b, "Gloves", {"Plug"}, {"LiveCable"});
    b.bind(gloves.actionFinishedEvent, "Gloves", "apply");
}

// NeonControl lives on the wires, which stay in the scene, and receives handles to the parts that
// come and go: both flap pictures, the pliers and the neon itself.
void buildNeon(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("NeonWires", kContent);
    auto& neon = b.add<NeonControl>("NeonWires");
    neon.neon = &findableItem(kit, "Neon");
    neon.metalFlapSound = clip(b, "metalFlapSound");
    neon.scullAppearSound = clip(b, "skullNeonAppear");
    neon.flapOpen = &kit.picture("FlapOpen", kContent).gameObject();
    kit.picture("FlapClose", kContent);
    auto& flap = b.item<ItemDefSwipe_2>("FlapClose");
    flap.swipeDirection = {SwipeDirection::up};
    neon.flapClose = &flap.gameObject();
    objectSwitch(b, "FlapClose", {"FlapOpen"}, {"FlapClose"});
    // One finished swipe has two listeners on different objects. NeonControl learns that the flap
    // is open, and the switch on FlapClose exchanges the two flap pictures. Both bindings are
    // needed, as neither calls the other.
    b.bind(flap.actionFinishedEvent, "NeonWires", "flapOpened");
    b.bind(flap.actionFinishedEvent, "FlapClose", "apply");
    auto& pliers = tool(kit, "Pliers", "NeonSpot");
    neon.plies = &pliers;
    b.bind(pliers.actionFinishedEvent, "NeonWires", "pliersOpened");
}

// SensorSwitch carries the picture, the swipe item and SensorControl together. The controller
// looks up the sprite renderer on the switch's object, so picture and item must stay on the same
// one.
void buildSensor(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("SensorGreen", kContent);
    kit.picture("SensorGreenLight", "SensorGreen");
    // Green is the starting state. SensorControl hides it and shows red when the pressure reaches
    // its maximum.
    hidden(kit.picture("SensorRed", kContent).gameObject());
    kit.picture("SensorRedLight", "SensorRed");
    kit.picture("SensorArrow", kContent);
    auto& collect = findableItem(kit, "SensorCollect");
    plat::SpriteRenderer& look = kit.picture("SensorSwitch", kContent);
    auto& switcher = b.item<ItemDefSwipe_2>("SensorSwitch");
    // Both directions count, since the lever's picture flips with each swipe and the next pull
    // goes the other way.
    switcher.swipeDirection = {SwipeDirection::up, SwipeDirection::down};
    auto& sensor = b.add<SensorControl>("SensorSwitch");
    sensor.arrow = &b.find("SensorArrow");
    sensor.sensorCollect = &collect;
    sensor.switcher = &switcher;
    sensor.sensorGreen = &b.find("SensorGreen");
    sensor.sensorRed = &b.find("SensorRed");
    // The two angles are the ends of the needle's travel; SensorControl turns it from the left one
    // towards the right one by an equal share per swipe.
    sensor.arrowLeftRot = layout.tunable("arrowLeftRot");
    sensor.arrowRightRot = layout.tunable("arrowRightRot");
    sensor.switch_1 = look.sprite();
    // The local variable look hides the function of the same name, so the call needs the game::
    // qualifier to compile.
    sensor.switch_2 = game::look(b, "SensorSwitch", "switchOnPicture");
    sensor.switchOnSound = clip(b, "pressureSwitchOn");
    b.bind(switcher.actionFinishedEvent, "SensorSwitch", "switcherSwiped");
    b.bind(collect.actionFinishedEvent, "SensorSwitch", "sensorCollected");
}

// Builds the radar, the tile puzzle on its screen and the backdrop behind it. Puzzle, clicker and
// map are children of Radar, so they move and grow with it when RadarControl brings it forward.
void buildRadar(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("Radar", kContent);
    auto& radar = b.item<RadarControl>("Radar");
    radar.disableInteractionAtStart = true; // touched through its screen
    // RadarControl::Initialize looks for this source on its own object. The blinking dot's sound
    // plays through it, and mapCollected stops it there.
    b.add<plat::AudioSource>("Radar");
    radar.openedPosition = layout.tunableVec2("openedPosition");
    radar.openedScale = layout.tunable("openedScale");
    radar.dotBlinkSound = clip(b, "radarDotBlink");
    radar.screenClicker =
        &clickTarget(kit, "ScreenClicker", "Radar", "radarClicked", "Radar", false).gameObject();

    kit.picture("Puzzle", "Radar");
    auto& puzzle = b.item<ItemPuzzle_15>("Puzzle");
    puzzle.grid = &kit.picture("Grid", "Puzzle");
    // One picture for each numbered tile: B_SIZE - 1 is 8, giving Tile0 to Tile7. The ninth cell
    // is the blank and needs no picture.
    for (int i = 0; i < Puzzle_15_Logic::B_SIZE - 1; ++i) {
        puzzle.tiles.emplace_back(&kit.picture("Tile" + std::to_string(i), "Puzzle").gameObject());
    }
    puzzle.map = &kit.picture("PuzzleMap", "Puzzle");
    puzzle.gameUI = &puzzleStrip(b, kContent, "radar_tiles", LocName::PowerPlant, "radarStrip", false, true);
    radar.puzzle15 = &puzzle;
    auto& map = findableItem(kit, "MapCollect", "Radar");
    radar.mapCollectable = &map;
    b.bind(map.actionFinishedEvent, "Radar", "mapCollected");

    kit.picture("RadarKeyhole", kContent);
    auto& key = tool<ItemKeyPowerPlant>(kit, "RadarKey", "RadarKeySpot");
    key.keySound = clip(b, "radarKeyJingle");
    b.bind(key.actionFinishedEvent, "Radar", "keyPlaced");

    // Backdrop picture, collider and click catcher share one object. A click beside the opened
    // radar lands here and closes the game. RadarControl is given only the collider and finds the
    // sprite to fade on the same object, so the two cannot be split up.
    hidden(kit.picture("RadarBlocker", kContent).gameObject());
    b.collider("RadarBlocker");
    auto& outside = b.add<ClickCatcher>("RadarBlocker");
    b.bind(outside.OnClicked, "Radar", "closeGame");
    radar.gameBlocker = b.find("RadarBlocker").getComponent<plat::Collider2D>();
}

// Builds the meter behind its screwed door: the panel with its opener and closer, the digits, the
// switches with their lamps, and the skip strip.
void buildPanel(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("MeterPanel", kContent);
    auto& panel = b.add<MeterControl>("MeterPanel");
    panel.camFocusData = &focusPoint(b, "MeterFocus", kContent);
    panel.metalDoorSound = clip(b, "panelMetalDoor");
    kit.picture("PanelDoor", kContent);
    kit.picture("PanelScrew", "PanelDoor");
    auto& screwdriver = tool(kit, "Screwdriver", "PanelSpot");
    // The list of objects to show is empty because the panel already lies behind the door. Hiding
    // PanelDoor is enough, and PanelScrew goes with it as its child.
    objectSwitch(b, "Screwdriver", {}, {"PanelDoor"});
    b.bind(screwdriver.actionFinishedEvent, "MeterPanel", "screwDrivePlaced");
    b.bind(screwdriver.actionFinishedEvent, "Screwdriver", "apply");
    panel.gameOpener =
        &clickTarget(kit, "PanelOpener", "MeterPanel", "openGame", kContent, false).gameObject();
    kit.picture("PanelBlocker", kContent);
    b.collider("PanelBlocker"); // the hall behind the open panel takes no touch
    panel.gameCloserBlocker = &b.find("PanelBlocker");
    panel.gameCloser = &clickTarget(kit, "PanelCloser", "MeterPanel", "closeGame", kContent).gameObject();

    kit.picture("MeterNums", "MeterPanel");
    auto& meter = b.add<Meter>("MeterNums");
    // The texts are gathered in digit order before the reading is set on the meter below.
    for (int i = 0; i < MeterLogic::DIGITS_COUNT; ++i) {
        meter.nums.emplace_back(
            &kit.text("MeterDigit" + std::to_string(i), "MeterNums", layout.tunable("meterDigitSize")));
    }
    meter.setNumber(static_cast<int>(layout.tunable("meterReading")));

    // Lamps and switches are appended in the same pass, so index n in panel.lamps and in
    // panel.switchers belongs to the same position. For n = 0 that is Lamp0 in Socket0 and Switch0
    // with its Lever0.
    for (int i = 0; i < MeterLogic::SWITCH_COUNT; ++i) {
        const std::string n = std::to_string(i);
        kit.picture("Socket" + n, "MeterPanel");
        panel.lamps.emplace_back(&kit.picture("Lamp" + n, "Socket" + n));
        kit.picture("Switch" + n, "MeterPanel");
        b.collider("Switch" + n);
        auto& switcher = b.add<MeterSwitcher>("Switch" + n);
        b.add<plat::AudioSource>("Switch" + n);
        // The catcher sits on the switch's own object, so each click reaches the MeterSwitcher
        // beside it and no other.
        b.bind(b.add<ClickCatcher>("Switch" + n).OnClicked, "Switch" + n, "clicked");
        switcher.switcher = &kit.picture("Lever" + n, "Switch" + n).gameObject();
        panel.switchers.emplace_back(&switcher);
    }
    auto& collect = findableItem(kit, "Meter");
    panel.meterToCollect = &collect;
    b.bind(collect.actionFinishedEvent, "MeterPanel", "meterCollected");
    MiniGameUI& skip =
        puzzleStrip(b, kContent, "meter_panel", LocName::PowerPlant, "panelStrip", false, false);
    // The panel component is passed directly here instead of by object name; the operation is
    // still chosen by its registered name.
    skip.onSkipClickedEvent.bind(panel, "skipClicked");
    panel.skipButton = &skip;
}

// Object names count from 1 here, not from 0 as in the other loops. Each arrow is a child of its
// gauge.
void buildGauges(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& arrows = b.add<FakeArrowsControl>(kContent);
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        kit.picture("Gauge" + n, kContent);
        // The conditional below yields the member itself, not a copy, because all its branches are
        // lvalues of one type. With i = 2 the handle is therefore stored in arrows.arrow2.
        plat::GameObject& arrow = kit.picture("Arrow" + n, "Gauge" + n).gameObject();
        (i == 1 ? arrows.arrow1 : i == 2 ? arrows.arrow2 : arrows.arrow3) = &arrow;
    }
}

// Builds Simon, the computer that ends the location and the note with its code. Clicks on Simon
// are sent to the computer's component, which holds his animation and his speech cloud.
void buildComputer(LocationKit& kit, LocPowerPlant& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    b.object("Simon", kContent);
    plat::SkeletonAnimation& simon =
        b.skeleton("Simon", {ItemLast_PowerPlant::MAN_IDLE, ItemLast_PowerPlant::MAN_CLICKED});
    b.collider("Simon");
    auto& simonClick = b.add<ClickCatcher>("Simon");
    b.object("SimonCloud", kContent);

    kit.picture("Computer", kContent);
    auto& goal = b.item<ItemLast_PowerPlant>("Computer");
    goal.disableInteractionAtStart = true; // worked through its screen
    b.bind(simonClick.OnClicked, "Computer", "manClicked");
    goal.man = &simon;
    goal.simonNarrative = &b.add<NarrativeCloud>("SimonCloud");
    goal.safeDoorClose = &kit.picture("ScreenOff", "Computer").gameObject();
    goal.safeDoorOpen = &kit.picture("ScreenOn", "Computer").gameObject();
    goal.passwordField = &b.object("PasswordField", "Computer");
    // The password's length decides how many buttons there are, and safeBtns keeps them in the
    // order of its digits. All are children of PasswordField, so showing or hiding that object
    // covers the whole row.
    for (std::size_t i = 0; i < goal.PASSWORD.size(); ++i) {
        const std::string name = "CodeBtn" + std::to_string(i);
        kit.picture(name, "PasswordField");
        auto& btn = b.item<ItemSafeNumBtn>(name);
        btn.disableInteractionAtStart = true;
        btn.numTextMesh = &kit.text(name + "Digit", name, layout.tunable("codeDigitSize"));
        goal.safeBtns.emplace_back(&btn);
    }
    goal.compOpener = &clickTarget(kit, "CompOpener", "Computer", "compOpen", "Computer", false).gameObject();
    goal.compCloser = &clickTarget(kit, "CompCloser", "Computer", "compClosed", "Computer").gameObject();
    kit.picture("CompBlocker", kContent);
    b.collider("CompBlocker"); // the hall behind the zoomed screen takes no touch
    goal.compCloserBlock = &b.find("CompBlocker");
    goal.camPos = layout.tunableVec2("camPos");
    goal.camSize = layout.tunable("camSize");
    goal.compTurnOnSound = clip(b, "plantCompOn");
    loc.lastElementToFindItem = &goal;

    // Simon keeps his code on a note far from the computer.
    kit.picture("CodePaper", kContent);
    kit.text("CodeNoteTitle", "CodePaper", layout.tunable("codeNoteTitleSize"))
        .setText(LocalExtension::value({kTexts, "PowerPlant_codeNote"}));
    // The note is written from the same PASSWORD that sizes the button row, so a changed code
    // needs no second edit. Digits 4, 0 and 7 would read "407".
    std::string digits;
    for (int d : goal.PASSWORD) {
        digits += std::to_string(d);
    }
    kit.text("CodeNoteDigits", "CodePaper", layout.tunable("codeNoteDigitsSize")).setText(digits);
}

} // namespace

std::filesystem::path powerPlantLayoutPath() {
    return locationLayoutDir() / "part2" / "power_plant" / "power_plant.json";
}

// Loads the layout and keeps it alive for the whole build. The builder that refers to it is local
// to the other overload and is gone before the layout is.
plat::GameObject& buildPowerPlant(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(powerPlantLayoutPath());
    return buildPowerPlant(engine, layout);
}

plat::GameObject& buildPowerPlant(plat::Engine& engine, const LocationLayout& layout) {
    // Comes before the builders, whose bindings refer to these operations by name.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("PowerPlant");
    auto& loc = root.addComponent<LocPowerPlant>();
    LocationKit kit(b, loc);

    buildFirstEntry(kit, loc);
    // Has to stand between the first entry and the remaining builders, all of which place objects
    // under Content.
    loc.locationContainer = &b.object(kContent);
    buildBox(kit);
    buildHatch(kit);
    buildNeon(kit);
    buildSensor(kit);
    buildRadar(kit);
    buildPanel(kit);
    buildGauges(kit);
    buildComputer(kit, loc);

    // Looks the computer up by name, so it can only run after buildComputer.
    kit.goal(b.get<ItemLast_PowerPlant>("Computer"));
    return root;
}

} // namespace game
