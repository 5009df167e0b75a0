/*
 * Builds the Reunion location out of a layout file: one builder function per puzzle creates the
 * objects, fills a controller component with handles to them and binds item events to the
 * controller's methods. Those bindings go by object name and operation name, so the operations are
 * registered before anything is built. Positions, times and the sizes of numbered rows come from
 * the layout, while the order of play comes from the event wiring here and from the controllers.
 * The puzzles refer to none of each other's objects; they share just the kit, the builder and the
 * layout.
 */
#include "locations/part3/reunion/ReunionScene.h"

#include "core/camera/CamFocusData.h"
#include "core/texts/LocalExtension.h"
#include "interaction/anim/FrameAnimation.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/drag/ItemDraggedFromAnim.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemClickPlayAnim.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/AllFinished.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part3/reunion/BirdClickSwipe.h"
#include "locations/part3/reunion/BirdhouseControl.h"
#include "locations/part3/reunion/FlowerControl.h"
#include "locations/part3/reunion/LastItem_Reunion.h"
#include "locations/part3/reunion/LocReunion.h"
#include "locations/part3/reunion/MouseControl.h"
#include "locations/part3/reunion/PizzaControl.h"
#include "locations/part3/reunion/ShoeControl.h"
#include "locations/part3/reunion/TelescopeControl.h"
#include "locations/part3/reunion/WateringCan.h"
#include "locations/part3/reunion/WindyWaneControl.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"

#include <stdexcept>
#include <string>

namespace game {

namespace {

namespace reunion = Part_3::_13_Reunion;

// Gives the controllers' methods the names under which the builders below bind them. A name here
// and the string in its bind call must match letter for letter, as the compiler does not check
// them against each other; rename both together.
void registerOperations() {
    // The static's initializer runs once per process, so building the location again on a later
    // visit does not add the operations a second time.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<reunion::ShoeControl>("OnBrushPlaced", &reunion::ShoeControl::OnBrushPlaced);
        ops.add<reunion::BirdhouseControl>("OnBirdhouseClicked",
                                           &reunion::BirdhouseControl::OnBirdhouseClicked);
        ops.add<reunion::BirdhouseControl>("OnElementPlaced", &reunion::BirdhouseControl::OnElementPlaced);
        ops.add<reunion::FlowerControl>("OnValveClicked", &reunion::FlowerControl::OnValveClicked);
        ops.add<reunion::FlowerControl>("OnCan_2_Placed", &reunion::FlowerControl::OnCan_2_Placed);
        ops.add<reunion::MouseControl>("OnBranchSwiped", &reunion::MouseControl::OnBranchSwiped);
        ops.add<reunion::MouseControl>("OnShovelPlaced", &reunion::MouseControl::OnShovelPlaced);
        ops.add<reunion::MouseControl>("OnBonePlaced", &reunion::MouseControl::OnBonePlaced);
        ops.add<reunion::PizzaControl>("OnJerryCanPlaced", &reunion::PizzaControl::OnJerryCanPlaced);
        ops.add<reunion::TelescopeControl>("OnHammerPlaced", &reunion::TelescopeControl::OnHammerPlaced);
        ops.add<reunion::LastItem_Reunion>("OnMomClicked", &reunion::LastItem_Reunion::OnMomClicked);
        ops.add<reunion::LastItem_Reunion>("OsGameOverClicked",
                                           &reunion::LastItem_Reunion::OsGameOverClicked);
        return true;
    }();
    (void)done;
}

// Collects handles to the objects prefix 0 to count - 1, in index order. A count of zero gives an
// empty row.
template <class T>
std::vector<plat::Handle<T>> row(LocationBuilder& b, const std::string& prefix, int count) {
    std::vector<plat::Handle<T>> out;
    for (int i = 0; i < count; ++i) {
        const std::string name = numbered(prefix, i);
        // A game object is looked up if it was already made and created if not, so a row can pick
        // up objects that a builder has prepared. For a component type, the object must already
        // carry that component.
        if constexpr (std::is_same_v<T, plat::GameObject>) {
            out.emplace_back(&(b.has(name) ? b.find(name) : b.object(name)));
        } else {
            out.emplace_back(&b.get<T>(name));
        }
    }
    return out;
}

// The crow sits on the muddy shoe; swiped off, it flies, and the brush scrubs the shoe clean.
void buildShoe(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = kit.controller<reunion::ShoeControl>("ShoeControl");
    // The numbers passed to revealed and findable run from 0 to 6 across the builders, each used
    // once: the shoe is 0 and the weather vane 6.
    control.shoe = &kit.revealed("Shoe", 0);
    b.object("Crow");
    b.skeleton("Crow", {"idle", "wrong", "fly"});
    auto& crow = b.item<reunion::BirdClickSwipe>("Crow");
    crow.swipeDirection = {b.swipeTunable("crowSwipe")};
    crow.clickSound = clip(b, "reunionCrowCaw");
    control.crow = &crow;
    // The length of the crow's row of targets is the number of CrowTarget entries in the layout,
    // so points can be added there without touching this code.
    control.crowTargetPos = row<plat::GameObject>(b, "CrowTarget", layout.numbered("CrowTarget"));
    auto& brush =
        kit.dragItem("Brush", "ShoeSpot", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    control.brushDrag = &brush;
    control.brushOnTop = &kit.hiddenPicture("BrushOnTop").gameObject();
    // The finished drag has two listeners: this one shows the brush lying on the shoe, and the
    // bind below starts the scrubbing. The dragged brush itself is used up.
    showOn(brush.actionFinishedEvent, b.find("BrushOnTop"));
    b.bind(brush.actionFinishedEvent, "ShoeControl", "OnBrushPlaced");
    // Related numbers share one layout pair to be tuned together. Here x is how far down the brush
    // goes and y the top of its cleaning stroke; the hop below takes its height from x and its
    // time from y.
    const glm::vec2 scrub = layout.tunableVec2("brushDownAndCleanTop");
    control.brushDownPos = scrub.x;
    control.brushCleanTopPos = scrub.y;
    control.brushFinalTopPos = layout.tunable("brushFinalTop");
    const glm::vec2 hop = layout.tunableVec2("crowHopHeightAndTime");
    control.birdTopPos = hop.x;
    control.birdJumpDur = hop.y;
    control.flyDelay = layout.tunable("crowFlyDelay");
    control.brushSound = clip(b, "reunionBrushScrub");
}

// The birdhouse knocked off the tree breaks; its board puts the four parts together again.
void buildBirdhouse(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = kit.controller<reunion::BirdhouseControl>("BirdhouseControl");
    clickTarget(kit, "BirdhouseOnTree", "BirdhouseControl", "OnBirdhouseClicked");
    control.birdhouseOnTree = &b.find("BirdhouseOnTree");
    auto& broken = kit.pictureItem<ItemDefClick>("BirdhouseOnGround");
    // The broken house is built now but stays inactive, so that there is nothing on the ground to
    // click while the whole one still hangs on the tree.
    broken.gameObject().setActive(false);
    control.birdhouseOnGround = &broken.gameObject();
    control.birdhouseGroundPos = layout.tunableVec2("birdhouseFallsTo");
    control.woodCrackSound = clip(b, "reunionWoodCrack");

    plat::GameObject& board = b.object("BirdhouseMiniGame");
    kit.picture("BirdhouseBg", "BirdhouseMiniGame");
    ClickCatcher& background = kit.clickTarget("BirdhouseBg");
    kit.picture("AssembledHouse", "BirdhouseMiniGame");
    control.assembledHouse = &b.find("AssembledHouse");
    control.miniGameObj = &board;
    const int parts = layout.numbered("HousePart");
    // The controller works with a fixed number of parts, so a layout with more or fewer stops the
    // build here, naming its source, instead of giving a board that cannot be finished properly.
    if (parts != reunion::BirdhouseControl::itemsCount) {
        throw std::runtime_error("layout " + layout.source() + ": the birdhouse has four HousePart objects");
    }
    std::vector<plat::Handle<ItemDefDrag_2>> placed;
    for (int i = 0; i < parts; ++i) {
        // The slot is made before the part that names it as its target. It hangs under
        // AssembledHouse, so whatever is put in it moves along with the house.
        b.object(numbered("HouseSlot", i), "AssembledHouse");
        auto& part = kit.dragItem(numbered("HousePart", i), numbered("HouseSlot", i),
                                  {.parent = "BirdhouseMiniGame", .area = LocationKit::Area::targetRadius});
        part.changeDestParent = true; // goes up the tree with the house
        b.bind(part.actionFinishedEvent, "BirdhouseControl", "OnElementPlaced");
        placed.emplace_back(&part);
    }
    // The pieces on the ground open the board and a click on its background closes it, so the
    // player can leave the mini-game and come back to it.
    kit.opensAndCloses(broken, board, background);
    // Put together, the house leaves no pieces on the ground to open the board again.
    onAllFinished(placed, [ground = plat::Handle<plat::GameObject>(&broken.gameObject())] {
        if (plat::GameObject* g = ground.get()) {
            g->setActive(false);
        }
    });
    // An empty marker for the mended house on the tree. Its scale is set evenly in x and y, with z
    // left at 1.
    control.assembledTreePos = &b.object("AssembledTreePos");
    const float onTree = layout.tunable("houseOnTreeScale");
    b.find("AssembledTreePos").transform().setLocalScale({onTree, onTree, 1.0f});
    auto& house = kit.findable<ItemDefClick>("Birdhouse", 1);
    // The house to collect starts inactive, and the controller receives its handle so that it can
    // bring it out when the repair is done.
    house.gameObject().setActive(false);
    control.houseCollectable = &house;
}

// The tap fills the bucket; poured over the bed, it grows the flower.
void buildFlower(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = kit.controller<reunion::FlowerControl>("FlowerControl");
    auto& valve = kit.pictureItem<ItemDefClick>("Valve");
    // The animation sits on the same object as the click item. Its frames are taken in index order
    // from the layout's ValveFrame looks, so their number is free.
    auto& frames = b.add<FrameAnimation>("Valve");
    for (int i = 0; i < layout.numbered("ValveFrame"); ++i) {
        frames.frames.push_back(b.look(numbered("ValveFrame", i)));
    }
    // The valve stands still until it is started, and then turns in a loop until it is told to
    // stop.
    frames.isLooping = true;
    frames.isPlayingOnStart = false;
    frames.timeInterval = layout.tunable("valveFrameSeconds");
    control.valveAnim = &frames;
    b.bind(valve.actionFinishedEvent, "FlowerControl", "OnValveClicked");
    control.waterStream = &kit.hiddenPicture("WaterStream");

    auto& can = kit.dragItem<reunion::WateringCan>("Bucket", "FlowerBed",
                                                   {.usedUp = true, .area = LocationKit::Area::targetRadius});
    can.disableInteractionAtStart = true; // filled first
    // The water and the rim are children of the bucket, so they travel with it when it is dragged.
    can.water = &kit.picture("WaterInBucket", "Bucket");
    can.waterMask = &kit.picture("BucketRim", "Bucket");
    control.can_2 = &can;
    // The bucket and the controller share this one picture of the water: a replacement must be
    // given to both.
    control.waterInCan_2 = can.water;
    b.bind(can.actionFinishedEvent, "FlowerControl", "OnCan_2_Placed");
    // x is the height the water rises to, y the time the filling takes.
    const glm::vec2 water = layout.tunableVec2("waterTopAndFillTime");
    control.waterTopPos = water.x;
    control.fillDuration = water.y;

    // Pouring is shown with a second bucket, since the dragged one is used up on the flower bed.
    // It starts hidden, together with the water and streams that hang under it.
    kit.hiddenPicture("PouringBucket");
    kit.picture("WaterInPouringBucket", "PouringBucket");
    control.can_3 = &b.find("PouringBucket");
    control.waterInCan_3 = &b.find("WaterInPouringBucket");
    // Not a point but two x positions: where the swing of the pouring bucket starts and where it
    // ends.
    control.startEndPosCan_3 = layout.tunableVec2("pouringSwingX");
    control.pourDuration = layout.tunable("pourDuration");
    control.canStreams = &kit.picture("BucketStreams", "PouringBucket").gameObject(); // goes with the can

    plat::GameObject& parts = b.object("FlowerParts");
    // Stem and bud are hidden separately under one parent, so they can grow one after the other
    // and still be handled as one plant.
    kit.hiddenPicture("Stem", "FlowerParts");
    kit.hiddenPicture("Bud", "FlowerParts");
    control.flowerPartsParent = &parts;
    control.stem = &b.find("Stem");
    control.flower = &b.find("Bud");
    const glm::vec2 scales = layout.tunableVec2("stemAndBudScale");
    // The pair holds two separate even scales, x for the stem and y for the bud, not the width and
    // height of one object.
    control.stemFinalScale = scales.x;
    control.flowerFinalScale = scales.y;
    auto& flower = kit.findable<ItemDefClick>("Flower", 2);
    // The flower that can be collected is an object apart from the growing stem and bud, and is
    // inactive at first.
    flower.gameObject().setActive(false);
    control.flowerCollect = &flower;
    control.wateringSound = clip(b, "reunionWatering");
}

// The dog guards the mouse; the shovel digs up a bone for him, and the mouse, let out, runs into
// its hole once the branch over it is swept aside. It pushes out the ball of yarn.
void buildDogAndMouse(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    using Mouse = reunion::MouseControl;
    auto& control = kit.controller<Mouse>("MouseControl");
    b.object("Dog");
    // The two bone clips are listed beside the first pair because MouseControl later switches this
    // same skeleton over to them.
    b.skeleton("Dog", {"idle", "touch angry", Mouse::DOG_BONE_IDLE, Mouse::DOG_BONE_ANGRY});
    auto& dog = b.item<ItemClickPlayAnim>("Dog");
    dog.idleAnimName = "idle";
    dog.clickAnimName = "touch angry";
    // Touching the dog does not finish him for good: he can be clicked again and growls each time.
    dog.disableInteractionAtFinish = false;
    dog.soundAnimStarted = clip(b, "reunionDogGrowl");
    control.dog = &dog;

    b.object("Branch");
    control.branch = &b.skeleton("Branch", {"idle", Mouse::BRANCH_SWING});
    control.branch->setStartingAnimation("idle", true);
    auto& branch = b.item<ItemDefSwipe_2>("Branch");
    branch.swipeDirection = {b.swipeTunable("branchSwipe")};
    b.bind(branch.actionFinishedEvent, "MouseControl", "OnBranchSwiped");

    auto& shovelDrag =
        kit.dragItem("Shovel", "DigSpot", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    // The dragged shovel is used up at the spot; the digging is played by the separate ShovelDig
    // skeleton, which OnShovelPlaced activates.
    b.bind(shovelDrag.actionFinishedEvent, "MouseControl", "OnShovelPlaced");
    b.object("ShovelDig");
    control.shovel =
        &b.skeleton("ShovelDig", {Mouse::SHOVEL_DIG, Mouse::SHOVEL_IDLE_BONE, Mouse::SHOVEL_IDLE_NO_BONE});
    // The bone made below is a child of this object, so it cannot be seen or taken before the
    // shovel is placed, whatever its own state.
    b.find("ShovelDig").setActive(false);
    control.shovelSound = clip(b, "reunionShovelDig");

    b.object("DogMouth");
    // The shovel's skeleton shows the bone in its slot until it is taken.
    auto& bone = kit.dragItem<ItemDraggedFromAnim>(
        "Bone", "DogMouth", {.parent = "ShovelDig", .usedUp = true, .area = LocationKit::Area::targetRadius});
    control.bone = &bone;
    b.bind(bone.actionFinishedEvent, "MouseControl", "OnBonePlaced");

    auto& mouse =
        kit.dragItem("Mouse", "MouseHole", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    // The mouse is visible as built here; MouseControl hides it when it starts and adds the
    // condition that the branch must be swept first.
    control.mouse = &mouse;
    auto& yarn = kit.findable<ItemDefClick>("Yarn", 3);
    yarn.gameObject().setActive(false);
    // The yarn needs no controller: the mouse's finished drag shows it directly.
    showOn(mouse.actionFinishedEvent, yarn.gameObject());
}

// The pizza car out of fuel stands on the pizza box: funnel, then jerry can, and it drives off.
void buildPizzaCar(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = kit.controller<reunion::PizzaControl>("PizzaControl");
    // Present from the start but not clickable, unlike the finds that begin inactive. PizzaControl
    // enables it once the car has driven off.
    control.pizza = &kit.findable<ItemDefClick>("Pizza", 4, {.startsDisabled = true});
    control.car = &kit.picture("Car").gameObject();
    // The funnel and the jerry can have the same target, CarTank. Nothing here orders them;
    // PizzaControl refuses the can until the funnel is placed.
    auto& funnel =
        kit.dragItem("Funnel", "CarTank", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    control.funnel = &funnel;
    control.finalFunnel = &kit.hiddenPicture("FunnelInTank").gameObject();
    showOn(funnel.actionFinishedEvent, b.find("FunnelInTank"));
    // Not marked as used up, because the can goes back to its place after pouring and may be
    // dragged again.
    auto& can = kit.dragItem("JerryCan", "CarTank", {.area = LocationKit::Area::targetRadius});
    control.jerryCan = &can;
    b.bind(can.actionFinishedEvent, "PizzaControl", "OnJerryCanPlaced");
    control.pourPos = layout.tunableVec2("jerryCanPourPos");
    control.startEndRotation = layout.tunableVec2("jerryCanPourAngles");
    const glm::vec2 shake = layout.tunableVec2("carShakeHeightAndTime");
    control.carShakingValue = shake.x;
    control.carShakingTime = shake.y;
    // The layout's number is cut to a whole one, so 6.0 gives 6 legs and 5.9 gives 5. Keep it
    // even, so that the car ends its shake at the height where it began.
    control.loopsCount = static_cast<int>(layout.tunable("carShakeLegs"));
    control.carFinalPos = layout.tunableVec2("carDrivesTo");
    control.pouringSound = clip(b, "reunionFuelPour");
    control.carSound = clip(b, "reunionCarStart");
}

// The telescope boarded up: the hammer's claw pulls a plank off each time it is laid on them.
void buildTelescope(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = kit.controller<reunion::TelescopeControl>("TelescopeControl");
    control.telescope = &kit.findable<ItemDefClick>("Telescope", 5, {.startsDisabled = true});
    const int planks = layout.numbered("Plank");
    const std::vector<int> angles = layout.tunableInts("plankPileAngles");
    // The loop below reads one angle per plank by index. With 3 planks and 2 angles it would read
    // past the end of the list, so the mismatch is thrown here first.
    if (static_cast<int>(angles.size()) != planks) {
        throw std::runtime_error("layout " + layout.source() + ": one pile angle per plank");
    }
    for (int i = 0; i < planks; ++i) {
        control.planks.emplace_back(&kit.picture(numbered("Plank", i)));
        // The pile markers are created here with their angles; the row call after the loop finds
        // these same objects and does not make new ones. Plank, pile, claw start and claw end
        // belong together by index.
        b.object(numbered("PlankPile", i))
            .transform()
            .setLocalEulerAngles({0.0f, 0.0f, static_cast<float>(angles[static_cast<std::size_t>(i)])});
        b.object(numbered("ClawStart", i));
        b.object(numbered("ClawEnd", i));
    }
    control.planksTargets = row<plat::GameObject>(b, "PlankPile", planks);
    control.hammerStartMovePos = row<plat::GameObject>(b, "ClawStart", planks);
    control.hammerEndMovePos = row<plat::GameObject>(b, "ClawEnd", planks);
    // The claw that pulls the planks is a picture of its own, apart from the hammer the player
    // drags.
    control.hammer = &kit.picture("HammerClaw").gameObject();
    auto& hammer = kit.dragItem("Hammer", "Boards", {.area = LocationKit::Area::targetRadius});
    hammer.MakeDecoy(true); // laid on the boards again for every plank
    hammer.disableInteractionAtFinish = false;
    control.hammerDrag = &hammer;
    // The hammer is a decoy, so its drops on the boards are taken from the decoy event and not
    // from actionFinishedEvent, which the other drags here use. Each such drop calls
    // OnHammerPlaced.
    b.bind(hammer.OnDecoyPlacedInArea, "TelescopeControl", "OnHammerPlaced");
    control.plankSlideSound = clip(b, "reunionPlankSlide");
    control.plankSound = clip(b, "reunionPlankDrop");
}

// The rooster of the weather vane lies in the grass; put back on the roof, the vane can be taken.
void buildWeatherVane(LocationKit& kit) {
    auto& control = kit.controller<reunion::WindyWaneControl>("WindyWaneControl");
    // The rooster lying in the grass and the one that is dragged are two objects, and the
    // controller holds both.
    control.roostOnGround = &kit.picture("RoosterOnGround").gameObject();
    auto& roost = kit.dragItem("Rooster", "VaneTop", {.area = LocationKit::Area::targetRadius});
    control.roostDrag = &roost;
    auto& vane = kit.findable<ItemDefClick>("WeatherVane", 6);
    // The vane cannot be collected until the rooster's drag finishes; the listener below then
    // shows it.
    vane.gameObject().setActive(false);
    showOn(roost.actionFinishedEvent, vane.gameObject());
}

// The final scene: the mother, Tolvan and their clouds, the two camera views, the portals with
// their lightnings, the final music and the game-over view.
reunion::LastItem_Reunion& buildFinalScene(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    using Goal = reunion::LastItem_Reunion;
    kit.picture("House");
    // The goal component lives on the house, which is why the binds below name House as the
    // receiver of the clicks on the mother and on the game-over view.
    auto& goal = b.item<Goal>("House");
    goal.disableInteractionAtStart = true; // the house itself takes no touch
    b.add<plat::AudioSource>("House");
    goal.finalBgMusicAudioSource = b.find("House").getComponent<plat::AudioSource>();
    goal.finalBgMusic = clip(b, "reunionFinalMusic");

    b.object("Mother");
    goal.momAnim =
        &b.skeleton("Mother", {Goal::MOM_IDLE, Goal::MOM_WALK, Goal::MOM_SPEAKING, Goal::MOM_AND_TOLVAN});
    kit.clickTarget("Mother");
    b.bind(b.get<ClickCatcher>("Mother").OnClicked, "House", "OnMomClicked");
    goal.momOutsidePos = layout.tunableVec2("momOutsidePos");
    // Kept as a pair with separate x and y scales, unlike the single even scale used for Tolvan's
    // marker below.
    goal.momOutsideScale = layout.tunableVec2("momOutsideScale");
    b.object("Tolvan");
    // The clip's name is read from the goal object, where it is an ordinary member and not a
    // constant, so a change to it has to come before this line.
    goal.tolvanAnim = &b.skeleton("Tolvan", {goal.TOLVAN_WALK});
    goal.tolvanAnimAtMomPos = &b.object("TolvanAtMom");
    const float tolvanScale = layout.tunable("tolvanAtMomScale");
    // The marker holds the place and the size for Tolvan beside the mother, so both can be tuned
    // in the layout.
    b.find("TolvanAtMom").transform().setLocalScale({tolvanScale, tolvanScale, 1.0f});
    goal.tolvanNarrative = &kit.touchCloud("TolvanCloud");
    goal.momNarrative = &kit.touchCloud("MomCloud");
    goal.camOnMomData = &focusPoint(b, "CamOnMom");
    goal.camGameOverData = &focusPoint(b, "CamGameOver");

    // Each pass adds one portal and one lightning, so the two lists have equal length and the same
    // index means the same spot, as ShowPortal with its single index needs. A Portal entry in the
    // layout therefore calls for a Lightning with the same number.
    const int portals = layout.numbered("Portal");
    for (int i = 0; i < portals; ++i) {
        b.object(numbered("Portal", i));
        goal.portals.emplace_back(&b.skeleton(numbered("Portal", i), {Goal::PORTAL_OPEN, Goal::PORTAL_IDLE}));
        b.object(numbered("Lightning", i));
        goal.lightnings.emplace_back(&b.skeleton(numbered("Lightning", i), {Goal::LIGHTNING}));
    }
    goal.thunderClip = clip(b, "reunionThunder");
    goal.portalDuration = layout.tunable("portalDuration");

    kit.picture("GameOverView");
    // The catcher is on the parent view, with the picture and the closing text as its children.
    // Its handle goes to the goal as well as its click event.
    ClickCatcher& end = kit.clickTarget("GameOverView");
    b.bind(end.OnClicked, "House", "OsGameOverClicked");
    goal.gameOverClick = &end;
    kit.picture("GameOverPicture", "GameOverView");
    kit.text("TheEnd", "GameOverView", layout.tunable("theEndFontSize"))
        .setText(LocalExtension::value({"LocationTexts", "Reunion_theEnd"}));
    // Handed over last, when its handles, clips and binds have been filled in.
    kit.goal(goal);
    return goal;
}

} // namespace

std::filesystem::path reunionLayoutPath() {
    return locationLayoutDir() / "part3" / "reunion" / "reunion.json";
}

// Loads the standard layout and passes it on. The layout is a local that dies on return, so
// nothing built from it may keep a reference to it.
plat::GameObject& buildReunion(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(reunionLayoutPath());
    return buildReunion(engine, layout);
}

// Builds from a layout the caller supplies, which allows another one to be tried without the
// standard file.
plat::GameObject& buildReunion(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Reunion");
    // The location component must exist before the kit, which takes it by reference.
    auto& loc = root.addComponent<LocReunion>();
    LocationKit kit(b, loc);
    loc.bgMusic = b.sound("reunionMusic");

    // The puzzles stand apart from one another, so a new one can be added as a further builder
    // call. The kit and builder are gone after the return; the root and what hangs under it stay.
    buildShoe(kit);
    buildBirdhouse(kit);
    buildFlower(kit);
    buildDogAndMouse(kit);
    buildPizzaCar(kit);
    buildTelescope(kit);
    buildWeatherVane(kit);
    buildFinalScene(kit);
    return root;
}

} // namespace game
