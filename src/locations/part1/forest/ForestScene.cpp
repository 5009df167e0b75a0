#include "locations/part1/forest/ForestScene.h"

#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/SceneParts.h"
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

void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<ItemChest>("jumpClick", &ItemChest::jumpClick);
        ops.add<ItemWormAnimControl>("rockMoved", &ItemWormAnimControl::rockMoved);
        return true;
    }();
    (void)done;
}

template <class T>
T& findableItem(LocationBuilder& b, Location& loc, const std::string& name, int index) {
    b.object(name);
    b.sprite(name);
    T& item = b.item<T>(name);
    b.add<plat::AudioSource>(name);
    b.findable(loc, name, index);
    return item;
}

// A tool dragged onto its place, which it wakes; it is used up there.
ItemDefDrag_2& tool(LocationBuilder& b, const std::string& name, const std::string& place, ItemInter& wakes) {
    b.object(name);
    b.sprite(name);
    auto& t = b.item<ItemDefDrag_2>(name);
    t.destPosTransform = &b.find(place);
    t.itemToActivate = &wakes;
    t.hideAfterInteraction = true;
    return t;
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
    loc.bgMusic = b.sound("forestMusic");
    setSheriffSpeeches(loc);

    // The bat asleep on its branch.
    auto& bat = findableItem<ItemBat>(b, loc, "Bat", 0);
    bat.batSound = b.sound("batSound").clip;
    b.object("BatEye1", "Bat");
    b.sprite("BatEye1");
    b.object("BatEye2", "Bat");
    b.sprite("BatEye2");
    bat.eye1 = &b.find("BatEye1");
    bat.eye2 = &b.find("BatEye2");

    // The buried chest, its key and the radio inside.
    b.object("ChestAnim");
    b.object("Chest");
    b.sprite("Chest");
    auto& chest = b.item<ItemChest>("Chest");
    b.add<plat::AudioSource>("Chest");
    chest.skAnim = &b.skeleton("ChestAnim", {ItemChest::DIGG, ItemChest::CHEST_JUMP, ItemChest::CHEST_OPEN,
                                             ItemChest::CHEST_IDLE_NO_RADIO});
    chest.chestOpen = b.sound("chestOpen").clip;
    chest.chestFallsSound = b.sound("chestFalls").clip;
    chest.digSound = b.sound("digSound").clip;
    auto& radio = findableItem<ItemRadio>(b, loc, "Radio", 1);
    radio.chest = &chest;
    chest.radio = &radio;
    b.object("ChestJumpClick");
    b.sprite("ChestJumpClick");
    b.collider("ChestJumpClick");
    auto& jump = b.add<ClickCatcher>("ChestJumpClick");
    b.bind(jump.OnClicked, "Chest", "jumpClick");
    chest.chestJumpClick = &jump.gameObject();
    tool(b, "Shovel", "Chest", chest);
    b.object("ChestKey");
    b.sprite("ChestKey");
    auto& key = b.item<ItemKeyOfChest>("ChestKey");
    key.destPosition = glm::vec3(layout.object("Chest").pos, 0.0f);
    key.itemToActivate = &chest;
    key.hideAfterInteraction = true;
    chest.key = &key;

    // The log with the skunk, sawn open.
    b.object("SkunkLog");
    b.add<plat::AudioSource>("SkunkLog");
    auto& skunkAnim = b.skeleton(
        "SkunkLog", {ItemSkunk::LOG_CLOSED, ItemSkunk::LOG_OPENED, ItemSkunk::LOG_OPENED_NO_SKUNK});
    auto& skunk = findableItem<ItemSkunk>(b, loc, "Skunk", 2);
    skunk.skunkAnim = &skunkAnim;
    skunk.skunkFart = b.sound("skunkFart").clip;
    skunk.skunkBoom = b.sound("skunkBoom").clip;
    skunk.sawSound = b.sound("sawSound").clip;
    tool(b, "Saw", "SkunkLog", skunk);

    // The mushroom that comes up when watered.
    b.object("MushroomHead");
    b.sprite("MushroomHead");
    auto& mushroomHead = b.item<ItemMushroom>("MushroomHead");
    mushroomHead.mushroomHead = &mushroomHead.gameObject();
    mushroomHead.mushroomFindable = &findableItem<ItemDefClick>(b, loc, "Mushroom", 3);
    tool(b, "WateringCan", "MushroomHead", mushroomHead);

    // The boat that becomes a ship with its sail.
    b.object("Boat");
    b.sprite("Boat");
    auto& ship = findableItem<ItemShip>(b, loc, "Ship", 4);
    ship.boat = &b.find("Boat");
    tool(b, "Sail", "Boat", ship);

    // The rock over the worm, and the worm pulled out of the ground.
    b.object("Rock");
    b.sprite("Rock");
    auto& rock = b.item<ItemRocksAboveWorm>("Rock");
    rock.leftPosX = layout.tunable("rockLeftPosX");
    rock.rightPosX = layout.tunable("rockRightPosX");
    b.object("WormHole");
    b.object("WormPull");
    b.sprite("WormPull");
    auto& pull = b.item<ItemWormAnimControl>("WormPull");
    b.add<plat::AudioSource>("WormPull");
    pull.disableInteractionAtStart = true;
    pull.skAnim = &b.skeleton("WormHole", {ItemWormAnimControl::IDLE, ItemWormAnimControl::IDLE_COLLECT,
                                           ItemWormAnimControl::STRETCH});
    pull.wormStartSound = b.sound("wormStart").clip;
    pull.wormStretched = b.sound("wormStretched").clip;
    pull.wormPopped = b.sound("wormPopped").clip;
    pull.wormFindable = &findableItem<ItemWorm>(b, loc, "Worm", 5);
    b.bind(rock.actionFinishedEvent, "WormPull", "rockMoved");

    // The goal: the owl with the ticket.
    b.object("Owl");
    auto& owl = b.item<ItemOwlLast>("Owl");
    b.add<plat::AudioSource>("Owl");
    owl.skAnim = &b.skeleton(
        "Owl", {ItemOwlLast::IDLE, ItemOwlLast::WRONG, ItemOwlLast::FLY_TICKET, ItemOwlLast::FLY_NO_TICKET});
    owl.owlSound = b.sound("owlSound").clip;
    owl.ticketSound = b.sound("ticketSound").clip;
    owl.leftDownBound = layout.tunableVec2("owlLeftDownBound");
    owl.rightTopBound = layout.tunableVec2("owlRightTopBound");
    b.object("Ticket", "Owl");
    b.sprite("Ticket");
    owl.ticket = &b.find("Ticket");
    b.object("TicketTarget");
    owl.ticketTargetPosTr = &b.find("TicketTarget");
    loc.lastElementToFindItem = &owl;

    for (const char* name : {"Bat", "Radio", "Skunk", "Mushroom", "Ship", "Worm", "Owl"}) {
        addHint(loc, name);
    }
    return root;
}

} // namespace game
