/*
 * Builds the yard from its layout: objects and pictures by name, the item components on them, and
 * the links between them. Links take two forms: pointers set straight into a component, and events
 * bound to an operation by object name and operation name. registerOperations therefore runs
 * before anything is built. The build functions share objects by name, so their order matters: a
 * parent or drag target is made before the item that names it. The play itself is left to the
 * components; here they get their parts, their tunable values and their starting state.
 */
#include "locations/part1/old_man_yard/OldManYardScene.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/LocationKit.h"
#include "locations/part1/old_man_yard/BarbecueControl.h"
#include "locations/part1/old_man_yard/ItemDoorToHouse.h"
#include "locations/part1/old_man_yard/ItemFenceDoor.h"
#include "locations/part1/old_man_yard/ItemFlapOnRoof.h"
#include "locations/part1/old_man_yard/ItemFuel.h"
#include "locations/part1/old_man_yard/ItemLawnMower.h"
#include "locations/part1/old_man_yard/ItemLeaves.h"
#include "locations/part1/old_man_yard/ItemMole_2.h"
#include "locations/part1/old_man_yard/ItemMoleControl.h"
#include "locations/part1/old_man_yard/ItemOldManYardLast.h"
#include "locations/part1/old_man_yard/ItemRock.h"
#include "locations/part1/old_man_yard/ItemUmbrella.h"
#include "locations/part1/old_man_yard/LawnMowerControl.h"
#include "locations/part1/old_man_yard/LocOldManYard.h"
#include "locations/part1/old_man_yard/TreeWaterControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"

#include <cmath>

namespace game {

namespace {

// Findable indices are bits of the stored progress: they never change.
constexpr int kMeat = 0;
constexpr int kWatch = 1;
constexpr int kBoomerang = 2;
constexpr int kRing = 3;
constexpr int kUmbrella = 4;
constexpr int kGnome = 5;
constexpr int kBranch = 6;
// As bit 7 the glasses stand for 1 << 7 = 128 in the progress. Every findable needs a number of
// its own, or two finds would share one bit.
constexpr int kGlasses = 7;

void registerOperations() {
    // A static local is set up once per process, so building the yard again does not register the
    // operations a second time.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        // The names here are the ones the bind calls below use. They are plain strings, so the
        // compiler does not notice when the two differ; change them together.
        ops.add<BarbecueControl>("keyPlaced", &BarbecueControl::keyPlaced);
        ops.add<BarbecueControl>("barbOpened", &BarbecueControl::barbOpened);
        ops.add<BarbecueControl>("fuelPoured", &BarbecueControl::fuelPoured);
        ops.add<BarbecueControl>("meatFried", &BarbecueControl::meatFried);
        ops.add<ItemFuel>("placeAbilityActivated", &ItemFuel::placeAbilityActivated);
        ops.add<LawnMowerControl>("sparePartUsed", &LawnMowerControl::sparePartUsed);
        ops.add<ItemLeaves>("leafBlowerActivated", &ItemLeaves::leafBlowerActivated);
        ops.add<TreeWaterControl>("valvePlaced", &TreeWaterControl::valvePlaced);
        ops.add<TreeWaterControl>("valveClicked", &TreeWaterControl::valveClicked);
        ops.add<ItemRock>("resetTime", &ItemRock::resetTime);
        return true;
    }();
    (void)done;
}

// Fills the set that the items read through member pointers such as
// &BilliesYardSounds::garageDoor. A clip left out here is not found when its item comes to play
// it.
void sounds(LocationBuilder& b, BilliesYardSounds& s) {
    s.racoonSadSound = b.sound("racoonSadSound").clip;
    s.lawnMowerSTART = b.sound("lawnMowerSTART").clip;
    s.lawnMowerIDLE = b.sound("lawnMowerIDLE").clip;
    s.lawnMowerMOVE = b.sound("lawnMowerMOVE").clip;
    s.moleDizzy = b.sound("moleDizzy").clip;
    s.leavesBlowing = b.sound("leavesBlowing").clip;
    s.clothMovingUmbrella = b.sound("clothMovingUmbrella").clip;
    s.waterFlowing = b.sound("waterFlowing").clip;
    s.garageDoor = b.sound("garageDoor").clip;
}

// The house door and its key, the leaf blower inside, the roof flap and the barbecue key under it.
ItemDefDrag_2& buildHouse(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("HouseDoor");
    auto& door = b.item<ItemDoorToHouse>("HouseDoor");
    door.disableInteractionAtStart = true; // opened by its key, never touched
    door.doorClosed = &kit.picture("HouseDoorClosed", "HouseDoor").gameObject();
    door.doorOpened = &kit.picture("HouseDoorOpened", "HouseDoor").gameObject();
    // The key's target is the door object itself, and activates names the same door as the item to
    // set going once the key is used.
    kit.dragItem("DoorKey", "HouseDoor", {.activates = &door, .usedUp = true});
    // Lies behind the opened door as its child, so it comes into view with it. Its target, Leaves,
    // is created before this function is called.
    auto& blower = kit.dragItem("LeafBlower", "Leaves", {.parent = "HouseDoorOpened"});

    kit.picture("FlapOpened");
    kit.picture("RoofFlap");
    auto& flap = b.item<ItemFlapOnRoof>("RoofFlap");
    flap.flapOpened = &b.find("FlapOpened");
    // The flap hides itself as it opens: its sound plays from the opening.
    flap.audioSource = &b.add<plat::AudioSource>("FlapOpened");
    // Handed back because the leaves need it too: buildLeaves binds its finished event.
    return blower;
}

// The barbecue and its key, which lies under the roof flap.
void buildBarbecue(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("Barbecue");
    auto& bbq = b.item<BarbecueControl>("Barbecue");
    bbq.disableInteractionAtStart = true; // its parts take the touches
    b.add<plat::AudioSource>("Barbecue");
    kit.picture("BarbecueLid", "Barbecue");
    auto& lid = b.item<ItemDefClick>("BarbecueLid");
    // The lid is a separate item that takes the clicks, and the fuel and the raw meat are dragged
    // onto it.
    bbq.barbeque = &lid;
    bbq.doorClosed = &kit.picture("BarbecueDoorClosed", "Barbecue").gameObject();
    bbq.doorOpened = &kit.picture("BarbecueDoorOpened", "Barbecue").gameObject();
    // An object without a picture, apart from the closed and opened door pictures, that serves as
    // the target of the key.
    b.object("BarbecueDoor", "Barbecue");
    // A child of FlapOpened, which buildHouse makes; that function has to run first.
    auto& key = kit.dragItem("BarbecueKey", "BarbecueDoor", {.parent = "FlapOpened", .usedUp = true});
    b.object("BarbecueFire", "Barbecue");
    auto& fire = b.skeleton("BarbecueFire", {"animation"});
    fire.setStartingAnimation("animation", true);
    bbq.fireAnim = &fire;
    bbq.meatCollect = &kit.findable<ItemDefClick>("Meat", kMeat, {.parent = "Barbecue"});
    // A child of the opened door, so it stays out of sight as long as that object is inactive.
    auto& raw = kit.dragItem("RawMeat", "BarbecueLid", {.parent = "BarbecueDoorOpened", .usedUp = true});
    bbq.meatDrag = &raw;
    auto& fuel = kit.dragItem<ItemFuel>("Fuel", "BarbecueLid", {.usedUp = true});

    b.bind(key.actionFinishedEvent, "Barbecue", "keyPlaced");
    b.bind(lid.actionFinishedEvent, "Barbecue", "barbOpened");
    // The lid's one event has two listeners: it opens the barbecue and also lets the fuel be
    // placed.
    b.bind(lid.actionFinishedEvent, "Fuel", "placeAbilityActivated");
    b.bind(fuel.actionFinishedEvent, "Barbecue", "fuelPoured");
    b.bind(raw.actionFinishedEvent, "Barbecue", "meatFried");
}

void buildMower(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    // The grass the mower cuts carries its controller.
    kit.picture("TallGrass");
    auto& control = b.item<LawnMowerControl>("TallGrass");
    // LawnMowerControl looks for the audio source on its own object, so it belongs on the grass
    // and not on the mower.
    b.add<plat::AudioSource>("TallGrass");
    // The grass is both the controller's object and the thing it flattens, so it is scaled down to
    // nothing and never deactivated.
    control.grassMask = &b.find("TallGrass");
    // Starts disabled; LawnMowerControl enables it when the mower is swiped back.
    auto& watch = kit.findable<ItemDefClick>("Watch", kWatch, {.startsDisabled = true});
    control.watch = &watch;
    kit.picture("LawnMowerBroken");
    // The broken mower is a still picture beside the animated one; the controller hides it when
    // the last part is in.
    control.lawnMowerSr = &b.find("LawnMowerBroken");
    b.object("LawnMower");
    auto& mower = b.item<ItemLawnMower>("LawnMower");
    mower.disableInteractionAtStart = true; // it runs only once repaired
    control.lawnMower = &mower;
    control.skAnim = &b.skeleton("LawnMower", {LawnMowerControl::IDLE, LawnMowerControl::MOVE});
    control.mowerLeftPos = glm::vec3(layout.tunableVec2("mowerLeftPos"), 0.0f);
    const int parts = layout.numbered("SparePart");
    // The layout decides how many parts are needed, in place of the default of 2. With three of
    // them, SparePart0 to SparePart2 are built and the third one used starts the mower.
    control.sparePartCount = parts;
    for (int i = 0; i < parts; ++i) {
        auto& part = kit.dragItem("SparePart" + std::to_string(i), "LawnMower", {.usedUp = true});
        // All parts report to the same operation, which only counts them, so they can go in in any
        // order.
        b.bind(part.actionFinishedEvent, "TallGrass", "sparePartUsed");
    }
}

void buildLeaves(LocationKit& kit, ItemDefDrag_2& blower) {
    LocationBuilder& b = kit.builder();
    auto& boomerang = kit.findable<ItemDefClick>("Boomerang", kBoomerang);
    // The object was already made before buildHouse as the blower's target; here it gets its
    // behaviour.
    auto& leaves = b.item<ItemLeaves>("Leaves");
    b.add<plat::AudioSource>("Leaves");
    leaves.skAnim = &b.skeleton("Leaves", {"idle", "touch", "blow"});
    leaves.boomerang = &boomerang;
    leaves.blower = &blower.gameObject();
    // The event comes from the blower, but the leaves are what reacts to it.
    b.bind(blower.actionFinishedEvent, "Leaves", "leafBlowerActivated");
}

void buildRock(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    // Starts disabled because the rock lies on it; ItemRock switches it on and off as it slides.
    auto& ring = kit.findable<ItemDefClick>("Ring", kRing, {.startsDisabled = true});
    kit.picture("Rock");
    auto& rock = b.item<ItemRock>("Rock");
    rock.disableInteractionAtFinish = false; // pushed again once it is back
    rock.deltaMove = kit.layout().tunable("rockDeltaMove");
    rock.itemUnderRock = &ring;
}

void buildUmbrella(LocationKit& kit) {
    // The umbrella plays its opening sound from an audio source on its own object, hence
    // ownAudioSource.
    auto& umbrella = kit.findable<ItemUmbrella>("Umbrella", kUmbrella, {.ownAudioSource = true});
    // Shadow and closed picture are children of the umbrella, so both stay hidden while
    // ItemUmbrella keeps the object inactive.
    umbrella.shadow = &kit.picture("UmbrellaShadow", "Umbrella").gameObject();
    umbrella.umbrellaClosed = &kit.picture("UmbrellaClosed", "Umbrella").gameObject();
    // Onto a point of its own: a drag item shows its target object, which would show the umbrella.
    kit.dragItem("FoldedUmbrella", "UmbrellaStand", {.activates = &umbrella, .usedUp = true});
}

void buildFence(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    // Starts disabled and is handed to the door below, which stands in front of it.
    auto& gnome = kit.findable<ItemDefClick>("Gnome", kGnome, {.startsDisabled = true});
    kit.picture("FenceDoorOpened");
    kit.picture("FenceDoor");
    auto& door = b.item<ItemFenceDoor>("FenceDoor");
    door.openedDoor = &b.find("FenceDoorOpened");
    door.dwarf = &gnome;
    // The door hides itself as it opens: its sound plays from the open door.
    door.audioSource = &b.add<plat::AudioSource>("FenceDoorOpened");
}

void buildTree(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("TreeWater");
    // Added as a plain component, not as an item: the tap, the valve and the branch are separate
    // objects, and this one only joins them.
    auto& tree = b.add<TreeWaterControl>("TreeWater");
    b.add<plat::AudioSource>("TreeWater");
    tree.water = &kit.picture("Water");
    kit.picture("Tap");
    // There are two valves: this one is dragged onto the tap, and ValveClick below is the one that
    // is turned by a click.
    auto& valve = kit.dragItem("ValveDrag", "Tap", {.usedUp = true});
    kit.picture("ValveClick");
    auto& turn = b.item<ItemDefClick>("ValveClick");
    tree.valveDrag = &valve;
    tree.valveClick = &turn;
    tree.branch = &kit.findable<ItemDefClick>("Branch", kBranch, {.startsDisabled = true});
    tree.branchDestScale = kit.layout().tunable("branchDestScale");
    // Placing and turning are separate steps, each reported by its own valve to the same control.
    b.bind(valve.actionFinishedEvent, "TreeWater", "valvePlaced");
    b.bind(turn.actionFinishedEvent, "TreeWater", "valveClicked");
}

void buildMoles(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("MoleLawn");
    auto& lawn = b.item<ItemMoleControl>("MoleLawn");
    lawn.disableInteractionAtStart = true; // its moles take the touches
    b.add<plat::AudioSource>("MoleLawn");
    // Moles are numbered from 0 without gaps; with four in the layout the names run from Mole0 to
    // Mole3.
    for (int i = 0, n = layout.numbered("Mole"); i < n; ++i) {
        const std::string name = "Mole" + std::to_string(i);
        b.object(name, "MoleLawn");
        kit.picture(name + "Body", name); // drawn by the mole's clips
        auto& mole = b.item<ItemMole_2>(name);
        mole.disableInteractionAtStart = true; // clickable from its first pop-up
        // One value for all moles: the seconds each one waits in its hole before it pops up.
        mole.downPosDuration = layout.tunable("moleDownDuration");
        // Lists the clips through the constants that ItemMole_2 plays and compares by, so the
        // names cannot drift apart.
        mole.skAnim = &b.skeleton(
            name, {ItemMole_2::DIZZY, ItemMole_2::EMPTY, ItemMole_2::KO, ItemMole_2::SHOW, ItemMole_2::HIDE});
        // The place in this list becomes the mole's index, and the length of the list is the
        // number of holes for the rules, so it has to be complete before the lawn is initialized.
        lawn.moles.emplace_back(&mole);
    }
    // Carried by the knocked-out mole; found by a click on the mole, never touched itself.
    auto& glasses = kit.findable<ItemDefClick>("Glasses", kGlasses, {.startsDisabled = true});
    // Only the renderer is off: the object stays in place to be carried from mole to mole, and
    // moleCollectHit turns the renderer on when the prize is collected.
    b.get<plat::SpriteRenderer>("Glasses").setEnabled(false);
    lawn.moleCollectable = &glasses;
    // Measured from the mole that carries the prize, not from the lawn.
    lawn.collectableLocalPos = layout.tunableVec2("moleCollectablePos");
}

} // namespace

std::filesystem::path oldManYardLayoutPath() {
    return locationLayoutDir() / "part1" / "old_man_yard" / "old_man_yard.json";
}

plat::GameObject& buildOldManYard(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(oldManYardLayoutPath());
    // The layout lives only until this call returns, so nothing that is built may keep a reference
    // to it.
    return buildOldManYard(engine, layout);
}

plat::GameObject& buildOldManYard(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("OldManYard");
    auto& loc = root.addComponent<LocOldManYard>();
    loc.bgMusic = b.sound("yardMusic");
    // The set lives inside the location component, and GetSounds hands it to the items from there.
    sounds(b, loc.sounds);
    LocationKit kit(b, loc);

    // Made this early because the blower in buildHouse names it as its target.
    b.object("Leaves"); // where the leaf blower is taken
    ItemDefDrag_2& blower = buildHouse(kit);
    buildBarbecue(kit);
    buildMower(kit);
    buildLeaves(kit, blower);
    buildRock(kit);
    buildUmbrella(kit);
    buildFence(kit);
    buildTree(kit);
    buildMoles(kit);

    // The goal: the garage, its door raised by a swipe.
    kit.picture("Garage");
    auto& goal = b.item<ItemOldManYardLast>("Garage");
    // ItemOldManYardLast::activate is what turns its touches on.
    goal.disableInteractionAtStart = true; // it wakes once everything is found
    b.add<plat::AudioSource>("Garage");
    kit.picture("GarageInside", "Garage");
    kit.picture("GarageDoor", "Garage");
    // The door is a child of the garage, so it can move while the garage stays put, and
    // garageDoorTopPos is measured in the garage's own space.
    goal.door = &b.find("GarageDoor");
    goal.doorTopPos = layout.tunableVec2("garageDoorTopPos");
    // Registered last, when the findables and the goal's own parts are all in place.
    kit.goal(goal);
    return root;
}

} // namespace game
