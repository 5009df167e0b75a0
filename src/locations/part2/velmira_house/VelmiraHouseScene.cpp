/*
 * Builds the house with one helper for each group of things in it, all working on the same kit and
 * builder. A helper makes the objects, adds the control component, hands it the pieces and
 * tunables it needs, and binds item events to operations by object name and operation name. The
 * operations are registered before the first bind, and the root and its location exist before the
 * kit. Play itself runs later through those bindings.
 */
#include "locations/part2/velmira_house/VelmiraHouseScene.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ObjectSwitch.h"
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

// The lambda sets up a function-local static, so the operations are added on the first call and
// later builds skip them. The strings are the ones that the bindings below use, so a name changed
// here must be changed there too. Two types can share a name, as handleClicked shows, because each
// entry also carries its type.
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

// Gives the place of a name in kFindables, so "Vase" gives 3. An unknown name throws, because any
// number returned for it could be taken for another item's stored bit. A new findable belongs at
// the end of the list, or those after it would change bits.
int indexOf(const std::string& name) {
    for (int i = 0; i < static_cast<int>(std::size(kFindables)); ++i) {
        if (name == kFindables[i]) {
            return i;
        }
    }
    throw std::runtime_error("'" + name + "' is no findable of Velmira's house");
}

// T picks the item class, a plain click by default. With startDisabled the item is built locked
// and something else has to unlock it later, as the end of the boiling clip does for
// KettleFindable.
template <class T = ItemDefClick>
T& findableItem(LocationKit& kit, const std::string& name, bool startDisabled,
                const std::string& parent = {}) {
    auto& item = kit.findable<T>(name, indexOf(name), {.parent = parent});
    item.disableInteractionAtStart = startDisabled;
    return item;
}

// The same picture drawn a little smaller: the other frame of a twitching thing.
plat::Sprite twitch(const plat::SpriteRenderer& sr) {
    // A copy, so the new name and size leave the renderer's own picture alone; a width of 100
    // becomes 88. The renderer must already have a sprite.
    plat::Sprite s = *sr.sprite();
    s.name += "_twitch";
    s.size *= 0.88f;
    return s;
}

// The first picture call makes the clock's object, and the component is then added to it by name.
// The eyes go under CatClock and the hands under CatFace, while CatAnimated gets a pointer to each
// of them.
void buildCatClock(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("CatClock");
    auto& cat = b.add<CatAnimated>("CatClock");
    cat.eye1 = &kit.picture("CatEye1", "CatClock").gameObject();
    cat.eye2 = &kit.picture("CatEye2", "CatClock").gameObject();
    kit.picture("CatFace");
    cat.arrowMin = &kit.picture("CatMinute", "CatFace").gameObject();
    cat.arrowHour = &kit.picture("CatHour", "CatFace").gameObject();
    cat.tail = &kit.picture("CatTail").gameObject();
    cat.tikSound = clip(b, "catClockTik");
    cat.takSound = clip(b, "catClockTak");
    cat.eye_1_start = layout.tunable("eye1Start");
    cat.eye_1_end = layout.tunable("eye1End");
    cat.eye_2_start = layout.tunable("eye2Start");
    cat.eye_2_end = layout.tunable("eye2End");
}

// Two chains meet here. The ball, dropped on DogSpot, calls ballMoved on the controller, and the
// bed, once swiped, sets off the cockroach. Bed and cockroach both start locked, and the
// controller gets a pointer to the bed.
void buildDog(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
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

    auto& cockroach = findableItem<ItemCockroach>(kit, "Cockroach", true);
    cockroach.audioSource = &b.add<plat::AudioSource>("Cockroach");
    cockroach.walkSound = clip(b, "cockroachRun");
    cockroach.leftX = layout.tunable("cockroachLeftX");
    cockroach.rightX = layout.tunable("cockroachRightX");
    const plat::SpriteRenderer& roach = b.get<plat::SpriteRenderer>("Cockroach");
    cockroach.state_1 = roach.sprite();
    cockroach.state_2 = twitch(roach);

    kit.picture("DogBed");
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
    auto& bone = kit.dragItem("Bone", "DogSpot", {.area = LocationKit::Area::targetRadius});
    // A decoy reports through OnDecoyPlacedInArea, while the ball below uses actionFinishedEvent,
    // so two drops on the same spot reach different operations.
    bone.isDecoy = true;
    b.bind(bone.OnDecoyPlacedInArea, "DogControl", "giveBoneToDog");
    auto& ball = kit.dragItem("Ball", "DogSpot", {.area = LocationKit::Area::targetRadius});
    ball.hideAfterInteraction = true;
    b.bind(ball.actionFinishedEvent, "DogControl", "ballMoved");
}

// The duck is made under Water, so it goes where the water goes, and it starts locked. DuckControl
// sits on the Tub, which is why the handle's click names that object.
void buildTap(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("Tub");
    auto& tap = b.add<DuckControl>("Tub");
    tap.water = &kit.picture("Water").gameObject();
    tap.duck = &findableItem(kit, "Duck", true, "Water");
    tap.waterStartY = layout.tunable("waterStartY");
    tap.waterPourSound = clip(b, "tapWaterPour");
    tap.stream = &kit.picture("Stream").gameObject();
    auto& handle = clickTarget(kit, "TapHandle", "Tub", "handleClicked");
    tap.handle = handle.gameObject().getComponent<plat::SpriteRenderer>();
    // handle_1 is the picture the handle was built with, read before anything can swap it;
    // handle_2 comes from the layout's handleTurnPicture.
    tap.handle_1 = tap.handle->sprite();
    tap.handle_2 = look(b, "TapHandle", "handleTurnPicture");
}

// The handle's click goes to FridgeControl, which holds the closed and the opened door. The
// freezer door inside works by an object switch bound to its own click, and the ice cream tub lies
// under FreezerOpened, out of reach until that switch is applied.
void buildFridge(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("FridgeControl");
    auto& fridge = b.add<FridgeControl>("FridgeControl");
    fridge.doorHandleSound = clip(b, "fridgeHandle");
    fridge.doorOpenSound = clip(b, "fridgeDoorOpen");
    fridge.doorOpened = &kit.picture("FridgeOpened").gameObject();
    findableItem(kit, "Milk", false, "FridgeOpened");
    b.object("FreezerOpened", "FridgeOpened").setActive(false);
    b.sprite("FreezerOpened");
    fridge.freezerDoorOpened = &b.find("FreezerOpened");
    b.object("BowlSpot");
    auto& ice = kit.dragItem("IceCreamTub", "BowlSpot",
                             {.parent = "FreezerOpened", .area = LocationKit::Area::targetRadius});
    ice.hideAfterInteraction = true;
    fridge.iceCreamDrag = &ice;
    kit.picture("FreezerClosed", "FridgeOpened");
    b.collider("FreezerClosed");
    // The first list is turned on and the second off, so the click shows the open freezer and
    // removes the closed one, its ClickCatcher included.
    objectSwitch(b, "FreezerClosed", {"FreezerOpened"}, {"FreezerClosed"});
    b.bind(b.add<ClickCatcher>("FreezerClosed").OnClicked, "FreezerClosed", "apply");
    fridge.doorClosed = &kit.picture("FridgeClosed").gameObject();
    fridge.handle = &clickTarget(kit, "FridgeHandle", "FridgeControl", "handleClicked").gameObject();

    kit.picture("Bowl");
    findableItem(kit, "IceCream", false).gameObject().setActive(false);
    // Nothing to turn off: the tub already hides itself through hideAfterInteraction. IceCream was
    // set inactive just above and can be found once the tub has reached the bowl.
    objectSwitch(b, "IceCreamTub", {"IceCream"}, {});
    b.bind(ice.actionFinishedEvent, "IceCreamTub", "apply");
}

void buildFruits(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("VaseControl");
    auto& fruits = b.add<FruitsControl>("VaseControl");
    fruits.vaseContainer = &kit.picture("VaseContainer").gameObject();
    fruits.vaseFindable = &findableItem(kit, "Vase", false);
    b.bind(fruits.vaseFindable->actionFinishedEvent, "VaseControl", "vaseCollected");
    // Each fruit has its place at the rim and goes with the vase.
    const char* fruit[] = {"Banana", "Pear", "Apple"};
    // The names are built from the index, so Banana goes to VaseTop1, Pear to VaseTop2 and Apple
    // to VaseTop3. The bound of 3 must match the length of the list.
    for (int i = 0; i < 3; ++i) {
        const std::string top = "VaseTop" + std::to_string(i + 1);
        b.object(top, "VaseContainer");
        auto& f = kit.dragItem(fruit[i], top, {.area = LocationKit::Area::targetRadius});
        f.changeDestParent = true;
        b.bind(f.actionFinishedEvent, "VaseControl", "fruitPlaced");
    }
    // Fetched by type after the loop, which is where the apple's drag item is made.
    auto& apple = b.get<ItemDefDrag_2>("Apple");
    apple.disableInteractionAtStart = true; // behind the curtain
    fruits.apple = &apple;
    kit.picture("Curtain");
    auto& curtain = b.item<ItemDefSwipe_2>("Curtain");
    curtain.swipeDirection = {SwipeDirection::left, SwipeDirection::right};
    fruits.curtain = &curtain.gameObject();
    b.bind(curtain.actionFinishedEvent, "VaseControl", "curtainSwiped");
}

// Both the pot and the kettle are dragged to BurnerSpot, and the one KettleControl on the Stove
// gets both so that it can keep them apart. Each has its own audio source, on the Pot and on the
// Stove, so stopping one sound leaves the other alone.
void buildStove(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("Stove");
    kit.picture("Burner");
    auto& kettle = b.add<KettleControl>("Stove");
    kettle.kettleAudioSource = &b.add<plat::AudioSource>("Stove");
    kettle.kettleSound = clip(b, "kettleBoil");
    kettle.potSound = clip(b, "potSimmer");
    auto& pot = kit.dragItem<ItemPot>("Pot", "BurnerSpot", {.area = LocationKit::Area::targetRadius});
    kettle.potAudioSource = &b.add<plat::AudioSource>("Pot");
    b.object("PotSteam", "Pot");
    plat::SkeletonAnimation& steam = b.skeleton("PotSteam", {"steam"});
    steam.setStartingAnimation("steam", true);
    pot.potAnim = &steam;
    kettle.potDrag = &pot;
    b.bind(pot.actionFinishedEvent, "Stove", "potPlaced");
    auto& kettleDrag = kit.dragItem("Kettle", "BurnerSpot", {.area = LocationKit::Area::targetRadius});
    // The dragged kettle disappears on the burner and KettleAnim, shown by kettleMoved, takes its
    // place.
    kettleDrag.hideAfterInteraction = true;
    kettle.kettleDrag = &kettleDrag;
    b.bind(kettleDrag.actionFinishedEvent, "Stove", "kettleMoved");
    b.object("KettleAnim");
    kettle.kettleAnim = &b.skeleton("KettleAnim", {KettleControl::BOILING});
    auto& boiled = findableItem(kit, "KettleFindable", true);
    // Only the sprite is turned off, not the object, so the item can still be unlocked and clicked
    // while the animation is on show.
    b.find("KettleFindable")
        .getComponent<plat::SpriteRenderer>()
        ->setEnabled(false); // the boiling kettle shows it
    kettle.kettleFindable = &boiled;
    b.bind(boiled.actionFinishedEvent, "Stove", "kettleCollected");
}

// The closet's item is the last thing to find and also the centre of the punk's scene: his clicks
// and the arrival of the photo frame are both operations on Closet. The broom hangs under
// ClosetDoor and the frame lies under ClosetOpen, so each follows its side of the door.
void buildPunk(LocationKit& kit, LocVelmiraHouse& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("Closet");
    auto& goal = b.item<ItemLastVelmiraHouse>("Closet");
    goal.disableInteractionAtStart = true; // the punk opens it
    goal.doorOpened = &kit.picture("ClosetOpen", "Closet").gameObject();
    goal.doorClosed = &kit.picture("ClosetDoor", "Closet").gameObject();
    kit.picture("Broom", "ClosetDoor");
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

    auto& frame =
        kit.dragItem("PhotoFrame", "Punk",
                     {.parent = "ClosetOpen", .usedUp = true, .area = LocationKit::Area::targetRadius});
    goal.photoFrame = &frame;
    b.bind(frame.actionFinishedEvent, "Closet", "photoFrameGivenToPunk");
    loc.lastElementToFindItem = &goal;
}

} // namespace

std::filesystem::path velmiraHouseLayoutPath() {
    return locationLayoutDir() / "part2" / "velmira_house" / "velmira_house.json";
}

// The layout is a local that ends with this call, so nothing built from it may keep a reference to
// it.
plat::GameObject& buildVelmiraHouse(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(velmiraHouseLayoutPath());
    return buildVelmiraHouse(engine, layout);
}

plat::GameObject& buildVelmiraHouse(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("VelmiraHouse");
    auto& loc = root.addComponent<LocVelmiraHouse>();
    LocationKit kit(b, loc);

    buildCatClock(kit);
    buildDog(kit);
    buildTap(kit);
    buildFridge(kit);
    buildFruits(kit);
    buildStove(kit);
    buildPunk(kit, loc);

    // Finds the item that buildPunk added, so it has to follow that helper.
    kit.goal(b.get<ItemLastVelmiraHouse>("Closet"));
    return root;
}

} // namespace game
