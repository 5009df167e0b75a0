/*
 * Builds the whole cellar from a layout: pictures, items to drag, swipe or click, the controls
 * behind them and the events that join them. Operations are registered first, because events refer
 * to them by text. Then a root with its location component is made, and seven builders fill it,
 * each creating the objects of one puzzle and handing them to the component that runs it. Most
 * positions, scales and angles are read from the layout, so the code mainly decides what belongs
 * together and what is hidden or closed to clicks at the start.
 */
#include "locations/part3/cellar/CellarScene.h"

#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part3/cellar/BookCellarControl.h"
#include "locations/part3/cellar/BottlesControl.h"
#include "locations/part3/cellar/CuckooControl.h"
#include "locations/part3/cellar/LastItem_Cellar.h"
#include "locations/part3/cellar/LocCellar.h"
#include "locations/part3/cellar/MusicBottle.h"
#include "locations/part3/cellar/PaperBox.h"
#include "locations/part3/cellar/RocksSignControl.h"
#include "locations/part3/cellar/WineControl.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>

namespace game {

namespace {

constexpr int kBottles = 4;
// BookCellarControl spreads its stones over four falls, so eight stones give a step of two per
// fall.
constexpr int kBookStones = 8;
constexpr int kPapers = 3;

// The static constant makes the lambda run once, however many times the cellar is built. The names
// must match those used when events are bound, and an operation that takes an argument, such as
// OnItemPlacedInSlot, is registered with the argument's type.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<BookCellarControl>("OnHammerPlaced", &BookCellarControl::OnHammerPlaced);
        ops.add<CuckooControl>("OnRopeSwiped", &CuckooControl::OnRopeSwiped);
        ops.add<RocksSignControl>("OnRockPlaced", &RocksSignControl::OnRockPlaced);
        ops.add<WineControl>("OnFlowerPlaced", &WineControl::OnFlowerPlaced);
        ops.add<WineControl>("OnPresPlaced", &WineControl::OnPresPlaced);
        ops.add<LastItem_Cellar>("OnRadadBoxClicked", &LastItem_Cellar::OnRadadBoxClicked);
        ops.add<LastItem_Cellar, int>("OnItemPlacedInSlot", &LastItem_Cellar::OnItemPlacedInSlot);
        ops.add<LastItem_Cellar>("OnChangeButtonClicked", &LastItem_Cellar::OnChangeButtonClicked);
        return true;
    }();
    (void)done;
}

void buildBottles(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& row = b.add<BottlesControl>("Controls");
    // The row's order is the melody's.
    for (int i = 0; i < kBottles; ++i) {
        const std::string name = numbered("Bottle", i);
        plat::SpriteRenderer& sr = kit.picture(name);
        auto& bottle = b.item<MusicBottle>(name);
        b.add<plat::AudioSource>(name);
        bottle.clip = b.sound(numbered("cellarNote", i)).clip;
        bottle.selected = sr.sprite();
        bottle.scaleFactor = b.layout().tunable("bottleSelectedScale");
        bottle.note = &kit.picture(numbered("Note", i), name);
        // The resting height comes from the note's own layout entry and the top is that height
        // plus noteRise, so moving the note in the layout shifts both.
        bottle.noteOriginPos = b.layout().object(numbered("Note", i)).pos.y;
        bottle.noteTopPos = bottle.noteOriginPos + b.layout().tunable("noteRise");
        bottle.shine = &kit.picture(numbered("Shine", i), name);
        bottle.shine->gameObject().setActive(false);
        // The place in this list becomes the bottle's index when the row starts, and the right
        // order is 0, 1, 2, 3; filling the list in another order would change the melody.
        row.bottles.emplace_back(&bottle);
    }
    auto& key = kit.findable<ItemDefClick>("MusicKey", 4, {.startsDisabled = true});
    // The key is held back twice: inactive until the right melody has been played, and closed to
    // clicks until its fade-in ends.
    key.gameObject().setActive(false);
    row.soundKey = &key;
}

void buildBook(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = b.add<BookCellarControl>("Controls");
    // Closed to clicks at first; the control opens it after the hammer's last stroke.
    control.book = &kit.findable<ItemDefClick>("CellarBook", 0, {.startsDisabled = true});
    for (int i = 0; i < kBookStones; ++i) {
        control.rocks.emplace_back(&kit.picture(numbered("BookStone", i)));
    }
    // Made before the hammer, which names this object as its target.
    b.object("BookSpot");
    auto& hammer = kit.dragItem("CellarHammer", "BookSpot", {.area = LocationKit::Area::targetRadius});
    control.hammer = &hammer;
    b.bind(hammer.actionFinishedEvent, "Controls", "OnHammerPlaced");
    control.topPos = b.layout().tunableVec2("hammerTopPos");
    control.hitPos = b.layout().tunableVec2("hammerHitPos");
    control.topRotation = b.layout().tunable("hammerTopRotation");
    control.hitRotation = b.layout().tunable("hammerHitRotation");
    control.rockLowerPos = b.layout().tunable("stoneLowerPos");
    // These sounds are numbered from 1, unlike the pictures, but they land in the list at 0 to 3,
    // the indexes the four blows use.
    for (int i = 1; i <= 4; ++i) {
        control.rockHitSound.push_back(b.sound(numbered("bookStoneHit", i)).clip);
    }
}

void buildCuckoo(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = b.add<CuckooControl>("Controls");
    kit.picture("CuckooClock");
    kit.picture("ClockChain");
    // The swipe item goes onto the object that already carries the chain's picture, so what is
    // seen and what is swiped are the same object.
    auto& chain = b.item<ItemDefSwipe_2>("ClockChain");
    chain.swipeDirection = {b.swipeTunable("chainSwipe")};
    b.bind(chain.actionFinishedEvent, "Controls", "OnRopeSwiped");
    control.ropeUp = &kit.picture("ChainWeightLeft").gameObject();
    control.ropeDown = &kit.picture("ChainWeightRight").gameObject();
    control.roost = &kit.picture("CuckooRoost").gameObject();
    // The cuckoo is a child of the roost, so it moves along with it.
    control.cuckoo =
        &kit.findable<ItemDefClick>("Cuckoo", 1, {.parent = "CuckooRoost", .startsDisabled = true});
    control.ropeUpFinalPos = b.layout().tunable("ropeUpFinalPos");
    control.ropeDownFinalPos = b.layout().tunable("ropeDownFinalPos");
    control.roostFinalPos = b.layout().tunable("roostFinalPos");
    control.cuckooSound = b.sound("cuckooSound").clip;
    control.chainSound = b.sound("clockChainSound").clip;
}

void buildPaperBox(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    for (int i = 0; i < kPapers; ++i) {
        kit.picture(numbered("Paper", i));
        // Only the renderer is switched off: the object stays active and keeps its position.
        kit.picture(numbered("PaperDest", i)).setEnabled(false); // where the paper lands
    }
    kit.picture("PaperBox");
    auto& box = b.item<PaperBox>("PaperBox");
    box.swipeDirection = {b.swipeTunable("boxSwipe")};
    box.jumpValue = b.layout().tunable("paperJump");
    // Paper i and destination i are added together, so the two lists have the same length and
    // match by index.
    for (int i = 0; i < kPapers; ++i) {
        box.papers.emplace_back(&b.get<plat::SpriteRenderer>(numbered("Paper", i)));
        box.papersDest.emplace_back(&b.get<plat::SpriteRenderer>(numbered("PaperDest", i)));
    }
    auto& candle = kit.findable<ItemDefClick>("Candle", 5);
    // Inactive until the box's finish event shows it. Unlike the music key, it is not created
    // disabled, so no later step has to open it to clicks.
    candle.gameObject().setActive(false);
    showOn(box.actionFinishedEvent, candle.gameObject());
}

void buildSign(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = b.add<RocksSignControl>("Controls");
    for (int i = 0; i < RocksSignControl::ROCKS_COUNT; ++i) {
        kit.picture(numbered("WallGap", i)); // where the stone goes
        // Each stone has a gap of its own, stone 0 going to gap 0 and so on. All of them report to
        // the same operation without an index, so the control is not told which stone was placed.
        auto& stone = kit.dragItem(numbered("WallStone", i), numbered("WallGap", i),
                                   {.area = LocationKit::Area::targetRadius});
        b.bind(stone.actionFinishedEvent, "Controls", "OnRockPlaced");
    }
    auto& sign = kit.findable<ItemDefClick>("Sign", 2);
    // Hidden from the start; the control is given the handle to it below.
    sign.gameObject().setActive(false);
    control.sign = &sign;
}

void buildWine(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = b.add<WineControl>("Controls");
    kit.picture("WineBarrel");
    b.object("BarrelSpot");
    for (int i = 0; i < WineControl::TOTAL_FLOWERS_COUNT; ++i) {
        control.slots.emplace_back(&kit.picture(numbered("BarrelSlot", i)));
        // All the flowers aim at one spot on the barrel and not at separate slots, and each is
        // hidden once it has been placed.
        auto& flower =
            kit.dragItem(numbered("WineFlower", i), "BarrelSpot", {.area = LocationKit::Area::targetRadius});
        flower.hideAfterInteraction = true;
        b.bind(flower.actionFinishedEvent, "Controls", "OnFlowerPlaced");
    }
    // The full slot is a copy of the first slot's sprite with only the picture changed, so it
    // keeps the other settings. This needs at least one slot, and its sprite must already be set.
    plat::Sprite full = *control.slots.front()->sprite();
    full.picture = b.layout().tunableText("fullSlotPicture");
    control.fullSlot = full;
    b.object("PressSpot");
    auto& press = kit.dragItem("WinePress", "PressSpot", {.area = LocationKit::Area::targetRadius});
    b.bind(press.actionFinishedEvent, "Controls", "OnPresPlaced");
    control.press = &press;
    control.pressMoving = &press.gameObject(); // pressed down where it was laid
    control.pressTopPos = b.layout().tunable("pressTopPos");
    control.pressDownPos = b.layout().tunable("pressDownPos");
    control.stream = &kit.picture("WineStream").gameObject();
    // Flattened to zero height as well as made inactive, so activating the stream alone shows
    // nothing until it is also scaled up.
    control.stream->transform().setLocalScale({1.0f, 0.0f, 1.0f});
    control.stream->setActive(false);
    control.wine = &kit.picture("WinePool").gameObject();
    control.winTopPos = b.layout().tunable("winTopPos");
    control.streamTopScale = b.layout().tunable("streamTopScale");
    control.waterSound = b.sound("winePressSound").clip;
    control.wineBottle = &kit.findable<ItemDefClick>("WineBottle", 3, {.startsDisabled = true});
}

void buildExchange(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("RadadClothes");
    auto& goal = b.item<LastItem_Cellar>("RadadClothes");
    goal.disableInteractionAtStart = true; // the card's picture: the clothes the sheriff gets
    kit.goal(goal);

    plat::GameObject& radad = b.object("RadadStand");
    goal.radadStand =
        &b.skeleton("RadadStand", {LastItem_Cellar::APPEAR, LastItem_Cellar::DECLINE, LastItem_Cellar::IDLE});
    kit.picture("RadadChest", "RadadStand");
    auto& chest = kit.clickTarget("RadadChest");
    b.bind(chest.OnClicked, "RadadClothes", "OnRadadBoxClicked");
    goal.radadBoxClicker = &chest;
    // Switched off once the skeleton and the chest are in place. The chest is a child of the
    // stand, so it is hidden along with it.
    radad.setActive(false);
    goal.radadCloud = &kit.touchCloud("RadadCloud");

    plat::GameObject& box = b.object("TradeBox");
    kit.picture("TradeBoxBg", "TradeBox");
    b.collider("TradeBoxBg");
    b.add<ClickCatcher>("TradeBoxBg"); // the cellar under the box takes no touch
    kit.picture("TradeSlot", "TradeBox");
    int index = 0;
    // The order here fixes the index each event passes on: wine 0, candle 1, book 2. The items
    // enter the goal's list in the same order, so that index also finds the item there; a new
    // offer must keep the two in step.
    for (const char* offered : {"TradeWine", "TradeCandle", "TradeBook"}) {
        auto& item = kit.dragItem(offered, "TradeSlot",
                                  {.parent = "TradeBox", .area = LocationKit::Area::targetRadius});
        item.actionFinishedEvent.bind(goal, "OnItemPlacedInSlot", index++);
        goal.items.emplace_back(&item);
    }
    kit.picture("ChangeButton", "TradeBox");
    // The button reports to the goal on RadadClothes, the same object that hears clicks on the
    // chest.
    kit.clickTarget("ChangeButton", "RadadClothes", "OnChangeButtonClicked");
    goal.box = &box;
    // The background, slot, offered items and button are all children of the box, so this one call
    // hides them, along with the click catcher that would otherwise cover the cellar.
    box.setActive(false);
}

} // namespace

std::filesystem::path cellarLayoutPath() {
    return locationLayoutDir() / "part3" / "cellar" / "cellar.json";
}

// Loads the layout from its file and hands over to the overload below, which can also be called
// with a layout prepared elsewhere.
plat::GameObject& buildCellar(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(cellarLayoutPath());
    return buildCellar(engine, layout);
}

plat::GameObject& buildCellar(plat::Engine& engine, const LocationLayout& layout) {
    // Done before any event is bound, so every operation name used by the builders is already
    // registered.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Cellar");
    auto& loc = root.addComponent<LocCellar>();
    LocationKit kit(b, loc);

    // Made before the builders run: five of the seven add their control to this object, and their
    // events address it by name. The paper box and the exchange keep their logic on objects of
    // their own.
    b.object("Controls");
    buildBottles(kit);
    buildBook(kit);
    buildCuckoo(kit);
    buildPaperBox(kit);
    buildSign(kit);
    buildWine(kit);
    buildExchange(kit);

    return root;
}

} // namespace game
