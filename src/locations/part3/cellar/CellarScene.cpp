#include "locations/part3/cellar/CellarScene.h"

#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/SceneParts.h"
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
constexpr int kBookStones = 8;
constexpr int kPapers = 3;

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

plat::SpriteRenderer& picture(LocationBuilder& b, const std::string& name, const std::string& parent = {}) {
    b.object(name, parent);
    return b.sprite(name);
}

ItemDefDrag_2& dragTo(LocationBuilder& b, const std::string& name, const std::string& target,
                      const std::string& parent = {}) {
    picture(b, name, parent);
    auto& item = b.item<ItemDefDrag_2>(name);
    item.destPosTransform = &b.find(target);
    item.placingAreaRadius = b.layout().object(target).radius;
    return item;
}

ClickCatcher& clickTarget(LocationBuilder& b, const std::string& name, const std::string& parent = {}) {
    picture(b, name, parent);
    b.collider(name);
    return b.add<ClickCatcher>(name);
}

std::string numbered(const char* name, int i) {
    return name + std::to_string(i);
}

void buildBottles(LocationBuilder& b, Location& loc) {
    auto& row = b.add<BottlesControl>("Controls");
    // The row's order is the melody's.
    for (int i = 0; i < kBottles; ++i) {
        const std::string name = numbered("Bottle", i);
        plat::SpriteRenderer& sr = picture(b, name);
        auto& bottle = b.item<MusicBottle>(name);
        b.add<plat::AudioSource>(name);
        bottle.clip = b.sound(numbered("cellarNote", i)).clip;
        bottle.selected = sr.sprite();
        bottle.scaleFactor = b.layout().tunable("bottleSelectedScale");
        bottle.note = &picture(b, numbered("Note", i), name);
        bottle.noteOriginPos = b.layout().object(numbered("Note", i)).pos.y;
        bottle.noteTopPos = bottle.noteOriginPos + b.layout().tunable("noteRise");
        bottle.shine = &picture(b, numbered("Shine", i), name);
        bottle.shine->gameObject().setActive(false);
        row.bottles.emplace_back(&bottle);
    }
    auto& key = b.findableItem<ItemDefClick>(loc, "MusicKey", 4, true);
    key.gameObject().setActive(false);
    row.soundKey = &key;
}

void buildBook(LocationBuilder& b, Location& loc) {
    auto& control = b.add<BookCellarControl>("Controls");
    control.book = &b.findableItem<ItemDefClick>(loc, "CellarBook", 0, true);
    for (int i = 0; i < kBookStones; ++i) {
        control.rocks.emplace_back(&picture(b, numbered("BookStone", i)));
    }
    b.object("BookSpot");
    auto& hammer = dragTo(b, "CellarHammer", "BookSpot");
    control.hammer = &hammer;
    b.bind(hammer.actionFinishedEvent, "Controls", "OnHammerPlaced");
    control.topPos = b.layout().tunableVec2("hammerTopPos");
    control.hitPos = b.layout().tunableVec2("hammerHitPos");
    control.topRotation = b.layout().tunable("hammerTopRotation");
    control.hitRotation = b.layout().tunable("hammerHitRotation");
    control.rockLowerPos = b.layout().tunable("stoneLowerPos");
    for (int i = 1; i <= 4; ++i) {
        control.rockHitSound.push_back(b.sound(numbered("bookStoneHit", i)).clip);
    }
}

void buildCuckoo(LocationBuilder& b, Location& loc) {
    auto& control = b.add<CuckooControl>("Controls");
    picture(b, "CuckooClock");
    picture(b, "ClockChain");
    auto& chain = b.item<ItemDefSwipe_2>("ClockChain");
    chain.swipeDirection = {b.swipeTunable("chainSwipe")};
    b.bind(chain.actionFinishedEvent, "Controls", "OnRopeSwiped");
    control.ropeUp = &picture(b, "ChainWeightLeft").gameObject();
    control.ropeDown = &picture(b, "ChainWeightRight").gameObject();
    control.roost = &picture(b, "CuckooRoost").gameObject();
    control.cuckoo = &b.findableItem<ItemDefClick>(loc, "Cuckoo", 1, true, "CuckooRoost");
    control.ropeUpFinalPos = b.layout().tunable("ropeUpFinalPos");
    control.ropeDownFinalPos = b.layout().tunable("ropeDownFinalPos");
    control.roostFinalPos = b.layout().tunable("roostFinalPos");
    control.cuckooSound = b.sound("cuckooSound").clip;
    control.chainSound = b.sound("clockChainSound").clip;
}

void buildPaperBox(LocationBuilder& b, Location& loc) {
    for (int i = 0; i < kPapers; ++i) {
        picture(b, numbered("Paper", i));
        picture(b, numbered("PaperDest", i)).setEnabled(false); // where the paper lands
    }
    picture(b, "PaperBox");
    auto& box = b.item<PaperBox>("PaperBox");
    box.swipeDirection = {b.swipeTunable("boxSwipe")};
    box.jumpValue = b.layout().tunable("paperJump");
    for (int i = 0; i < kPapers; ++i) {
        box.papers.emplace_back(&b.get<plat::SpriteRenderer>(numbered("Paper", i)));
        box.papersDest.emplace_back(&b.get<plat::SpriteRenderer>(numbered("PaperDest", i)));
    }
    auto& candle = b.findableItem<ItemDefClick>(loc, "Candle", 5, false);
    candle.gameObject().setActive(false);
    showOn(box.actionFinishedEvent, candle.gameObject());
}

void buildSign(LocationBuilder& b, Location& loc) {
    auto& control = b.add<RocksSignControl>("Controls");
    for (int i = 0; i < RocksSignControl::ROCKS_COUNT; ++i) {
        picture(b, numbered("WallGap", i)); // where the stone goes
        auto& stone = dragTo(b, numbered("WallStone", i), numbered("WallGap", i));
        b.bind(stone.actionFinishedEvent, "Controls", "OnRockPlaced");
    }
    auto& sign = b.findableItem<ItemDefClick>(loc, "Sign", 2, false);
    sign.gameObject().setActive(false);
    control.sign = &sign;
}

void buildWine(LocationBuilder& b, Location& loc) {
    auto& control = b.add<WineControl>("Controls");
    picture(b, "WineBarrel");
    b.object("BarrelSpot");
    for (int i = 0; i < WineControl::TOTAL_FLOWERS_COUNT; ++i) {
        control.slots.emplace_back(&picture(b, numbered("BarrelSlot", i)));
        auto& flower = dragTo(b, numbered("WineFlower", i), "BarrelSpot");
        flower.hideAfterInteraction = true;
        b.bind(flower.actionFinishedEvent, "Controls", "OnFlowerPlaced");
    }
    plat::Sprite full = *control.slots.front()->sprite();
    full.picture = b.layout().tunableText("fullSlotPicture");
    control.fullSlot = full;
    b.object("PressSpot");
    auto& press = dragTo(b, "WinePress", "PressSpot");
    b.bind(press.actionFinishedEvent, "Controls", "OnPresPlaced");
    control.press = &press;
    control.pressMoving = &press.gameObject(); // pressed down where it was laid
    control.pressTopPos = b.layout().tunable("pressTopPos");
    control.pressDownPos = b.layout().tunable("pressDownPos");
    control.stream = &picture(b, "WineStream").gameObject();
    control.stream->transform().setLocalScale({1.0f, 0.0f, 1.0f});
    control.stream->setActive(false);
    control.wine = &picture(b, "WinePool").gameObject();
    control.winTopPos = b.layout().tunable("winTopPos");
    control.streamTopScale = b.layout().tunable("streamTopScale");
    control.waterSound = b.sound("winePressSound").clip;
    control.wineBottle = &b.findableItem<ItemDefClick>(loc, "WineBottle", 3, true);
}

void buildExchange(LocationBuilder& b, LocCellar& loc) {
    picture(b, "RadadClothes");
    auto& goal = b.item<LastItem_Cellar>("RadadClothes");
    goal.disableInteractionAtStart = true; // the card's picture: the clothes the sheriff gets
    loc.lastElementToFindItem = &goal;

    plat::GameObject& radad = b.object("RadadStand");
    goal.radadStand =
        &b.skeleton("RadadStand", {LastItem_Cellar::APPEAR, LastItem_Cellar::DECLINE, LastItem_Cellar::IDLE});
    auto& chest = clickTarget(b, "RadadChest", "RadadStand");
    b.bind(chest.OnClicked, "RadadClothes", "OnRadadBoxClicked");
    goal.radadBoxClicker = &chest;
    radad.setActive(false);
    b.object("RadadCloud");
    b.collider("RadadCloud");
    goal.radadCloud = &b.add<NarrativeCloud>("RadadCloud");

    plat::GameObject& box = b.object("TradeBox");
    picture(b, "TradeBoxBg", "TradeBox");
    b.collider("TradeBoxBg");
    b.add<ClickCatcher>("TradeBoxBg"); // the cellar under the box takes no touch
    picture(b, "TradeSlot", "TradeBox");
    int index = 0;
    for (const char* offered : {"TradeWine", "TradeCandle", "TradeBook"}) {
        auto& item = dragTo(b, offered, "TradeSlot", "TradeBox");
        item.actionFinishedEvent.bind(goal, "OnItemPlacedInSlot", index++);
        goal.items.emplace_back(&item);
    }
    b.bind(clickTarget(b, "ChangeButton", "TradeBox").OnClicked, "RadadClothes", "OnChangeButtonClicked");
    goal.box = &box;
    box.setActive(false);
}

} // namespace

std::filesystem::path cellarLayoutPath() {
    return locationLayoutDir() / "part3" / "cellar" / "cellar.json";
}

plat::GameObject& buildCellar(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(cellarLayoutPath());
    return buildCellar(engine, layout);
}

plat::GameObject& buildCellar(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Cellar");
    auto& loc = root.addComponent<LocCellar>();
    setSheriffSpeeches(loc);

    b.object("Controls");
    buildBottles(b, loc);
    buildBook(b, loc);
    buildCuckoo(b, loc);
    buildPaperBox(b, loc);
    buildSign(b, loc);
    buildWine(b, loc);
    buildExchange(b, loc);

    for (const char* name :
         {"CellarBook", "Cuckoo", "Sign", "WineBottle", "MusicKey", "Candle", "RadadClothes"}) {
        addHint(loc, name);
    }
    return root;
}

} // namespace game
