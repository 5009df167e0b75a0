#include "locations/part2/velmira_house/VelmiraHouseScene.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/ObjectSwitch.h"
#include "locations/kit/SceneParts.h"
#include "locations/kit/ScenePieces.h"
#include "locations/part2/velmira_house/CatAnimated.h"
#include "locations/part2/velmira_house/DogControl.h"
#include "locations/part2/velmira_house/DuckControl.h"
#include "locations/part2/velmira_house/FridgeControl.h"
#include "locations/part2/velmira_house/FruitsControl.h"
#include "locations/part2/velmira_house/ItemCockroach.h"
#include "locations/part2/velmira_house/ItemLastVelmiraHouse.h"
#include "locations/part2/velmira_house/ItemPot.h"
#include "locations/part2/velmira_house/KettleControl.h"
#include "locations/part2/velmira_house/LocVelmiraHouse.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>

namespace game {

namespace {

void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<DogControl>("ballMoved", &DogControl::ballMoved);
        ops.add<DogControl>("dogClicked", &DogControl::dogClicked);
        ops.add<DogControl>("giveBoneToDog", &DogControl::giveBoneToDog);
        ops.add<DuckControl>("handleClicked", &DuckControl::handleClicked);
        ops.add<FridgeControl>("handleClicked", &FridgeControl::handleClicked);
        ops.add<FruitsControl>("fruitPlaced", &FruitsControl::fruitPlaced);
        ops.add<FruitsControl>("vaseCollected", &FruitsControl::vaseCollected);
        ops.add<FruitsControl>("curtainSwiped", &FruitsControl::curtainSwiped);
        ops.add<ItemCockroach>("startRunning", &ItemCockroach::startRunning);
        ops.add<KettleControl>("kettleMoved", &KettleControl::kettleMoved);
        ops.add<KettleControl>("kettleCollected", &KettleControl::kettleCollected);
        ops.add<KettleControl>("potPlaced", &KettleControl::potPlaced);
        ops.add<ItemLastVelmiraHouse>("punkClicked", &ItemLastVelmiraHouse::punkClicked);
        ops.add<ItemLastVelmiraHouse>("photoFrameGivenToPunk", &ItemLastVelmiraHouse::photoFrameGivenToPunk);
        return true;
    }();
    (void)done;
}

// The findables in the order of their stored bits.
constexpr const char* kFindables[] = {"Duck", "Milk", "IceCream", "Vase", "KettleFindable", "Cockroach"};

int indexOf(const std::string& name) {
    for (int i = 0; i < static_cast<int>(std::size(kFindables)); ++i) {
        if (name == kFindables[i]) {
            return i;
        }
    }
    throw std::runtime_error("'" + name + "' is no findable of Velmira's house");
}

template <class T = ItemDefClick>
T& findableItem(LocationBuilder& b, Location& loc, const std::string& name, bool startDisabled,
                const std::string& parent = {}) {
    auto& item = clickItem<T>(b, loc, name, indexOf(name), parent);
    item.disableInteractionAtStart = startDisabled;
    return item;
}

// The same picture drawn a little smaller: the other frame of a twitching thing.
plat::Sprite twitch(const plat::SpriteRenderer& sr) {
    plat::Sprite s = *sr.sprite();
    s.name += "_twitch";
    s.size *= 0.88f;
    return s;
}

void buildCatClock(LocationBuilder& b) {
    const LocationLayout& layout = b.layout();
    picture(b, "CatClock");
    auto& cat = b.add<CatAnimated>("CatClock");
    cat.eye1 = &picture(b, "CatEye1", "CatClock").gameObject();
    cat.eye2 = &picture(b, "CatEye2", "CatClock").gameObject();
    picture(b, "CatFace");
    cat.arrowMin = &picture(b, "CatMinute", "CatFace").gameObject();
    cat.arrowHour = &picture(b, "CatHour", "CatFace").gameObject();
    cat.tail = &picture(b, "CatTail").gameObject();
    cat.tikSound = clip(b, "catClockTik");
    cat.takSound = clip(b, "catClockTak");
    cat.eye_1_start = layout.tunable("eye1Start");
    cat.eye_1_end = layout.tunable("eye1End");
    cat.eye_2_start = layout.tunable("eye2Start");
    cat.eye_2_end = layout.tunable("eye2End");
}

void buildDog(LocationBuilder& b, LocVelmiraHouse& loc) {
    const LocationLayout& layout = b.layout();
    b.object("DogControl");
    auto& dog = b.add<DogControl>("DogControl");
    b.add<plat::AudioSource>("DogControl");
    dog.dogAngrySound = clip(b, "dogAngry");
    dog.dogHappySound = clip(b, "dogHappy");
    dog.dogBarks = {clip(b, "dogBark1"), clip(b, "dogBark2")};
    dog.dogDownY = layout.tunable("dogDownY");
    dog.dogX1 = layout.tunable("dogX1");
    dog.dogX2 = layout.tunable("dogX2");

    auto& cockroach = findableItem<ItemCockroach>(b, loc, "Cockroach", true);
    cockroach.audioSource = &b.add<plat::AudioSource>("Cockroach");
    cockroach.walkSound = clip(b, "cockroachRun");
    cockroach.leftX = layout.tunable("cockroachLeftX");
    cockroach.rightX = layout.tunable("cockroachRightX");
    const plat::SpriteRenderer& roach = b.get<plat::SpriteRenderer>("Cockroach");
    cockroach.state_1 = roach.sprite();
    cockroach.state_2 = twitch(roach);

    picture(b, "DogBed");
    auto& bed = b.item<ItemMovedAfterSwiped>("DogBed");
    bed.disableInteractionAtStart = true; // the dog lies on it
    bed.swipeDirection = {SwipeDirection::right};
    bed.destPoint = layout.tunableVec2("bedDest");
    bed.dur = layout.tunable("moveDur");
    dog.bed = &bed;
    b.bind(bed.actionFinishedEvent, "Cockroach", "startRunning");

    b.object("Dog");
    dog.dogAnim = &b.skeleton("Dog", {DogControl::IDLE_ANIM, DogControl::HAPPY_ANIM, DogControl::ANGRY_ANIM,
                                      DogControl::CUTE_ANIM, DogControl::WALK_ANIM});
    b.collider("Dog");
    b.bind(b.add<ClickCatcher>("Dog").OnClicked, "DogControl", "dogClicked");
    // The bone makes him growl every time it is offered, and goes back to its place.
    auto& bone = dropItem(b, "Bone", "DogSpot");
    bone.isDecoy = true;
    b.bind(bone.OnDecoyPlacedInArea, "DogControl", "giveBoneToDog");
    auto& ball = dropItem(b, "Ball", "DogSpot");
    ball.hideAfterInteraction = true;
    b.bind(ball.actionFinishedEvent, "DogControl", "ballMoved");
}

void buildTap(LocationBuilder& b, LocVelmiraHouse& loc) {
    const LocationLayout& layout = b.layout();
    picture(b, "Tub");
    auto& tap = b.add<DuckControl>("Tub");
    tap.water = &picture(b, "Water").gameObject();
    tap.duck = &findableItem(b, loc, "Duck", true, "Water");
    tap.waterStartY = layout.tunable("waterStartY");
    tap.waterPourSound = clip(b, "tapWaterPour");
    tap.stream = &picture(b, "Stream").gameObject();
    auto& handle = clickTarget(b, "TapHandle", "Tub", "handleClicked");
    tap.handle = handle.gameObject().getComponent<plat::SpriteRenderer>();
    tap.handle_1 = tap.handle->sprite();
    tap.handle_2 = look(b, "TapHandle", "handleTurnPicture");
}

void buildFridge(LocationBuilder& b, LocVelmiraHouse& loc) {
    b.object("FridgeControl");
    auto& fridge = b.add<FridgeControl>("FridgeControl");
    fridge.doorHandleSound = clip(b, "fridgeHandle");
    fridge.doorOpenSound = clip(b, "fridgeDoorOpen");
    fridge.doorOpened = &picture(b, "FridgeOpened").gameObject();
    findableItem(b, loc, "Milk", false, "FridgeOpened");
    b.object("FreezerOpened", "FridgeOpened").setActive(false);
    b.sprite("FreezerOpened");
    fridge.freezerDoorOpened = &b.find("FreezerOpened");
    b.object("BowlSpot");
    auto& ice = dropItem(b, "IceCreamTub", "BowlSpot", "FreezerOpened");
    ice.hideAfterInteraction = true;
    fridge.iceCreamDrag = &ice;
    picture(b, "FreezerClosed", "FridgeOpened");
    b.collider("FreezerClosed");
    objectSwitch(b, "FreezerClosed", {"FreezerOpened"}, {"FreezerClosed"});
    b.bind(b.add<ClickCatcher>("FreezerClosed").OnClicked, "FreezerClosed", "apply");
    fridge.doorClosed = &picture(b, "FridgeClosed").gameObject();
    fridge.handle = &clickTarget(b, "FridgeHandle", "FridgeControl", "handleClicked").gameObject();

    picture(b, "Bowl");
    findableItem(b, loc, "IceCream", false).gameObject().setActive(false);
    objectSwitch(b, "IceCreamTub", {"IceCream"}, {});
    b.bind(ice.actionFinishedEvent, "IceCreamTub", "apply");
}

void buildFruits(LocationBuilder& b, LocVelmiraHouse& loc) {
    b.object("VaseControl");
    auto& fruits = b.add<FruitsControl>("VaseControl");
    fruits.vaseContainer = &picture(b, "VaseContainer").gameObject();
    fruits.vaseFindable = &findableItem(b, loc, "Vase", false);
    b.bind(fruits.vaseFindable->actionFinishedEvent, "VaseControl", "vaseCollected");
    // Each fruit has its place at the rim and goes with the vase.
    const char* fruit[] = {"Banana", "Pear", "Apple"};
    for (int i = 0; i < 3; ++i) {
        const std::string top = "VaseTop" + std::to_string(i + 1);
        b.object(top, "VaseContainer");
        auto& f = dropItem(b, fruit[i], top);
        f.changeDestParent = true;
        b.bind(f.actionFinishedEvent, "VaseControl", "fruitPlaced");
    }
    auto& apple = b.get<ItemDefDrag_2>("Apple");
    apple.disableInteractionAtStart = true; // behind the curtain
    fruits.apple = &apple;
    picture(b, "Curtain");
    auto& curtain = b.item<ItemDefSwipe_2>("Curtain");
    curtain.swipeDirection = {SwipeDirection::left, SwipeDirection::right};
    fruits.curtain = &curtain.gameObject();
    b.bind(curtain.actionFinishedEvent, "VaseControl", "curtainSwiped");
}

void buildStove(LocationBuilder& b, LocVelmiraHouse& loc) {
    picture(b, "Stove");
    picture(b, "Burner");
    auto& kettle = b.add<KettleControl>("Stove");
    kettle.kettleAudioSource = &b.add<plat::AudioSource>("Stove");
    kettle.kettleSound = clip(b, "kettleBoil");
    kettle.potSound = clip(b, "potSimmer");
    auto& pot = dropItem<ItemPot>(b, "Pot", "BurnerSpot");
    kettle.potAudioSource = &b.add<plat::AudioSource>("Pot");
    b.object("PotSteam", "Pot");
    plat::SkeletonAnimation& steam = b.skeleton("PotSteam", {"steam"});
    steam.setStartingAnimation("steam", true);
    pot.potAnim = &steam;
    kettle.potDrag = &pot;
    b.bind(pot.actionFinishedEvent, "Stove", "potPlaced");
    auto& kettleDrag = dropItem(b, "Kettle", "BurnerSpot");
    kettleDrag.hideAfterInteraction = true;
    kettle.kettleDrag = &kettleDrag;
    b.bind(kettleDrag.actionFinishedEvent, "Stove", "kettleMoved");
    b.object("KettleAnim");
    kettle.kettleAnim = &b.skeleton("KettleAnim", {KettleControl::BOILING});
    auto& boiled = findableItem(b, loc, "KettleFindable", true);
    b.find("KettleFindable")
        .getComponent<plat::SpriteRenderer>()
        ->setEnabled(false); // the boiling kettle shows it
    kettle.kettleFindable = &boiled;
    b.bind(boiled.actionFinishedEvent, "Stove", "kettleCollected");
}

void buildPunk(LocationBuilder& b, LocVelmiraHouse& loc) {
    const LocationLayout& layout = b.layout();
    picture(b, "Closet");
    auto& goal = b.item<ItemLastVelmiraHouse>("Closet");
    goal.disableInteractionAtStart = true; // the punk opens it
    goal.doorOpened = &picture(b, "ClosetOpen", "Closet").gameObject();
    goal.doorClosed = &picture(b, "ClosetDoor", "Closet").gameObject();
    picture(b, "Broom", "ClosetDoor");
    goal.punkDur = layout.tunable("punkDur");
    goal.punkBroomX = layout.tunable("punkBroomX");
    goal.punkLeftX = layout.tunable("punkLeftX");
    goal.punkRightX = layout.tunable("punkRightX");
    goal.surpriseVoice = clip(b, "punkSurprise");

    b.object("Punk");
    goal.punkAnim = &b.skeleton(
        "Punk", {ItemLastVelmiraHouse::TAKE_BROOM_ANIM, ItemLastVelmiraHouse::IDLE_BROOM_NO_PIC_ANIM,
                 ItemLastVelmiraHouse::QUESTION_BROOM_ANIM, ItemLastVelmiraHouse::QUESTION_NO_BROOM_ANIM,
                 ItemLastVelmiraHouse::CLEAN_PIC_ANIM, ItemLastVelmiraHouse::IDLE_BROOM_PIC_ANIM,
                 ItemLastVelmiraHouse::IDLE_NO_BROOM_ANIM, ItemLastVelmiraHouse::WALK_ANIM});
    b.collider("Punk");
    b.bind(b.add<ClickCatcher>("Punk").OnClicked, "Closet", "punkClicked");
    b.object("PunkCloud");
    goal.narrativeCloud = &b.add<NarrativeCloud>("PunkCloud");

    picture(b, "PhotoFrame", "ClosetOpen");
    auto& frame = b.item<ItemDefDrag_2>("PhotoFrame");
    frame.destPosTransform = &b.find("Punk");
    frame.placingAreaRadius = b.layout().object("Punk").radius;
    frame.hideAfterInteraction = true;
    goal.photoFrame = &frame;
    b.bind(frame.actionFinishedEvent, "Closet", "photoFrameGivenToPunk");
    loc.lastElementToFindItem = &goal;
}

} // namespace

std::filesystem::path velmiraHouseLayoutPath() {
    return locationLayoutDir() / "part2" / "velmira_house" / "velmira_house.json";
}

plat::GameObject& buildVelmiraHouse(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(velmiraHouseLayoutPath());
    return buildVelmiraHouse(engine, layout);
}

plat::GameObject& buildVelmiraHouse(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("VelmiraHouse");
    auto& loc = root.addComponent<LocVelmiraHouse>();
    setSheriffSpeeches(loc);

    buildCatClock(b);
    buildDog(b, loc);
    buildTap(b, loc);
    buildFridge(b, loc);
    buildFruits(b, loc);
    buildStove(b, loc);
    buildPunk(b, loc);

    for (const char* name : kFindables) {
        addHint(loc, name);
    }
    addHint(loc, "Closet");
    return root;
}

} // namespace game
