/*
 * Builds the garage from its layout: the root and its location first, then the sound set, then one
 * function per puzzle, and at the end the door, Billy and the light switch as the goal. The
 * functions create objects by name, fill the components' handles and tunables, and join events to
 * methods, either with listeners or through operation names. The order counts where one puzzle
 * hangs on another: the banana and the glue are parented to door objects made by buildLocker.
 */
#include "locations/part1/garage/GarageScene.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/LocationKit.h"
#include "locations/part1/garage/GarageGates.h"
#include "locations/part1/garage/GarageMouseControl.h"
#include "locations/part1/garage/ItemBin.h"
#include "locations/part1/garage/ItemBoxDumbbell.h"
#include "locations/part1/garage/ItemBroom.h"
#include "locations/part1/garage/ItemGlove.h"
#include "locations/part1/garage/ItemLastGarage.h"
#include "locations/part1/garage/ItemPapersOverKey.h"
#include "locations/part1/garage/ItemPlane.h"
#include "locations/part1/garage/ItemRaccoon.h"
#include "locations/part1/garage/ItemScateboard.h"
#include "locations/part1/garage/ItemWebTouch.h"
#include "locations/part1/garage/LocGarage.h"
#include "locations/part1/garage/Locker.h"
#include "locations/part1/garage/PlaneControl.h"
#include "locations/part1/garage/RaccoonMover.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

namespace {

// Findable indices are bits of the stored progress: they never change.
constexpr int kRaccoon = 0;
constexpr int kGlove = 1;
constexpr int kKey = 2;
constexpr int kPlane = 3;
constexpr int kBall = 4;
constexpr int kMouse = 5;

void registerOperations() {
    // A static local is initialised once, so building the garage again does not add the operations
    // a second time. The names must match the strings given to bind, clickTarget and the broom's
    // animator event; a renamed method needs all of them changed together.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<ItemLastGarage>("switcherClicked", &ItemLastGarage::switcherClicked);
        ops.add<PlaneControl>("OnGluePlaced", &PlaneControl::OnGluePlaced);
        ops.add<GarageMouseControl>("ExtinguisherPlaced", &GarageMouseControl::ExtinguisherPlaced);
        ops.add<GarageMouseControl>("MouseCollected", &GarageMouseControl::MouseCollected);
        ops.add<ItemBroom>("playSound", &ItemBroom::playSound);
        ops.add<Locker>("openRightDoor", &Locker::openRightDoor);
        ops.add<Locker>("closeRightDoor", &Locker::closeRightDoor);
        ops.add<Locker>("openLeftDoor", &Locker::openLeftDoor);
        ops.add<Locker>("closeLeftDoor", &Locker::closeLeftDoor);
        return true;
    }();
    (void)done;
}

// Fills the set that lives on the location. Items pick a clip from it later by pointer to member,
// as ItemBin does with metalCapSound.
void sounds(LocationBuilder& b, GarageSounds& s) {
    s.racoonSadSound = b.sound("racoonSadSound").clip;
    s.racoonLoughSound = b.sound("racoonLoughSound").clip;
    s.racoonHideSound = b.sound("racoonHideSound").clip;
    s.garageClueStart = b.sound("garageClueStart").clip;
    s.garageBillyArrest = b.sound("garageBillyArrest").clip;
    s.garageDoor = b.sound("garageDoor").clip;
    s.metalCapSound = b.sound("metalCapSound").clip;
}

// The tool locker: its left door hides the glue, its right door the banana.
void buildLocker(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Locker");
    auto& locker = b.add<Locker>("Locker");
    for (const char* side : {"Left", "Right"}) {
        const std::string s(side);
        kit.picture("Locker" + s + "Inside", "Locker");
        kit.picture("Locker" + s + "Open", "Locker");
        kit.picture("Locker" + s + "Closed", "Locker");
        // The operation name is put together from the side: for "Left", a tap on LockerLeftClosed
        // calls openLeftDoor and a tap on LockerLeftOpen calls closeLeftDoor. A new side would
        // need its own pair in registerOperations.
        kit.clickTarget("Locker" + s + "Closed", "Locker", "open" + s + "Door");
        kit.clickTarget("Locker" + s + "Open", "Locker", "close" + s + "Door");
    }
    // These lookups rely on the pictures made in the loop above.
    locker.dlo = &b.find("LockerLeftOpen");
    locker.dlc = &b.find("LockerLeftClosed");
    locker.dro = &b.find("LockerRightOpen");
    locker.drc = &b.find("LockerRightClosed");
    // The starting state of both doors is applied last, once all four door objects are assigned.
    locker.openLeft(false);
    locker.openRight(false);
}

void buildRaccoon(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("RaccoonPeek");
    auto& mover = b.item<RaccoonMover>("RaccoonPeek");
    b.add<plat::AudioSource>("RaccoonPeek");
    // All of the mover's positions and timings come from the layout, so the peeking is tuned there
    // and not in code.
    mover.posStart = layout.tunableVec2("raccoonPosStart");
    mover.posEnd = layout.tunableVec2("raccoonPosEnd");
    mover.minDownPosStart = layout.tunable("raccoonDownStart");
    mover.minDownPosEnd = layout.tunable("raccoonDownEnd");
    mover.moveDur = layout.tunable("raccoonMoveDur");
    mover.visibleDur = layout.tunable("raccoonVisibleDur");
    mover.invisibleDur = layout.tunable("raccoonInvisibleDur");
    kit.picture("Crates");

    // The findable starts disabled; the banana below is what activates it. Its index is the stored
    // progress bit.
    auto& raccoon =
        kit.findable<ItemRaccoon>("Raccoon", kRaccoon, {.startsDisabled = true, .ownAudioSource = true});
    // The skeleton sits on a child object, apart from the findable itself.
    b.object("RaccoonAnim", "Raccoon");
    raccoon.skAnim = &b.skeleton("RaccoonAnim", {"sad", "sad click", "happy"});
    raccoon.mover = &mover;
    // Dropped on the raccoon, the banana activates it and is used up. Its parent is the open right
    // door, so that door object has to exist by now.
    raccoon.banana = &kit.dragItem("Banana", "Raccoon",
                                   {.parent = "LockerRightOpen", .activates = &raccoon, .usedUp = true});
}

void buildBox(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    // Made before the box, which keeps a handle to it. It starts disabled and is activated by the
    // box's last swipe.
    auto& glove = kit.findable<ItemGlove>("Glove", kGlove, {.startsDisabled = true});
    // The layout gives two coordinates; z is filled with 0.
    glove.targetPos = glm::vec3(kit.layout().tunableVec2("gloveTargetPos"), 0.0f);
    b.object("Box");
    auto& box = b.item<ItemBoxDumbbell>("Box");
    b.add<plat::AudioSource>("Box");
    // The clip names come from the box's own constants, the same ones it plays, so the list and
    // the playing code cannot drift apart.
    box.skAnim =
        &b.skeleton("Box", {ItemBoxDumbbell::IDLE_START, ItemBoxDumbbell::PULL1, ItemBoxDumbbell::PULL2,
                            ItemBoxDumbbell::PULL3, ItemBoxDumbbell::IDLE_END});
    box.swipeDirection = b.swipeTunable("boxSwipe");
    box.glove = &glove;
    box.dumbbellSound = b.sound("dumbbellSound").clip;
    box.bottleSound = b.sound("bottleSound").clip;
    box.rearSound = b.sound("rearSound").clip;
}

void buildBin(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("Bin");
    auto& bin = b.item<ItemBin>("Bin");
    b.add<plat::AudioSource>("Bin");
    bin.swipeDirection = b.swipeTunable("binSwipe");
    // Both caps are built here without choosing one; ItemBin::Initialize shows capOn and hides
    // capOff.
    bin.capOn = &kit.picture("BinCapOn", "Bin").gameObject();
    bin.capOff = &kit.picture("BinCapOff", "Bin").gameObject();
}

std::shared_ptr<plat::AnimatorController> sweeping(const LocationLayout& layout) {
    auto c = std::make_shared<plat::AnimatorController>();
    c->addState("Idle", 1.0f, true);
    c->addState("Broom", layout.tunable("sweepDuration"), true);
    // Two strings tie this to ItemBroom: it plays the state called "Broom", and the event calls
    // the operation registered as "playSound". The event sits at 0.1, near the start of the state.
    c->addEvent("Broom", plat::AnimatorEvent{0.1f, "playSound", {}});
    return c;
}

void buildBroomAndWeb(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& webSprite = kit.picture("Cobweb");
    auto& web = b.item<ItemWebTouch>("Cobweb");
    // The cobweb is the drag target, so it is built first.
    auto& broom = kit.dragItem<ItemBroom>("Broom", "Cobweb");
    b.add<plat::AudioSource>("Broom");
    // The broom gets the sprite to fade, while the callback below works on the touch item of the
    // same object.
    broom.web = &webSprite;
    broom.animator = &b.add<plat::Animator>("Broom", sweeping(kit.layout()));
    broom.broomSound = b.sound("broomSound").clip;
    // Swept away, the web takes no touch.
    plat::Handle<ItemWebTouch> webRef(&web);
    // A handle is captured instead of a reference, so the callback does nothing if the web has
    // gone.
    broom.actionFinishedCallback.add([webRef] {
        if (webRef) {
            webRef->enableInteraction(false);
        }
    });
}

void buildPapers(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    // The key exists from the start but takes no touch until the papers' callback enables it.
    auto& key = kit.findable<ItemDefClick>("Key", kKey, {.startsDisabled = true});
    kit.picture("Papers").setEnabled(false); // drawn by its stages
    auto& papers = b.item<ItemPapersOverKey>("Papers");
    b.add<plat::AudioSource>("Papers");
    // Stage names count from 0 without gaps: with a count of 3 the loop asks for Paper0, Paper1
    // and Paper2 and stores them in that order.
    for (int i = 0, n = kit.layout().numbered("Paper"); i < n; ++i) {
        papers.papers.emplace_back(&kit.picture("Paper" + std::to_string(i), "Papers").gameObject());
    }
    // The last stage shows the key free.
    plat::Handle<ItemDefClick> keyRef(&key);
    papers.actionFinishedCallback.add([keyRef] {
        if (keyRef) {
            keyRef->enableInteraction(true);
        }
    });
}

void buildPlane(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("PlaneNoWing");
    auto& plane = kit.findable<ItemPlane>("Plane", kPlane);
    // The wingless picture is a separate object, already made above, and is also the drop target
    // for both glue and wing.
    plane.planeNoWing = &b.find("PlaneNoWing");
    b.object("PlaneControl");
    auto& control = b.add<PlaneControl>("PlaneControl");
    b.add<plat::AudioSource>("PlaneControl");
    control.glueOnPlane = &kit.picture("GlueOnPlane", "PlaneNoWing");
    // Hangs under the open left locker door, so buildLocker must have run.
    control.glue = &kit.dragItem("Glue", "PlaneNoWing", {.parent = "LockerLeftOpen"});
    // Unlike the glue, the wing activates the plane findable and is used up when placed.
    control.wing = &kit.dragItem("Wing", "PlaneNoWing", {.activates = &plane, .usedUp = true});
    control.glueSound = b.sound("glueSound").clip;
    control.startGluingPos = layout.tunableVec2("startGluingPos");
    control.endGluingPos = layout.tunableVec2("endGluingPos");
    // The glue's finish goes to PlaneControl by operation name, which registerOperations must have
    // added.
    b.bind(control.glue->actionFinishedEvent, "PlaneControl", "OnGluePlaced");
}

void buildSkateboard(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    // Made before the board, which keeps a handle to it; it starts disabled.
    auto& ball = kit.findable<ItemDefClick>("Ball", kBall, {.startsDisabled = true});
    kit.picture("Skateboard");
    auto& board = b.item<ItemScateboard>("Skateboard");
    b.add<plat::AudioSource>("Skateboard");
    board.ball = &ball;
    board.destPosX = kit.layout().tunable("skateboardDestX");
    board.rollSound = b.sound("rollSound").clip;
}

void buildBag(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Bag");
    auto& bag = b.add<ItemShelf_2>("Bag");
    kit.picture("BagOpen", "Bag");
    b.collider("BagOpen");
    kit.picture("BagClosed", "Bag");
    bag.closedState = &b.find("BagClosed");
    bag.openedState = &b.find("BagOpen");
    // No operation name is given here, unlike the locker's doors: the click is handled by the
    // listener below, which opens the shelf through a handle.
    auto& opener = kit.clickTarget("BagClosed");
    plat::Handle<ItemShelf_2> bagRef(&bag);
    opener.OnClicked.addListener([bagRef] {
        if (bagRef) {
            bagRef->openShelf(true);
        }
    });
    // As a child of BagOpen the smoke belongs to the open bag and goes with that object.
    b.object("BagSmoke", "BagOpen");
    auto& smoke = b.add<plat::ParticleSystem>("BagSmoke");
    smoke.setEmissionRate(kit.layout().tunable("smokeRate"));
    // Mid grey at 80 percent alpha.
    smoke.setStartColor(plat::Color{0.6f, 0.6f, 0.6f, 0.8f});

    b.object("MouseControl");
    auto& control = b.add<GarageMouseControl>("MouseControl");
    b.add<plat::AudioSource>("MouseControl");
    control.baggage = &bag;
    control.openedSmokeParticles = &smoke;
    b.object("ExtSpray");
    control.fireExtAnim = &b.skeleton("ExtSpray", {"animation"});
    b.object("MouseAnim");
    control.mouseAnim = &b.skeleton("MouseAnim", {"animation", "idle"});
    // Not marked startsDisabled like the glove or the key: GarageMouseControl::onStarted
    // deactivates the whole object instead, and its clip callback brings it back.
    auto& mouse = kit.findable<ItemDefClick>("Mouse", kMouse);
    control.mouseItem = &mouse;
    // Onto a point of its own: a drag item shows its target object, which would open the bag.
    auto& ext = kit.dragItem("Extinguisher", "BagDrop", {.usedUp = true});
    control.fireExt = &ext;
    control.extSound = b.sound("extSound").clip;
    // Placing the extinguisher starts the spray, and collecting the mouse hides its skeleton; both
    // go by operation name to the MouseControl object.
    b.bind(ext.actionFinishedEvent, "MouseControl", "ExtinguisherPlaced");
    b.bind(mouse.actionFinishedEvent, "MouseControl", "MouseCollected");
}

} // namespace

std::filesystem::path garageLayoutPath() {
    return locationLayoutDir() / "part1" / "garage" / "garage.json";
}

plat::GameObject& buildGarage(plat::Engine& engine) {
    // Reads the layout from the garage's own file; the other overload takes one already loaded.
    const LocationLayout layout = LocationLayout::fromFile(garageLayoutPath());
    return buildGarage(engine, layout);
}

plat::GameObject& buildGarage(plat::Engine& engine, const LocationLayout& layout) {
    // Comes first because the builders below refer to operations by name.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Garage");
    auto& loc = root.addComponent<LocGarage>();
    // The location must exist by now, since the clips are written into its own set.
    sounds(b, loc.sounds);
    LocationKit kit(b, loc);

    buildLocker(kit);
    buildRaccoon(kit);
    buildBox(kit);
    buildBin(kit);
    buildBroomAndWeb(kit);
    buildPapers(kit);
    buildPlane(kit);
    buildSkateboard(kit);
    buildBag(kit);

    // The door Billy comes to, and the goal: the light switch.
    kit.picture("GarageDoor");
    auto& gates = b.add<GarageGates>("GarageDoor");
    // GarageGates::onStarted places the door at topPos, so the positions have to be set before it
    // runs.
    gates.topPos = layout.tunableVec2("doorTopPos");
    gates.downPos = layout.tunableVec2("doorDownPos");
    b.object("Billy");
    auto& billy = b.skeleton("Billy", {"idle", "scare", "give up"});
    b.object("BillyCloud");
    auto& cloud = b.add<NarrativeCloud>("BillyCloud");

    kit.picture("LightSwitch");
    auto& goal = b.item<ItemLastGarage>("LightSwitch");
    goal.disableInteractionAtStart = true; // its button takes the tap
    goal.lightRed = &kit.picture("LightRed", "LightSwitch").gameObject();
    goal.lightGreen = &kit.picture("LightGreen", "LightSwitch").gameObject();
    goal.shine = &kit.picture("Shine", "LightSwitch").gameObject();
    kit.picture("SwitchButton", "LightSwitch");
    // The tap lands on the button, but the operation runs on its parent LightSwitch, where the
    // goal component is.
    kit.clickTarget("SwitchButton", "LightSwitch", "switcherClicked");
    goal.switchCollider = b.find("SwitchButton").getComponent<plat::Collider2D>();
    goal.gates = &gates;
    goal.oldManAnim = &billy;
    goal.narrative = &cloud;
    // Handed over as the goal after its lights, collider, gates, Billy and cloud are wired.
    kit.goal(goal);
    return root;
}

} // namespace game
