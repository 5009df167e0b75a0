/*
 * Builds the laboratory scene from a layout: one root object with LocLaboratory, then, puzzle by
 * puzzle, the objects, items, sounds and skeletons. The build functions share one LocationKit,
 * give the control components handles to their parts, and bind finished events to operations by
 * object name and operation name. Those names are plain strings, so the operations are registered
 * before anything is built. Each findable is made with its own value of Find, and as that order is
 * the order of the stored bits, the enum must not be reordered.
 */
#include "locations/part2/laboratory/LaboratoryScene.h"

#include "interaction/anim/FrameAnimation.h"
#include "interaction/drag/ItemDragReusable.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefDoubleClicked.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ObjectSwitch.h"
#include "locations/kit/ScenePieces.h"
#include "locations/part2/laboratory/BellControl.h"
#include "locations/part2/laboratory/BordersControl.h"
#include "locations/part2/laboratory/CrowbarControl.h"
#include "locations/part2/laboratory/CrownControl.h"
#include "locations/part2/laboratory/Goat.h"
#include "locations/part2/laboratory/ItemBorder.h"
#include "locations/part2/laboratory/ItemLastLaboratory.h"
#include "locations/part2/laboratory/ItemScissors.h"
#include "locations/part2/laboratory/LocLaboratory.h"
#include "locations/part2/laboratory/MaskControl.h"
#include "locations/part2/laboratory/RadiationCheck.h"
#include "locations/part2/laboratory/RadiationSign.h"
#include "locations/part2/laboratory/TreeControl.h"
#include "locations/part2/laboratory/WheelControl.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"

#include <string>

namespace game {

namespace {

// The static runs the lambda once in the program, on the first build, so building the laboratory
// again does not add the operations a second time. A binding must spell an operation just as it is
// spelled here, as with titleDoubleCLicked and its odd capital.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<Goat>("bellPlaced", &Goat::bellPlaced);
        ops.add<Goat>("goatCollected", &Goat::goatCollected);
        ops.add<CrownControl>("titleDoubleCLicked", &CrownControl::titleDoubleCLicked);
        ops.add<MaskControl>("rockMoved", &MaskControl::rockMoved);
        ops.add<MaskControl>("chestClicked", &MaskControl::chestClicked);
        ops.add<MaskControl>("grindPlaced", &MaskControl::grindPlaced);
        ops.add<MaskControl>("ravenClicked", &MaskControl::ravenClicked);
        ops.add<WheelControl>("roofBoardClicked", &WheelControl::roofBoardClicked);
        ops.add<WheelControl>("flatWheelPlaced", &WheelControl::flatWheelPlaced);
        ops.add<WheelControl>("pompPlaced", &WheelControl::pompPlaced);
        ops.add<WheelControl>("pumpClicked", &WheelControl::pumpClicked);
        ops.add<ItemLastLaboratory>("dynamiteGetsFired", &ItemLastLaboratory::dynamiteGetsFired);
        ops.add<ItemLastLaboratory>("bunkerClicked", &ItemLastLaboratory::bunkerClicked);
        return true;
    }();
    (void)done;
}

// The findables in the order of their stored bits.
enum Find { GOAT, BATTERY, GOGGLES, KEY, CROWN, BARREL, CAN, WHEEL };

constexpr const char* kPanel = "RadiationPanel";

// A row of layout objects prefix0, prefix1, ... drawn as pictures; hidden ones are only places.
std::vector<plat::Handle<plat::GameObject>> row(LocationKit& kit, const std::string& prefix, bool hidden) {
    // The vector keeps the layout's numbering: a count of three for DoorPlank gives DoorPlank0,
    // DoorPlank1 and DoorPlank2 at indexes 0 to 2. A count of zero gives an empty vector.
    std::vector<plat::Handle<plat::GameObject>> objects;
    for (int i = 0; i < kit.layout().numbered(prefix); ++i) {
        plat::SpriteRenderer& sr =
            hidden ? kit.hiddenPicture(numbered(prefix, i)) : kit.picture(numbered(prefix, i));
        objects.emplace_back(&sr.gameObject());
    }
    return objects;
}

// The scissors cut the grass, the bell lies under it, and the goat is where the bell is dropped.
// Both finish events lead back to Goat: the bell's calls bellPlaced, the findable's calls
// goatCollected.
void buildGoatAndBell(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("Goat");
    auto& goat = b.item<Goat>("Goat");
    goat.skAnim =
        &b.skeleton("Goat", {Goat::IDLE_1, Goat::IDLE_2, Goat::JUMP, Goat::WALK, Goat::EAT, Goat::FEAR});
    goat.leftPos = layout.tunable("goatLeftX");
    goat.rightPos = layout.tunable("goatRightX");
    goat.goatNoSound = clip(b, "labGoatNo");
    goat.goatYesSound = clip(b, "labGoatYes");
    goat.goatFearSound = clip(b, "labGoatFear");
    // The link runs both ways: Goat holds the findable, and the findable's finish event calls back
    // into Goat.
    auto& found = kit.findable("GoatFindable", GOAT);
    goat.goatFindable = &found;
    b.bind(found.actionFinishedEvent, "Goat", "goatCollected");

    b.object("BellControl");
    auto& bell = b.add<BellControl>("BellControl");
    for (int i = 0; i < layout.numbered("Grass"); ++i) {
        bell.grasses.emplace_back(&kit.picture(numbered("Grass", i)));
    }
    auto& bellItem = kit.dragItem("Bell", "Goat", {.area = LocationKit::Area::targetRadius});
    bellItem.disableInteractionAtStart = true; // under the grass
    bellItem.changeDestParent = true;          // it goes with the goat
    bell.bell = &bellItem;
    b.bind(bellItem.actionFinishedEvent, "Goat", "bellPlaced");
    // Two empty objects mark the path's ends, so the layout can move them without a change in
    // BellControl.
    bell.startPos = &b.object("ScissorsStart");
    bell.endPos = &b.object("ScissorsEnd");

    auto& scissors =
        kit.dragItem<ItemScissors>("Scissors", "GrassSpot", {.area = LocationKit::Area::targetRadius});
    // ItemScissors calls itself a decoy, and with this flag off the scissors can still be picked
    // up after a cut, so they can be used on the grass more than once.
    scissors.disableInteractionAtFinish = false;
    auto& frames = b.add<FrameAnimation>("Scissors");
    for (int i = 0; i < layout.numbered("ScissorsFrame"); ++i) {
        frames.frames.push_back(b.look(numbered("ScissorsFrame", i)));
    }
    // The frames do not start by themselves, and once started they go round until stopped, so a
    // cut may last longer than one pass through them.
    frames.isPlayingOnStart = false;
    frames.isLooping = true;
    frames.timeInterval = layout.tunable("scissorsFrameSeconds");
    scissors.scissorsFrameAnimation = &frames;
    scissors.scissorsAudio = &b.add<plat::AudioSource>("Scissors");
    scissors.scissorsSound = clip(b, "labScissors");
    // As a child of Scissors the emitter moves with them, so the grass flies from wherever they
    // are.
    b.object("GrassParticle", "Scissors");
    auto& grass = b.add<plat::ParticleSystem>("GrassParticle");
    grass.setDuration(layout.tunable("grassCutSeconds"));
    // Without a loop one play of the particles covers grassCutSeconds and then ends by itself.
    grass.setLoop(false);
    grass.setEmissionRate(layout.tunable("grassParticleRate"));
    grass.setStartColor(layout.tunableColor("grassParticleColor"));
    scissors.grassParticle = &grass;
    bell.scissors = &scissors;
}

// Puts the boards up and gives BordersControl the list of them. The grinder and the battery are
// made before the boards, because the boards take pointers to them.
void buildBoards(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("Borders");
    auto& borders = b.item<BordersControl>("Borders");
    auto& battery = kit.revealed("Battery", BATTERY);
    auto& grinder =
        kit.dragItem("Grinder", "Chest", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    grinder.disableInteractionAtStart = true; // behind its board
    b.bind(grinder.actionFinishedEvent, "MaskControl", "grindPlaced");
    // The index ties a board to what lies behind it: Board0 hides the grinder, Board1 the battery
    // and Board2 nothing. Reordering the boards in the layout therefore changes which one hides
    // what.
    ItemInter* hidden[] = {&grinder, &battery, nullptr};
    for (int i = 0; i < layout.numbered("Board"); ++i) {
        const std::string name = numbered("Board", i);
        kit.picture(name);
        auto& board = b.add<ItemBorder>(name);
        // The point's z is dropped; a board is given only the x and y of its place aside.
        board.leftPos = glm::vec2(layoutPoint(layout, numbered("BoardAside", i)));
        // The layout may have more boards than this array has entries. With five boards, Board3
        // and Board4 fail the test and keep their default hiddenItem instead of reading past the
        // end.
        if (i < static_cast<int>(std::size(hidden))) {
            board.hiddenItem = hidden[i];
        }
        borders.borders.emplace_back(&board);
    }
}

// The crowbar has two jobs here: the door planks stand before the goggles, the window planks
// before the magnet. CrowbarControl gets the planks, the places for them, the magnet and the
// door's clicker, while the two object switches do the showing and hiding.
void buildDoorAndWindow(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("DoorClosed");
    kit.hiddenPicture("DoorOpen");
    // The goggles are a child of the open door, so they come into view together with it.
    kit.findable("Goggles", GOGGLES, {.parent = "DoorOpen"});
    kit.picture("Window");
    kit.picture("Hole");
    auto& magnet = kit.dragItem("Magnet", "Hole", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    magnet.disableInteractionAtStart = true; // behind the window planks
    auto& key = kit.findable("Key", KEY);
    // The key stays inactive until the magnet is dropped on the hole: the magnet's finish event
    // calls apply on the switch below, which has Key in its list to show.
    key.gameObject().setActive(false);
    objectSwitch(b, "Magnet", {"Key"}, {});
    b.bind(magnet.actionFinishedEvent, "Magnet", "apply");

    b.object("CrowbarControl");
    auto& control = b.add<CrowbarControl>("CrowbarControl");
    control.magnet = &magnet;
    control.doorPlanks = row(kit, "DoorPlank", false);
    control.windowPlanks = row(kit, "WindowPlank", false);
    control.doorPlanksPos = row(kit, "DoorPlankPos", true);
    control.windowPlanksPos = row(kit, "WindowPlankPos", true);
    const float tilt = layout.tunable("plankLandTilt");
    // Gives the landing places a turn about z, the sign changing with the index, so the planks do
    // not all lie alike. With a tilt of 10, places 0 and 2 stand at 10 degrees, places 1 and 3 at
    // -10. Door and window each start again from index 0.
    for (auto* places : {&control.doorPlanksPos, &control.windowPlanksPos}) {
        for (std::size_t i = 0; i < places->size(); ++i) {
            (*places)[i]->transform().setLocalEulerAngles({0.0f, 0.0f, i % 2 == 0 ? tilt : -tilt});
        }
    }
    control._woodRemovalSound = clip(b, "labWoodRemoval");

    b.object("DoorClicker");
    // One click shows the open door and hides the closed one. DoorClicker is also in its own list
    // to hide, so the door cannot be clicked again.
    objectSwitch(b, "DoorClicker", {"DoorOpen"}, {"DoorClosed", "DoorClicker"});
    control.doorClicker = &kit.clickTarget("DoorClicker", "DoorClicker", "apply");

    auto& crowbar = kit.pictureItem<ItemDragReusable>("Crowbar");
    crowbar.isDecoy = true; // every pry sends it back to be used again
    crowbar.disableInteractionAtFinish = false;
    // Each place adds one entry to both vectors, so destPlaces and areasRadii must stay the same
    // length and in the same order: index 0 is the door, index 1 the window.
    for (const char* place : {"DoorPlace", "WindowPlace"}) {
        crowbar.destPlaces.emplace_back(&b.object(place));
        crowbar.areasRadii.push_back(layout.object(place).radius);
    }
    control.crowbar = &crowbar;
}

// A double click on the board finishes its item, and that event calls CrownControl, which holds
// both the board and the crown. The mark is a child of the board and so moves with it.
void buildTitle(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& crown = kit.revealed("Crown", CROWN);
    kit.picture("TitleBoard");
    kit.picture("TitleMark", "TitleBoard");
    b.item<ItemDefDoubleClicked>("TitleBoard");
    b.object("CrownControl");
    auto& control = b.add<CrownControl>("CrownControl");
    control.title = &b.find("TitleBoard");
    control.crown = &crown;
    b.bind(b.get<ItemDefDoubleClicked>("TitleBoard").actionFinishedEvent, "CrownControl",
           "titleDoubleCLicked");
}

// Wires MaskControl to the chest, the raven, the barrel and the rock. It is built before
// buildBoards, which names Chest as the grinder's target and binds the grinder's finish event to
// MaskControl.
void buildChestAndRaven(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("MaskControl");
    auto& mask = b.add<MaskControl>("MaskControl");
    // MaskControl holds the barrel because it enables the barrel's interaction itself, when the
    // raven has landed on the chest.
    mask.barrel = &kit.revealed("Barrel", BARREL);
    b.object("Chest");
    mask.chestAnim = &b.skeleton("Chest", {MaskControl::CHEST_IDLE, MaskControl::CHEST_GRINDER,
                                           MaskControl::CHEST_OPENING, MaskControl::CHEST_IDLE_OPENED});
    mask.chestClicker = &clickTarget(kit, "ChestClicker", "MaskControl", "chestClicked", {}, false);
    b.object("Raven");
    mask.ravenAnim =
        &b.skeleton("Raven", {MaskControl::RAVEN_IDLE, MaskControl::RAVEN_CLICK, MaskControl::RAVEN_FLY});
    mask.ravenClicker = &clickTarget(kit, "RavenClicker", "MaskControl", "ravenClicked", "Raven", false);
    // This is a local position, as moveRaven hands it to jumpLocal: it counts from the raven's
    // parent, not from the world's origin. It has no z, since the bird keeps its own.
    mask.ravenOnChestPosition = layout.tunableVec2("ravenOnChestPos");
    mask.ravenSound = clip(b, "labRaven");

    kit.picture("Rock");
    auto& rock = b.item<ItemMovedAfterSwiped>("Rock");
    // The swipe direction is a list, here with a single entry, so only the rockAway direction is
    // given.
    rock.swipeDirection = {b.swipeTunable("rockAway")};
    rock.destPoint = layout.tunableVec2("rockDest");
    rock.dur = layout.tunable("rockMoveSeconds");
    // The finish event leads to rockMoved, which shows the chest clicker that MaskControl hides at
    // its start.
    b.bind(rock.actionFinishedEvent, "MaskControl", "rockMoved");
}

// TreeControl is itself the item on Tree, so nothing is bound for it here; it gets the skeleton,
// the findable can and both sounds directly.
void buildTree(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Tree");
    auto& tree = b.item<TreeControl>("Tree");
    tree.treeAnim = &b.skeleton("Tree", {TreeControl::IDLE, TreeControl::SHAKE, TreeControl::CAN_FALL});
    tree.can = &kit.findable("Can", CAN);
    tree.shakeSound = clip(b, "labTreeShake");
    tree._canSound = clip(b, "labCanFall");
}

// WheelControl is called from four sides: a click on the roof boards, the flat wheel put on its
// spot, the pump put by the wheel, and a click on the pump. The findable wheel is a separate
// object from the flat one that is dragged.
void buildWheel(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("WheelControl");
    auto& wheel = b.add<WheelControl>("WheelControl");
    wheel.wheelToFind = &kit.findable("Wheel", WHEEL);
    auto& flat =
        kit.dragItem("FlatWheel", "WheelSpot", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    flat.disableInteractionAtStart = true; // under the roof boards
    wheel.wheelDrag = &flat;
    b.bind(flat.actionFinishedEvent, "WheelControl", "flatWheelPlaced");
    // Boards and their target points come from two separate rows of the layout, RoofBoard and
    // RoofBoardPos, and both keep the layout's order.
    wheel.roofBoards = row(kit, "RoofBoard", false);
    for (const glm::vec3& p : layoutPoints(layout, "RoofBoardPos")) {
        wheel.roofBoardsPos.emplace_back(p);
    }
    // Here and for the pump WheelControl keeps the clicker's game object, not its ClickCatcher
    // component.
    wheel.roofBoardClicker =
        &clickTarget(kit, "RoofBoardClicker", "WheelControl", "roofBoardClicked", {}, false).gameObject();
    // PompAnim is made before the pump, which is dropped on this same object.
    b.object("PompAnim");
    wheel.pompAnim =
        &b.skeleton("PompAnim", {WheelControl::IDLE, WheelControl::POMP_IDLE, WheelControl::PUMPING});
    auto& pump = kit.dragItem("Pump", "PompAnim", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    pump.startDestTransformOn = false; // the flat wheel on its place shows it
    wheel.pomp = &pump;
    b.bind(pump.actionFinishedEvent, "WheelControl", "pompPlaced");
    wheel.pompClicker = &clickTarget(kit, "PompClicker", "WheelControl", "pumpClicked").gameObject();
    wheel._pompSound = clip(b, "labPump");
    wheel._roofSound = clip(b, "labRoofBoard");
}

// Builds the meter as one tree under the panel object, so that moving the panel or switching it
// off takes the map, the dial and the sign along.
RadiationCheck& buildRadiationPanel(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object(kPanel);
    auto& panel = b.add<RadiationCheck>(kPanel);
    // RadiationCheck looks for its audio source on its own object, so the source has to sit on the
    // panel itself and not on a child.
    b.add<plat::AudioSource>(kPanel);
    auto& bg = kit.picture("PanelDarkBg", kPanel);
    b.collider("PanelDarkBg");
    b.add<ClickCatcher>("PanelDarkBg"); // the scene under the panel takes no touches
    panel.darkBg = &bg;
    kit.picture("MeterMap", kPanel);
    for (int i = 0; i < layout.numbered("MapPiece"); ++i) {
        kit.picture(numbered("MapPiece", i), kPanel);
    }
    // One object serves twice: the needle measures the distance to it, and the sign is dropped on
    // it. So the needle leads the player to the very place where the sign fits.
    panel.radSource = &b.object("RadSource", kPanel);
    kit.picture("MeterDial", kPanel);
    panel.arrow = &kit.picture("MeterArrow", kPanel).gameObject();
    panel.lightBlink = &kit.picture("MeterLight", kPanel);
    kit.picture("GeigerCounter", kPanel);
    auto& sign = kit.dragItem<RadiationSign>("RadSign", "RadSource", {.parent = kPanel});
    sign.placingAreaRadius = layout.tunable("signPlaceRadius");
    sign.setDestLayer = false;
    panel.sign = &sign;
    panel.lightColorGreen = layout.tunableColor("lightColorGreen");
    panel.lightColorRed = layout.tunableColor("lightColorRed");
    panel.geigerSound = clip(b, "labGeiger");
    panel.alertSound = clip(b, "labRadiationAlert");
    // The sparks are made without the panel as parent. RadiationCheck switches the panel off when
    // it closes, and the sparks have to stay visible after that.
    panel.sparks = &kit.hiddenPicture("Sparks").gameObject();
    return panel;
}

// Joins the last chain: the radiation panel, the dynamite on the hatch and the bunker's closed and
// opened pictures. The dynamite's finish event and the bunker clicker both call operations on
// LabGoal.
ItemLastLaboratory& buildGoal(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    // The pit under the hatch: it takes no touch, its chain is played on the hatch and the meter.
    auto& goal = kit.pictureItem<ItemLastLaboratory>("LabGoal");
    goal.disableInteractionAtStart = true;
    b.add<plat::AudioSource>("LabGoal");
    goal.radChecker = &buildRadiationPanel(kit);
    kit.picture("BunkerClosed");
    goal.bunkerClosed = &b.find("BunkerClosed");
    goal.bunkerOpened = &kit.hiddenPicture("BunkerOpened").gameObject();
    // The explosion's skeleton is set up on an object that is already inactive, so it is not seen
    // over the closed hatch.
    b.object("BunkerAnim").setActive(false);
    goal.bunkerAnim = &b.skeleton("BunkerAnim", {ItemLastLaboratory::EXPLOIT});
    goal.dynamiteOnBunkerPos = &b.object("DynamiteOnBunkerPos");
    goal.dynamiteAnim = &kit.hiddenPicture("DynamiteAnim").gameObject();
    auto& dynamite =
        kit.dragItem("Dynamite", "DynamiteSpot", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    goal.dynamite = &dynamite;
    b.bind(dynamite.actionFinishedEvent, "LabGoal", "dynamiteGetsFired");
    goal.bunkerClicker = &clickTarget(kit, "BunkerClicker", "LabGoal", "bunkerClicked", {}, false);
    goal.explodeSound = clip(b, "labExplosion");
    goal.sparkSound = clip(b, "labSparks");
    goal.camFocusPos = layout.tunableVec2("camFocusPos");
    goal.camFocusSize = layout.tunable("camFocusSize");
    return goal;
}

} // namespace

std::filesystem::path laboratoryLayoutPath() {
    return locationLayoutDir() / "part2" / "laboratory" / "laboratory.json";
}

plat::GameObject& buildLaboratory(plat::Engine& engine) {
    // The layout lives only until this function returns, so nothing in the finished scene may keep
    // a reference to it.
    const LocationLayout layout = LocationLayout::fromFile(laboratoryLayoutPath());
    return buildLaboratory(engine, layout);
}

plat::GameObject& buildLaboratory(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    // Builder and kit are locals for the time of the build; what stays is the root and its
    // objects. The location component comes before the kit, which needs it.
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Laboratory");
    auto& loc = root.addComponent<LocLaboratory>();
    LocationKit kit(b, loc);

    buildChestAndRaven(kit);
    buildGoatAndBell(kit);
    buildBoards(kit);
    buildDoorAndWindow(kit);
    buildTitle(kit);
    buildTree(kit);
    buildWheel(kit);
    // The goal is handed to the kit last, when the findables have all been made.
    kit.goal(buildGoal(kit));
    return root;
}

} // namespace game
