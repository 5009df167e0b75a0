/*
 * Builds the arcade prequel location from its layout and returns the root object. Each puzzle has
 * a build function that makes its controller, creates the pictures, skeletons and items, stores
 * them in the controller together with positions, speeds and sounds, and binds item events to the
 * controller's operations. The bindings go by name, so the operations are registered before the
 * first puzzle is built. The goal comes last and has no controller of its own. Findable items are
 * numbered 0 to 7 across these functions, with no number used twice.
 */
#include "locations/prequel/arcade/ArcadePreqScene.h"

#include "interaction/anim/FrameAnimation.h"
#include "interaction/anim/HospitalFly.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/LocationKit.h"
#include "locations/prequel/arcade/BeeArcadePrec.h"
#include "locations/prequel/arcade/BirdsControl.h"
#include "locations/prequel/arcade/CarControl.h"
#include "locations/prequel/arcade/HelicopterControl.h"
#include "locations/prequel/arcade/HoneyControl.h"
#include "locations/prequel/arcade/HotDogControl.h"
#include "locations/prequel/arcade/ItemLast_PreqArcade.h"
#include "locations/prequel/arcade/LocArcadePreq.h"
#include "locations/prequel/arcade/ManholeControl.h"
#include "locations/prequel/arcade/UmbrellaControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

namespace {

// Maps the names used in the bindings below to controller methods. The static initialiser runs its
// lambda on the first call only, so building the location again does not register anything twice.
// A new operation has to be added here under exactly the text its binding uses, since the compiler
// cannot compare the two strings.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<BirdsControl>("boyClicked", &BirdsControl::boyClicked);
        ops.add<BirdsControl>("heartsPlaced", &BirdsControl::heartsPlaced);
        ops.add<HotDogControl>("OnSignSwiped", &HotDogControl::OnSignSwiped);
        ops.add<UmbrellaControl>("wrenchPlaced", &UmbrellaControl::wrenchPlaced);
        ops.add<UmbrellaControl>("umbrellaCollected", &UmbrellaControl::umbrellaCollected);
        ops.add<ManholeControl>("duckClicked", &ManholeControl::duckClicked);
        ops.add<ManholeControl>("trafficLightsClicked", &ManholeControl::trafficLightsClicked);
        ops.add<CarControl>("carSwiped", &CarControl::carSwiped);
        ops.add<CarControl>("carrotPlaced", &CarControl::carrotPlaced);
        ops.add<CarControl>("appleCollected", &CarControl::appleCollected);
        ops.add<HelicopterControl>("parachutePlaced", &HelicopterControl::parachutePlaced);
        ops.add<HelicopterControl>("boxClicked", &HelicopterControl::boxClicked);
        ops.add<HoneyControl>("honeyTouched", &HoneyControl::honeyTouched);
        ops.add<HoneyControl>("craneOpened", &HoneyControl::craneOpened);
        return true;
    }();
    (void)done;
}

// A click item that stays clickable: its finished event is its click.
ItemDefClick& clicker(LocationKit& kit, const std::string& name, const std::string& parent = {}) {
    // Makes the object under this name; the click item is then attached to it by the same name.
    kit.picture(name, parent);
    auto& item = kit.builder().item<ItemDefClick>(name);
    item.disableInteractionAtFinish = false;
    return item;
}

// Clicks on the boy run boyClicked() as often as they come, while the bread dropped on him runs
// heartsPlaced(), which ends the clicking and brings the girl over.
void buildBirds(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& birds = kit.controller<BirdsControl>("BirdsControl", true);
    b.object("BoyBird");
    // The list holds the clips BirdsControl plays on the boy; keep it in step with that class when
    // a clip is added or renamed.
    birds.boyAnim = &b.skeleton(
        "BoyBird", {BirdsControl::BOY_IDLE, BirdsControl::BOY_IDLE_HEART, BirdsControl::BOY_CALLING});
    kit.clickTarget("BoyBird", "BirdsControl", "boyClicked");
    b.object("GirlBird");
    birds.girlAnim =
        &b.skeleton("GirlBird", {BirdsControl::GIRL_IDLE, BirdsControl::GIRL_FLY, BirdsControl::GIRL_ANGRY});
    birds.girlTargetPos = b.layout().tunableVec2("girlTargetPos");
    birds.birdSound = b.sound("preqArcBird").clip;
    // The hearts are not marked as starting disabled: BirdsControl::onStarted() hides the whole
    // object, and it is shown again when the girl lands.
    birds.hearts = &kit.findable("Hearts", 0);
    auto& bread = kit.dragItem("Bread", "BoyBird", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    b.bind(bread.actionFinishedEvent, "BirdsControl", "heartsPlaced");
}

// The sign accepts a swipe to the left or to the right, and either one leads to the same
// operation.
void buildHotDog(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = kit.controller<HotDogControl>("HotDogControl");
    kit.picture("Sign");
    auto& sign = b.item<ItemDefSwipe_2>("Sign");
    sign.swipeDirection = {SwipeDirection::left, SwipeDirection::right};
    control.sign = &b.find("Sign");
    b.bind(sign.actionFinishedEvent, "HotDogControl", "OnSignSwiped");
    control.hotDog = &kit.findable("HotDog", 1, {.startsDisabled = true});
    // Switches the whole object off on top of startsDisabled, so showing the hot dog and making it
    // pickable are two separate steps.
    control.hotDog->gameObject().setActive(false);
}

// Two events drive this controller: the wrench reaching the pipe, and the umbrella being
// collected.
void buildUmbrella(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = kit.controller<UmbrellaControl>("UmbrellaControl", true);
    b.object("Man");
    control.umbrellaAnim = &b.skeleton("Man", {UmbrellaControl::IDLE, UmbrellaControl::IDLE_UMBRELLA,
                                               UmbrellaControl::OPEN_UMBRELLA, UmbrellaControl::WALK});
    b.object("WaterJet");
    control.waterAnim =
        &b.skeleton("WaterJet", {UmbrellaControl::WATER_OPENED_IDLE, UmbrellaControl::WATER_OPENING});
    // The still pipe is a separate picture beside the WaterJet skeleton, so the controller can
    // switch its object on or off without touching the animation.
    control.waterIdleState = &kit.picture("PipeIdle").gameObject();
    control.manRightTargetPos = b.layout().tunableVec2("manRightTargetPos");
    control.umbrellaSound = b.sound("preqArcUmbrella").clip;
    auto& umbrella = kit.findable("Umbrella", 2);
    control.umbrella = &umbrella;
    b.bind(umbrella.actionFinishedEvent, "UmbrellaControl", "umbrellaCollected");
    // A bare object that only marks where the wrench goes; it is created before the drag item that
    // names it as its destination.
    b.object("PipeSpot");
    auto& wrench = kit.dragItem("Wrench", "PipeSpot", {.usedUp = true});
    b.bind(wrench.actionFinishedEvent, "UmbrellaControl", "wrenchPlaced");
}

// The manhole starts disabled, and both click targets, the lights and the ducks, are kept in the
// controller so that it can reach them after the build.
void buildManhole(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& control = kit.controller<ManholeControl>("ManholeControl", true);
    control.manHole = &kit.findable("ManHole", 3, {.startsDisabled = true});
    kit.picture("TrafficLight");
    control.lightClicker = &kit.clickTarget("TrafficLight", "ManholeControl", "trafficLightsClicked");
    // The layout's count sets how many lights there are, and names start at zero: a count of 3
    // gives Light0, Light1 and Light2. They are parented to TrafficLight, which is why that
    // picture is made first.
    for (int i = 0; i < layout.numbered("Light"); ++i) {
        control.lights.emplace_back(&kit.picture("Light" + std::to_string(i), "TrafficLight").gameObject());
    }
    b.object("Ducks");
    control.duckAnim = &b.skeleton("Ducks", {ManholeControl::DUCK_IDLE, ManholeControl::DUCK_CLICK,
                                             ManholeControl::DUCK_WALK_1, ManholeControl::DUCK_WALK_2});
    control.ducksClicker = &kit.clickTarget("Ducks", "ManholeControl", "duckClicked");
    control.speed = layout.tunable("duckSpeed");
    control.duckPos_1 = layout.tunableVec2("duckPos_1");
    control.duckPos_2 = layout.tunableVec2("duckPos_2");
    control.finalScale = layout.tunable("duckFinalScale");
    control.gooseSound = b.sound("preqArcGoose").clip;
}

// Sets up the car, its load and the hamster for CarControl::drive(), which walks through the fruit
// states by index. The order of the fruits list built here therefore has to match
// IDLE_FRUITS_STATE.
void buildCar(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& control = kit.controller<CarControl>("CarControl", true);
    b.object("Car");
    // The skeleton needs the four loaded states plus the stop and drive clips, six names in all,
    // so the fixed array is copied into a vector that can grow.
    std::vector<std::string> clips(CarControl::IDLE_FRUITS_STATE.begin(),
                                   CarControl::IDLE_FRUITS_STATE.end());
    clips.push_back(CarControl::STOP);
    clips.push_back(CarControl::DRIVE);
    control.carAnim = &b.skeleton("Car", clips);
    auto& swipe = b.item<ItemDefSwipe_2>("Car");
    swipe.swipeDirection = {SwipeDirection::up, SwipeDirection::left, SwipeDirection::right,
                            SwipeDirection::down};
    // The car begins off its stopping place, so the swipe is off until drive() has parked it. It
    // is not switched off by a finished swipe either, because the car returns and is swiped again;
    // drive() turns it on and off on each visit.
    swipe.disableInteractionAtStart = true;
    swipe.disableInteractionAtFinish = false;
    b.bind(swipe.actionFinishedEvent, "CarControl", "carSwiped");
    control.startPos = layout.tunableVec2("carStartPos");
    control.targetPos = layout.tunableVec2("carTargetPos");
    control.carSound = b.sound("preqArcCar").clip;
    control.hamsterSound = b.sound("preqArcHamster").clip;

    kit.picture("CarrotInPaws");
    b.object("HamsterAnim");
    control.hamsterAnim = &b.skeleton("HamsterAnim", {CarControl::HAMSTER_IDLE});
    // Item 5 is hidden by CarControl::onStarted() and appears only when the carrot has been
    // placed.
    auto& hamster = kit.findable("Hamster", 5);
    control.hamster = &hamster;

    auto& apple = kit.findable("Apple", 4, {.parent = "Car", .startsDisabled = true});
    control.apple = &apple;
    b.bind(apple.actionFinishedEvent, "CarControl", "appleCollected");
    // The empty handle keeps index 0 for the apple state, so that Lemon, Carrot and Potato land on
    // 1, 2 and 3 like their clips.
    control.fruits.emplace_back(); // the apple is picked, not carried
    for (const char* name : {"Lemon", "Carrot", "Potato"}) {
        auto& fruit =
            kit.dragItem(name, "HamsterAnim", {.parent = "Car", .area = LocationKit::Area::targetRadius});
        // Each fruit can be dragged only during its own stop, when drive() enables it.
        fruit.disableInteractionAtStart = true;
        fruit.isDecoy = std::string(name) != "Carrot"; // the hamster wants only the carrot
        control.fruits.emplace_back(&fruit);
    }
    // Index 2 is the carrot because of the empty first entry and the order of the names above.
    // Reordering them would bind carrotPlaced() to another fruit.
    auto& carrot = *control.fruits[2];
    carrot.hideAfterInteraction = true;
    b.bind(carrot.actionFinishedEvent, "CarControl", "carrotPlaced");
}

// The box cannot be clicked at first; HelicopterControl::parachutePlaced() enables it once the
// parachute has caught it.
void buildHelicopter(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& control = kit.controller<HelicopterControl>("HelicopterControl", true);
    control.helicopter = &kit.picture("Helicopter").gameObject();
    auto& box = kit.findable("Box", 6, {.startsDisabled = true});
    control.box = &box.gameObject();
    b.bind(box.actionFinishedEvent, "HelicopterControl", "boxClicked");
    auto& parachute = kit.dragItem("Parachute", "Box");
    parachute.changeDestParent = true; // it hangs on the box
    control.parachute = &parachute;
    b.bind(parachute.actionFinishedEvent, "HelicopterControl", "parachutePlaced");
    // The two side positions and the drop point are local x values for the helicopter, while the
    // ground point is a local y for the box after it has left the helicopter.
    control.helicopterLeftPos = layout.tunable("helicopterLeftPos");
    control.helicopterRightPos = layout.tunable("helicopterRightPos");
    control.boxPosOnHelicopter = layout.tunableVec2("boxPosOnHelicopter");
    control.boxDropPoint = layout.tunable("boxDropPoint");
    control.boxGroundPoint = layout.tunable("boxGroundPoint");
    control.helicopterSound = b.sound("preqArcHelicopter").clip;
}

// The honey starts disabled behind a guard item that can be clicked repeatedly, each click going
// to honeyTouched(). Opening the crane is the other event the controller receives.
void buildHoney(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& control = kit.controller<HoneyControl>("HoneyControl", true);
    control.honey = &kit.findable("Honey", 7, {.startsDisabled = true});
    auto& guard = clicker(kit, "HoneyGuard");
    control.honeyProtectedClicker = &guard;
    b.bind(guard.actionFinishedEvent, "HoneyControl", "honeyTouched");
    control.crazySpeed = layout.tunable("beesCrazySpeed");
    control.calmSpeed = layout.tunable("beesCalmSpeed");
    control.flowerOff = &kit.picture("FlowerOff");
    control.flowerOn = &kit.picture("FlowerOn");
    control.waterOnGround = &kit.picture("WaterOnGround");
    control.waterFromCrane = &kit.picture("WaterFromCrane").gameObject();
    kit.picture("Crane");
    auto& crane = b.item<ItemDefClick>("Crane");
    auto& frames = b.add<FrameAnimation>("Crane");
    // Frames are added in number order, from CraneFrame0 upwards, which fixes their playing order.
    for (int i = 0; i < layout.numbered("CraneFrame"); ++i) {
        frames.frames.push_back(b.look("CraneFrame" + std::to_string(i)));
    }
    frames.isLooping = true;
    // The animation loops but does not begin by itself; the controller holds it through craneAnim.
    frames.isPlayingOnStart = false;
    control.craneAnim = &frames;
    b.bind(crane.actionFinishedEvent, "HoneyControl", "craneOpened");
    control.beesAngrySound = b.sound("preqArcBeesAngry").clip;
    control.beesFlySound = b.sound("preqArcBeesFly").clip;
    control.waterSound = b.sound("preqArcWater").clip;
    // All bees share this centre, so it has to exist before the loop looks it up.
    b.object("HoneyCenter");
    for (int i = 0; i < layout.numbered("Bee"); ++i) {
        const std::string n = std::to_string(i);
        b.object("Bee" + n);
        b.skeleton("Bee" + n, {HoneyControl::IDLE, HoneyControl::CRAZY})
            .setStartingAnimation(HoneyControl::IDLE, true);
        auto& fly = b.add<HospitalFly>("Bee" + n);
        fly.centerTr = &b.find("HoneyCenter");
        fly.a = layout.tunable("beesOrbitA");
        fly.b1 = layout.tunable("beesOrbitB1");
        fly.b2 = layout.tunable("beesOrbitB2");
        // Reads the speed back from the controller, so calmSpeed has to be filled in before this
        // loop.
        fly.speed = control.calmSpeed;
        // Spreads the bees evenly over the range from 0 up to but not including 1: four bees get
        // 0, 0.25, 0.5 and 0.75. The casts matter, as integer division would give 0 for every bee.
        // With no bees the loop body is skipped, so there is no division by zero.
        fly.period = static_cast<float>(i) / static_cast<float>(layout.numbered("Bee"));
        // BeeArcadePrec finds its mover and skeleton on its own object when it starts, so all
        // three components belong on the same bee.
        auto& bee = b.add<BeeArcadePrec>("Bee" + n);
        // Each bee gets a flower place with its own number, so no two are sent to the same object.
        bee.flowerPos = &b.object("FlowerPos" + n);
        bee.flowerLayer = layout.tunableText("beesOnFlowerLayer");
        control.bees.emplace_back(&bee);
    }
}

// The goal item is given the door, the Fill skeleton and the cloud directly; unlike the puzzles it
// needs no registered operation.
void buildGoal(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("HallSign");
    auto& goal = kit.goal(b.item<ItemLast_PreqArcade>("HallSign"));
    goal.door = &kit.picture("Door").gameObject();
    b.object("Fill");
    goal.fillAnim = &b.skeleton("Fill", {"idle"});
    goal.fillAnim->setStartingAnimation("idle", true);
    b.object("FillCloud");
    goal.phillNarrative = &b.add<NarrativeCloud>("FillCloud");
}

} // namespace

std::filesystem::path arcadePreqLayoutPath() {
    return locationLayoutDir() / "prequel" / "arcade" / "arcade.json";
}

// Reads the layout file anew on every call. The layout lives only until this function returns, so
// nothing that is built may keep a reference into it.
plat::GameObject& buildArcadePreq(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(arcadePreqLayoutPath());
    return buildArcadePreq(engine, layout);
}

plat::GameObject& buildArcadePreq(plat::Engine& engine, const LocationLayout& layout) {
    // Comes before the builders, whose bindings refer to these names.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Preq_Arcade");
    auto& loc = root.addComponent<LocArcadePreq>();
    // The kit needs the location component, which in turn needs the root, so these lines cannot be
    // swapped.
    LocationKit kit(b, loc);
    buildBirds(kit);
    buildHotDog(kit);
    buildUmbrella(kit);
    buildManhole(kit);
    buildCar(kit);
    buildHelicopter(kit);
    buildHoney(kit);
    buildGoal(kit);
    return root;
}

} // namespace game
