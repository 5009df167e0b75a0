#include "locations/part3/stone_house/StoneHouseScene.h"

#include "core/camera/CamFocusData.h"
#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/SceneParts.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part3/stone_house/AxeFindable.h"
#include "locations/part3/stone_house/Circle.h"
#include "locations/part3/stone_house/DoorController.h"
#include "locations/part3/stone_house/EgControl.h"
#include "locations/part3/stone_house/GarbageFindable.h"
#include "locations/part3/stone_house/Gnom.h"
#include "locations/part3/stone_house/GnomControl.h"
#include "locations/part3/stone_house/HammerControl.h"
#include "locations/part3/stone_house/LastItem_StoneHouse.h"
#include "locations/part3/stone_house/LocStoneHouse.h"
#include "locations/part3/stone_house/PotControl.h"
#include "locations/part3/stone_house/SkullControl.h"
#include "locations/part3/stone_house/StoneHouseAudioManager.h"
#include "locations/part3/stone_house/StoneHouseFlagControl.h"
#include "locations/part3/stone_house/Symbol.h"
#include "locations/part3/stone_house/SymbolsController.h"
#include "locations/part3/stone_house/WaterBucket.h"
#include "locations/part3/stone_house/WhillSpin.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"

#include <string>

namespace game {

namespace {

void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<DoorController>("OpenMiniGame", &DoorController::OpenMiniGame);
        ops.add<SymbolsController>("OpenSymbols", &SymbolsController::OpenMiniGame);
        ops.add<EgControl>("StopChickSource", &EgControl::StopChickSource);
        ops.add<PotControl>("RegisterCristalPlacing", &PotControl::RegisterCristalPlacing);
        ops.add<PotControl>("OnWaterBucketPlaced", &PotControl::OnWaterBucketPlaced);
        ops.add<PotControl>("OnFruitPlaced", &PotControl::OnFruitPlaced);
        ops.add<StoneHouseFlagControl>("OnButtonClicked", &StoneHouseFlagControl::OnButtonClicked);
        return true;
    }();
    (void)done;
}

plat::SpriteRenderer& picture(LocationBuilder& b, const std::string& name, const std::string& parent = {}) {
    b.object(name, parent);
    return b.sprite(name);
}

// A pictured drag item dropped on target within the target's radius.
ItemDefDrag_2& dragTo(LocationBuilder& b, const std::string& name, const std::string& target,
                      const std::string& parent = {}) {
    picture(b, name, parent);
    auto& item = b.item<ItemDefDrag_2>(name);
    item.destPosTransform = &b.find(target);
    item.placingAreaRadius = b.layout().object(target).radius;
    return item;
}

// A findable click item that shows when a scene event has raised it.
ItemDefClick& hiddenFindable(LocationBuilder& b, Location& loc, const std::string& name, int index,
                             const std::string& parent = {}) {
    auto& item = b.findableItem<ItemDefClick>(loc, name, index, false, parent);
    item.gameObject().setActive(false);
    return item;
}

// The overlay's dark backdrop: it takes every touch meant for the location under it.
plat::SpriteRenderer& backdrop(LocationBuilder& b, const std::string& name, const std::string& parent) {
    auto& sr = picture(b, name, parent);
    b.collider(name);
    b.add<ClickCatcher>(name);
    return sr;
}

template <class T>
void turnTo(LocationBuilder& b, T& item) {
    const std::string name = item.gameObject().name();
    item.transform().setLocalEulerAngles({0.0f, 0.0f, b.layout().tunable(name + "_start")});
    item._rightZRotation = b.layout().tunable(name + "_right");
    item.disableInteractionAtFinish = false; // turned again and again
}

void buildAudio(LocationBuilder& b) {
    b.object("Audio");
    auto& audio = b.add<StoneHouseAudioManager>("Audio");
    for (int i = 0; i <= static_cast<int>(StoneHouseSoundNames::WhillTrash); ++i) {
        const std::string name(toString(static_cast<StoneHouseSoundNames>(i)));
        StoneHouseSound entry;
        entry.name = name;
        entry.clip = b.sound(b.layout().tunableText("audioPrefix") + name).clip;
        audio._sounds.push_back(entry);
    }
}

void buildDoor(LocationBuilder& b, LocStoneHouse& loc) {
    auto& door = b.add<DoorController>("Controls");
    picture(b, "DoorLine").gameObject().setActive(false);
    door._doorLine = b.find("DoorLine").getComponent<plat::SpriteRenderer>();
    picture(b, "Door");
    auto& doorItem = b.item<ItemDefClick>("Door");
    doorItem.disableInteractionAtStart = true;
    b.bind(doorItem.actionFinishedEvent, "Controls", "OpenMiniGame");
    door._miniGameOnDoor = &doorItem;
    picture(b, "DoorOpen").gameObject().setActive(false);
    door._doorOpen = &b.find("DoorOpen");
    b.object("DoorFocus");
    auto& focus = b.add<CamFocusData>("DoorFocus");
    const glm::vec2 sizeAndTime = b.layout().tunableVec2("doorFocus");
    focus.camOrthoSize = sizeAndTime.x;
    focus.focusAnimDuration = sizeAndTime.y;
    door._cameraTarget = &focus;
    door._blackBackground = &picture(b, "DoorCover");
    door._clueActivation = b.sound("doorRingsReady").clip;

    plat::GameObject& puzzle = b.object("DoorPuzzle");
    backdrop(b, "DoorPuzzleBg", "DoorPuzzle");
    for (const char* ring : {"RingOuter", "RingMiddle", "RingInner"}) {
        picture(b, ring, "DoorPuzzle");
        auto& circle = b.item<Circle>(ring);
        turnTo(b, circle);
        picture(b, std::string(ring) + "Image", ring);
        door._circles.emplace_back(&circle);
    }
    // A ring drags the next one in along with it.
    b.get<Circle>("RingOuter")._moveByClick = {&b.get<Circle>("RingMiddle")};
    b.get<Circle>("RingMiddle")._moveByClick = {&b.get<Circle>("RingInner")};
    door._minigameUi = &MiniGameUIBuilder::build(b.engine(), puzzle, "stonehouse_door_rings",
                                                 LocName::StoneHouse, b.layout().tunableVec2("puzzleUiPos"));
    door._minigameUi->gameObject().setActive(true); // shown with its puzzle
    door._miniGame = &puzzle;
    puzzle.setActive(false);

    picture(b, "DoorLock");
    auto& goal = b.item<LastItem_StoneHouse>("DoorLock");
    goal.disableInteractionAtStart = true;
    goal._doorMiniGame = &door;
    loc.lastElementToFindItem = &goal;
}

void buildSymbols(LocationBuilder& b, Location& loc) {
    auto& symbols = b.add<SymbolsController>("Controls");
    picture(b, "SymbolStone");
    auto& stone = b.item<ItemDefClick>("SymbolStone");
    b.bind(stone.actionFinishedEvent, "Controls", "OpenSymbols");
    symbols._symbolStone = &stone;
    // Unseen until the symbol is solved: the layout's picture is the solved one.
    auto& carved = b.findableItem<ItemDefClick>(loc, "StoneCompass", 3, true, "SymbolStone");
    plat::SpriteRenderer& carvedSr = b.get<plat::SpriteRenderer>("StoneCompass");
    symbols._solvedSymbol = carvedSr.sprite();
    plat::Sprite bare = *carvedSr.sprite();
    bare.color = bare.color.withAlpha(0.0f);
    carvedSr.setSprite(bare);
    symbols._stoneSymbol = &carved;

    plat::GameObject& puzzle = b.object("SymbolsPuzzle");
    symbols._blackBacground = &backdrop(b, "SymbolsBg", "SymbolsPuzzle");
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Tile" + std::to_string(i);
        picture(b, name, "SymbolsPuzzle");
        auto& tile = b.item<Symbol>(name);
        turnTo(b, tile);
        symbols._symbols.emplace_back(&tile);
    }
    symbols._miniGameUi = &MiniGameUIBuilder::build(
        b.engine(), puzzle, "stonehouse_symbols", LocName::StoneHouse, b.layout().tunableVec2("puzzleUiPos"));
    symbols._miniGameUi->gameObject().setActive(true); // shown with its puzzle
    symbols._symbolsParent = &puzzle;
    puzzle.setActive(false);
}

void buildWell(LocationBuilder& b, Location& loc, PotControl& pot) {
    picture(b, "WellRope");
    plat::GameObject& rope = b.find("WellRope");
    rope.transform().setLocalScale({1.0f, b.layout().tunable("ropeStartScale"), 1.0f});
    b.object("RopeEnd", "WellRope");
    b.object("RopeMask");
    auto& mask = b.add<plat::SpriteMask>("RopeMask");
    mask.setSize(b.layout().object("RopeMask").size);
    plat::SpriteRenderer& bucketSr = picture(b, "WellBucket");
    auto& bucket = b.item<ItemDefDrag_2>("WellBucket");
    bucket.disableInteractionAtStart = true; // it only hangs on the rope
    picture(b, "WellFront");

    picture(b, "WellWheel");
    auto& wheel = b.item<WhillSpin>("WellWheel");
    wheel.RotateLapAmount = b.layout().tunable("wheelLaps");
    wheel.SpeenSpeed = b.layout().tunable("wheelSpinSpeed");
    wheel._flipRotationDelta = true; // counter-clockwise lowers the bucket
    wheel.disableInteractionAtFinish = false;
    wheel._source = &b.add<plat::AudioSource>("WellWheel");
    wheel._spinSound = b.sound("wellWheelSpin").clip;
    wheel._ropeMask = &mask;
    wheel._ropeTargetPosition = b.layout().tunableVec2("ropeTargetPosition");
    wheel._bucket = &bucket;
    wheel._hangingRope = &rope;
    wheel._ropeBucketTarget = &b.find("RopeEnd");

    // The axe rides the rope in its log.
    b.object("WellAxe", "RopeEnd");
    auto& axe = b.add<AxeFindable>("WellAxe");
    axe._bucket = &picture(b, "AxeLog", "WellAxe").gameObject();
    picture(b, "Crate");
    axe._axeWood = &dragTo(b, "Axe", "Crate", "WellAxe");
    axe._axeWood->hideAfterInteraction = true;
    auto& blue = dragTo(b, "BlueCrystal", "CrystalSpotBlue");
    blue.gameObject().setActive(false);
    hideOn(axe.OnActionComplete, b.find("Crate"));
    showOn(axe.OnActionComplete, blue.gameObject());
    pot._blueCristal = &blue;

    b.object("WellWater");
    auto& water = b.add<WaterBucket>("WellWater");
    water._bucket = &bucketSr;
    auto& full = dragTo(b, "WaterBucketFull", "PotSpot", "WellWater");
    picture(b, "WaterDrop", "WaterBucketFull");
    full.hideAfterInteraction = true;
    water._waterBucket = &full;
    plat::Handle<WaterBucket> waterRef(&water);
    // Held by the player it leaves the rope; put back it rides it again.
    full.onTouchedDown.add([waterRef] {
        if (WaterBucket* w = waterRef.get()) {
            w->ChaseRope(false);
        }
    });
    full.onMovedBackAfterOutsidePlaced.add([waterRef] {
        if (WaterBucket* w = waterRef.get()) {
            w->ChaseRope(true);
        }
    });
    b.bind(water.OnActionComplete, "Controls", "OnWaterBucketPlaced");

    b.object("WellGarbage");
    auto& garbage = b.add<GarbageFindable>("WellGarbage");
    garbage._bucket = &bucketSr;
    garbage._defaultBucketSprite = bucketSr.sprite();
    garbage._garbageBucketSprite = &picture(b, "GarbageBucket", "WellGarbage");
    garbage._thrownGarbage = &picture(b, "ThrownGarbage");
    garbage._thrownGarbage->gameObject().setActive(false);
    garbage._garbageThrowTargetPosition = b.layout().tunableVec2("garbageThrowTarget");
    auto& boot = hiddenFindable(b, loc, "Boot", 5);
    showOn(garbage.OnActionComplete, boot.gameObject());

    for (const char* holder : {"WellAxe", "WellWater", "WellGarbage"}) {
        b.find(holder).setActive(false);
        wheel._findableItems.emplace_back(&b.find(holder));
    }
}

void buildPot(LocationBuilder& b, Location& loc, PotControl& pot) {
    b.object("PotSpot");
    pot._pot = &picture(b, "Pot");
    pot._redPot = &picture(b, "RedPot");
    pot._redPot->gameObject().setActive(false);
    pot._fireSprite = &picture(b, "Fire");
    pot._fireSprite->gameObject().setActive(false);
    b.object("PotSteam");
    pot._potSkeleton = &b.skeleton("PotSteam", {"HOT_water", "HOT_soup"});
    b.find("PotSteam").setActive(false);
    plat::Sprite withWater = *pot._pot->sprite();
    withWater.picture = b.layout().tunableText("potWaterPicture");
    pot._potFilledWithWater = withWater;
    pot._redPotFilledWithWater = withWater;
    pot._redPotFilledWithBoildWater = withWater;
    for (const char* spot : {"CrystalSpotRed", "CrystalSpotBlue"}) {
        picture(b, spot);
    }
    picture(b, "RedGlow", "CrystalSpotRed").gameObject().setActive(false);
    picture(b, "BlueGlow", "CrystalSpotBlue").gameObject().setActive(false);
    auto& tomato = dragTo(b, "Tomato", "PotSpot");
    tomato.hideAfterInteraction = true;
    pot._fruit = &tomato;
    b.bind(tomato.actionFinishedEvent, "Controls", "OnFruitPlaced");
    auto& soup = hiddenFindable(b, loc, "Soup", 6);
    showOn(tomato.actionFinishedEvent, soup.gameObject());
}

// A crystal laid by the fire glows there.
void crystalPlaced(LocationBuilder& b, ItemDefDrag_2& crystal, const std::string& glow) {
    b.bind(crystal.actionFinishedEvent, "Controls", "RegisterCristalPlacing");
    plat::Handle<PotControl> pot(&b.get<PotControl>("Controls"));
    plat::Handle<plat::SpriteRenderer> light(&b.get<plat::SpriteRenderer>(glow));
    crystal.actionFinishedEvent.addListener([pot, light] {
        if (PotControl* p = pot.get()) {
            p->StartCristalLightAnimation(light.get());
        }
    });
}

void buildGnome(LocationBuilder& b, PotControl& pot) {
    picture(b, "Gnome");
    b.collider("Gnome");
    auto& gnom = b.add<Gnom>("Gnome");
    b.object("HatSpot", "Gnome");
    auto& hat = dragTo(b, "Hat", "HatSpot");
    gnom._hat = &hat;
    picture(b, "HeadRock");
    auto& rock = b.item<ItemMovedAfterSwiped>("HeadRock");
    rock.swipeDirection = {b.swipeTunable("rockSwipe")};
    rock.destPoint = b.layout().tunableVec2("rockDest");
    auto& control = b.add<GnomControl>("Gnome");
    control._hat = &hat;
    control._rock = &rock;
    auto& red = dragTo(b, "RedCrystal", "CrystalSpotRed");
    red.gameObject().setActive(false);
    showOn(hat.actionFinishedEvent, red.gameObject());
    pot._redCristal = &red;
}

void buildEgg(LocationBuilder& b, Location& loc) {
    auto& egg = b.add<EgControl>("Controls");
    picture(b, "Egg");
    auto& item = b.item<ItemMovedAfterSwiped>("Egg");
    item.swipeDirection = {b.swipeTunable("eggSwipe")};
    item.destPoint = b.layout().tunableVec2("eggDest");
    item.dur = 0.4f;
    egg._egg = &item;
    plat::Sprite cracked = *b.get<plat::SpriteRenderer>("Egg").sprite();
    cracked.picture = b.layout().tunableText("crackedEggPicture");
    egg._crackedEgSprite = cracked;
    auto& chick = hiddenFindable(b, loc, "Chick", 0);
    showOn(egg.OnSwipeComplete, chick.gameObject());
    b.bind(chick.actionFinishedEvent, "Controls", "StopChickSource");
}

void buildSkull(LocationBuilder& b, Location& loc) {
    auto& skull = b.add<SkullControl>("Controls");
    skull._skull = &b.findableItem<ItemDefClick>(loc, "Skull", 1, true);
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "Leaf" + std::to_string(i);
        picture(b, name);
        skull._leaves.push_back({&b.find(name), b.layout().tunableVec2("leafDest" + std::to_string(i))});
    }
    picture(b, "LeafPile"); // unseen: the swipe over the leaves
    auto& catcher = b.item<ItemDefSwipe_2>("LeafPile");
    catcher.swipeDirection = {SwipeDirection::left, SwipeDirection::right, SwipeDirection::up,
                              SwipeDirection::down};
    catcher.disableInteractionAtFinish = false; // one leaf per swipe
    skull._swipeCatcher = &catcher;
}

void buildFlag(LocationBuilder& b, Location& loc) {
    auto& flag = b.add<StoneHouseFlagControl>("Controls");
    flag._flag = &b.findableItem<ItemDefClick>(loc, "Flag", 2, true);
    flag._targetPosition = b.layout().tunableVec2("flagTarget");
    picture(b, "FlagRope");
    b.collider("FlagRope");
    b.bind(b.add<ClickCatcher>("FlagRope").OnClicked, "Controls", "OnButtonClicked");
}

void buildHammer(LocationBuilder& b, Location& loc) {
    auto& hammer = b.add<HammerControl>("Controls");
    b.object("RockPileSpot");
    hammer._hammer = &dragTo(b, "Hammer", "RockPileSpot");
    hammer._secondHitPosition = b.layout().tunableVec2("secondHitPosition");
    b.object("RockPile");
    for (int i = 1; i <= 8; ++i) {
        const std::string name = "Rock" + std::to_string(i);
        picture(b, name, "RockPile");
        hammer._rocks.emplace_back(&b.find(name));
    }
    for (int i = 1; i <= 4; ++i) {
        StoneHouseSound hit;
        hit.name = "RockSmash" + std::to_string(i);
        hit.clip = b.sound("rockSmash" + std::to_string(i)).clip;
        hammer._rockSounds.push_back(hit);
    }
    auto& lantern = hiddenFindable(b, loc, "Lantern", 4);
    showOn(hammer.OnAnimationComplete, lantern.gameObject());
}

} // namespace

std::filesystem::path stoneHouseLayoutPath() {
    return locationLayoutDir() / "part3" / "stone_house" / "stone_house.json";
}

plat::GameObject& buildStoneHouse(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(stoneHouseLayoutPath());
    return buildStoneHouse(engine, layout);
}

plat::GameObject& buildStoneHouse(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("StoneHouse");
    auto& loc = root.addComponent<LocStoneHouse>();
    loc.bgMusic = b.sound("stoneHouseMusic");
    setSheriffSpeeches(loc);

    buildAudio(b);
    b.object("Controls");
    auto& pot = b.add<PotControl>("Controls");
    buildDoor(b, loc);
    buildSymbols(b, loc);
    buildPot(b, loc, pot);
    buildWell(b, loc, pot);
    buildGnome(b, pot);
    crystalPlaced(b, *pot._redCristal, "RedGlow");
    crystalPlaced(b, *pot._blueCristal, "BlueGlow");
    buildEgg(b, loc);
    buildSkull(b, loc);
    buildFlag(b, loc);
    buildHammer(b, loc);

    for (const char* name :
         {"Chick", "Skull", "Flag", "StoneCompass", "Lantern", "Boot", "Soup", "DoorLock"}) {
        addHint(loc, name);
    }
    return root;
}

} // namespace game
