/*
 * Assembles the forest from its layout: the root gets the location component, then each puzzle
 * gets its pictures, sounds, skeleton and links to its partners. Dragged tools hold a pointer to
 * the item they wake, while the chest tap and the moved rock reach their receivers by operation
 * name. Order matters, because an item has to exist before another can be linked to it.
 */
#include "locations/part1/forest/ForestScene.h"

#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/LocationKit.h"
#include "locations/part1/forest/ItemBat.h"
#include "locations/part1/forest/ItemChest.h"
#include "locations/part1/forest/ItemKeyOfChest.h"
#include "locations/part1/forest/ItemMushroom.h"
#include "locations/part1/forest/ItemOwlLast.h"
#include "locations/part1/forest/ItemRadio.h"
#include "locations/part1/forest/ItemRocksAboveWorm.h"
#include "locations/part1/forest/ItemShip.h"
#include "locations/part1/forest/ItemSkunk.h"
#include "locations/part1/forest/ItemWorm.h"
#include "locations/part1/forest/ItemWormAnimControl.h"
#include "locations/part1/forest/LocForest.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"

namespace game {

namespace {

// Maps the operation names used further down to member functions. The static local runs the lambda
// on the first call only, so building the forest again does not add the names twice.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<ItemChest>("jumpClick", &ItemChest::jumpClick);
        ops.add<ItemWormAnimControl>("rockMoved", &ItemWormAnimControl::rockMoved);
        return true;
    }();
    (void)done;
}

} // namespace

std::filesystem::path forestLayoutPath() {
    return locationLayoutDir() / "part1" / "forest" / "forest.json";
}

plat::GameObject& buildForest(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(forestLayoutPath());
    return buildForest(engine, layout);
}

plat::GameObject& buildForest(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Forest");
    auto& loc = root.addComponent<LocForest>();
    LocationKit kit(b, loc);
    loc.bgMusic = b.sound("forestMusic");
    // Shared by the six findables, which are numbered 0 to 5 without a gap. The bat and the skunk
    // look up an AudioSource on their own object when they initialize.
    const LocationKit::Look ownSounds{.ownAudioSource = true};

    // The bat asleep on its branch.
    auto& bat = kit.findable<ItemBat>("Bat", 0, ownSounds);
    bat.batSound = b.sound("batSound").clip;
    bat.eye1 = &kit.picture("BatEye1", "Bat").gameObject();
    bat.eye2 = &kit.picture("BatEye2", "Bat").gameObject();

    // The buried chest, its key and the radio inside.
    b.object("ChestAnim");
    kit.picture("Chest");
    auto& chest = b.item<ItemChest>("Chest");
    b.add<plat::AudioSource>("Chest");
    // The skeleton sits on its own object, so the chest can hide the drawing without deactivating
    // itself.
    chest.skAnim = &b.skeleton("ChestAnim", {ItemChest::DIGG, ItemChest::CHEST_JUMP, ItemChest::CHEST_OPEN,
                                             ItemChest::CHEST_IDLE_NO_RADIO});
    chest.chestOpen = b.sound("chestOpen").clip;
    chest.chestFallsSound = b.sound("chestFalls").clip;
    chest.digSound = b.sound("digSound").clip;
    auto& radio = kit.findable<ItemRadio>("Radio", 1, ownSounds);
    // Linked both ways: the chest reveals the radio when it opens, and the radio tells the chest
    // when it has been found.
    radio.chest = &chest;
    chest.radio = &radio;
    kit.picture("ChestJumpClick");
    // The last argument must match the name given in registerOperations.
    chest.chestJumpClick = &kit.clickTarget("ChestJumpClick", "Chest", "jumpClick").gameObject();
    // The tools are dragged onto their places, which they wake, and are used up there.
    kit.dragItem("Shovel", "Chest", {.activates = &chest, .usedUp = true});
    // Shovel and key wake the same item, which tells them apart only by counting activations. The
    // key therefore has to come second, and it refuses its place until the chest's jumpClick has
    // unlocked it.
    chest.key = &kit.dragItem<ItemKeyOfChest>("ChestKey", "Chest", {.activates = &chest, .usedUp = true});

    // The log with the skunk, sawn open.
    b.object("SkunkLog");
    b.add<plat::AudioSource>("SkunkLog");
    // The skeleton belongs to the log, but the skunk item drives it and listens to its clips.
    auto& skunkAnim = b.skeleton(
        "SkunkLog", {ItemSkunk::LOG_CLOSED, ItemSkunk::LOG_OPENED, ItemSkunk::LOG_OPENED_NO_SKUNK});
    auto& skunk = kit.findable<ItemSkunk>("Skunk", 2, ownSounds);
    skunk.skunkAnim = &skunkAnim;
    skunk.skunkFart = b.sound("skunkFart").clip;
    skunk.skunkBoom = b.sound("skunkBoom").clip;
    skunk.sawSound = b.sound("sawSound").clip;
    kit.dragItem("Saw", "SkunkLog", {.activates = &skunk, .usedUp = true});

    // The mushroom that comes up when watered.
    kit.picture("MushroomHead");
    auto& mushroomHead = b.item<ItemMushroom>("MushroomHead");
    mushroomHead.mushroomHead = &mushroomHead.gameObject();
    // The cap is what the can wakes; the mushroom to be found is a separate object that replaces
    // it.
    mushroomHead.mushroomFindable = &kit.findable("Mushroom", 3, ownSounds);
    kit.dragItem("WateringCan", "MushroomHead", {.activates = &mushroomHead, .usedUp = true});

    // The boat that becomes a ship with its sail.
    kit.picture("Boat");
    auto& ship = kit.findable<ItemShip>("Ship", 4, ownSounds);
    ship.boat = &b.find("Boat");
    // The sail is dropped on the boat because the ship itself stays inactive until it is
    // activated.
    kit.dragItem("Sail", "Boat", {.activates = &ship, .usedUp = true});

    // The rock over the worm, and the worm pulled out of the ground.
    kit.picture("Rock");
    auto& rock = b.item<ItemRocksAboveWorm>("Rock");
    // Both resting places of the rock come from the layout, so they can be tuned without touching
    // code.
    rock.leftPosX = layout.tunable("rockLeftPosX");
    rock.rightPosX = layout.tunable("rockRightPosX");
    b.object("WormHole");
    kit.picture("WormPull");
    auto& pull = b.item<ItemWormAnimControl>("WormPull");
    b.add<plat::AudioSource>("WormPull");
    // The worm cannot be pulled until rockMoved enables it.
    pull.disableInteractionAtStart = true;
    // The animated worm is on WormHole and the stretchable picture on WormPull, so the controller
    // can show one while hiding the other.
    pull.skAnim = &b.skeleton("WormHole", {ItemWormAnimControl::IDLE, ItemWormAnimControl::IDLE_COLLECT,
                                           ItemWormAnimControl::STRETCH});
    pull.wormStartSound = b.sound("wormStart").clip;
    pull.wormStretched = b.sound("wormStretched").clip;
    pull.wormPopped = b.sound("wormPopped").clip;
    pull.wormFindable = &kit.findable<ItemWorm>("Worm", 5, ownSounds);
    // Moving the rock is what unlocks the worm; without this binding it would stay out of reach.
    b.bind(rock.actionFinishedEvent, "WormPull", "rockMoved");

    // The goal: the owl with the ticket.
    b.object("Owl");
    auto& owl = kit.goal(b.item<ItemOwlLast>("Owl"));
    b.add<plat::AudioSource>("Owl");
    owl.skAnim = &b.skeleton(
        "Owl", {ItemOwlLast::IDLE, ItemOwlLast::WRONG, ItemOwlLast::FLY_TICKET, ItemOwlLast::FLY_NO_TICKET});
    owl.owlSound = b.sound("owlSound").clip;
    owl.ticketSound = b.sound("ticketSound").clip;
    owl.leftDownBound = layout.tunableVec2("owlLeftDownBound");
    owl.rightTopBound = layout.tunableVec2("owlRightTopBound");
    owl.ticket = &kit.picture("Ticket", "Owl").gameObject();
    // A marker for the landing place: the ticket falls to its local position and the camera then
    // centres on it.
    owl.ticketTargetPosTr = &b.object("TicketTarget");
    return root;
}

} // namespace game
