/*
 * Assembles the whole location in code: each build function creates one puzzle's objects from the
 * layout, adds its controllers and wires them by pointers, by events and by operation names. Most
 * controllers sit together on the object named Controls, which is therefore the target of the
 * named bindings. The puzzles feed each other: the hat releases the red crystal, the axe the blue
 * one, the well gives the water, and the pot needs all three before its fruit is accepted. Build
 * order matters, because later functions use objects and fields set by earlier ones.
 */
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
#include "locations/kit/LocationKit.h"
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

// Gives the methods that b.bind() calls by name their text names. The static local runs the
// registration once per program, however often the location is built.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<DoorController>("OpenMiniGame", &DoorController::OpenMiniGame);
        // Named apart from the door's operation, since both controllers live on Controls and both
        // methods are called OpenMiniGame.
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

// A findable click item that shows when a scene event has raised it.
ItemDefClick& hiddenFindable(LocationKit& kit, const std::string& name, int index,
                             const std::string& parent = {}) {
    // The seven findables use the indexes 0 to 6 once each: chick, skull, flag, compass, lantern,
    // boot, soup. A new one needs a free index.
    auto& item = kit.findable<ItemDefClick>(name, index, {.parent = parent});
    item.gameObject().setActive(false);
    return item;
}

// The overlay's dark backdrop: it takes every touch meant for the location under it.
plat::SpriteRenderer& backdrop(LocationKit& kit, const std::string& name, const std::string& parent) {
    LocationBuilder& b = kit.builder();
    auto& sr = kit.picture(name, parent);
    b.collider(name);
    b.add<ClickCatcher>(name);
    return sr;
}

// Shared by the door's rings and the symbol tiles. Angles come from layout values named after the
// object, such as RingOuter_start and RingOuter_right, so renaming an object means renaming its
// values too.
template <class T>
void turnTo(LocationKit& kit, T& item) {
    LocationBuilder& b = kit.builder();
    const std::string name = item.gameObject().name();
    item.transform().setLocalEulerAngles({0.0f, 0.0f, b.layout().tunable(name + "_start")});
    item._rightZRotation = b.layout().tunable(name + "_right");
    item.disableInteractionAtFinish = false; // turned again and again
}

// Fills the manager with one entry per sound name, each with the clip found under the layout's
// prefix plus that name.
void buildAudio(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Audio");
    auto& audio = b.add<StoneHouseAudioManager>("Audio");
    // Walks the enum by number, so WhillTrash must remain the last name and the values must run
    // from 0 without gaps.
    for (int i = 0; i <= static_cast<int>(StoneHouseSoundNames::WhillTrash); ++i) {
        const std::string name(toString(static_cast<StoneHouseSoundNames>(i)));
        StoneHouseSound entry;
        entry.name = name;
        entry.clip = b.sound(b.layout().tunableText("audioPrefix") + name).clip;
        audio._sounds.push_back(entry);
    }
}

// Builds the door in three parts: the clickable door with its open picture and camera focus, the
// ring puzzle in its own overlay, and the lock that serves as the location's goal. All of them
// meet in one DoorController.
void buildDoor(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& door = b.add<DoorController>("Controls");
    kit.picture("DoorLine").gameObject().setActive(false);
    door._doorLine = b.find("DoorLine").getComponent<plat::SpriteRenderer>();
    kit.picture("Door");
    auto& doorItem = b.item<ItemDefClick>("Door");
    // Not clickable from the start; the controller receives this item below.
    doorItem.disableInteractionAtStart = true;
    b.bind(doorItem.actionFinishedEvent, "Controls", "OpenMiniGame");
    door._miniGameOnDoor = &doorItem;
    kit.picture("DoorOpen").gameObject().setActive(false);
    door._doorOpen = &b.find("DoorOpen");
    b.object("DoorFocus");
    auto& focus = b.add<CamFocusData>("DoorFocus");
    // One layout pair holds two unlike values: x is the camera size, y the duration of the focus
    // move.
    const glm::vec2 sizeAndTime = b.layout().tunableVec2("doorFocus");
    focus.camOrthoSize = sizeAndTime.x;
    focus.focusAnimDuration = sizeAndTime.y;
    door._cameraTarget = &focus;
    door._blackBackground = &kit.picture("DoorCover");
    door._clueActivation = b.sound("doorRingsReady").clip;

    plat::GameObject& puzzle = b.object("DoorPuzzle");
    backdrop(kit, "DoorPuzzleBg", "DoorPuzzle");
    // Outer to inner is also the order of _circles.
    for (const char* ring : {"RingOuter", "RingMiddle", "RingInner"}) {
        kit.picture(ring, "DoorPuzzle");
        auto& circle = b.item<Circle>(ring);
        turnTo(kit, circle);
        // A child of its ring, so it turns with it.
        kit.picture(std::string(ring) + "Image", ring);
        door._circles.emplace_back(&circle);
    }
    // A ring drags the next one in along with it.
    b.get<Circle>("RingOuter")._moveByClick = {&b.get<Circle>("RingMiddle")};
    // The links are set after the loop because they need rings that are created later than the
    // ones they belong to. The inner ring gets no follower.
    b.get<Circle>("RingMiddle")._moveByClick = {&b.get<Circle>("RingInner")};
    door._minigameUi = &MiniGameUIBuilder::build(b.engine(), puzzle, "stonehouse_door_rings",
                                                 LocName::StoneHouse, b.layout().tunableVec2("puzzleUiPos"));
    door._minigameUi->gameObject().setActive(true); // shown with its puzzle
    door._miniGame = &puzzle;
    // Hiding the parent hides the backdrop, rings and interface together; all of them are built
    // first.
    puzzle.setActive(false);

    kit.picture("DoorLock");
    auto& goal = b.item<LastItem_StoneHouse>("DoorLock");
    goal.disableInteractionAtStart = true;
    // Without this link LastItem_StoneHouse::activate() returns at once and the door game is not
    // enabled.
    goal._doorMiniGame = &door;
    kit.goal(goal);
}

// Builds the stone that opens the symbol puzzle, the compass carved on it, and the overlay with
// four turning tiles. The compass is a findable from the start but is disabled and transparent.
void buildSymbols(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& symbols = b.add<SymbolsController>("Controls");
    kit.picture("SymbolStone");
    auto& stone = b.item<ItemDefClick>("SymbolStone");
    b.bind(stone.actionFinishedEvent, "Controls", "OpenSymbols");
    symbols._symbolStone = &stone;
    // Unseen until the symbol is solved: the layout's picture is the solved one.
    auto& carved =
        kit.findable<ItemDefClick>("StoneCompass", 3, {.parent = "SymbolStone", .startsDisabled = true});
    plat::SpriteRenderer& carvedSr = b.get<plat::SpriteRenderer>("StoneCompass");
    // The visible sprite has to be saved before the transparent copy replaces it on the renderer.
    symbols._solvedSymbol = carvedSr.sprite();
    // A copy, so clearing its alpha leaves the saved sprite untouched.
    plat::Sprite bare = *carvedSr.sprite();
    bare.color = bare.color.withAlpha(0.0f);
    carvedSr.setSprite(bare);
    symbols._stoneSymbol = &carved;

    plat::GameObject& puzzle = b.object("SymbolsPuzzle");
    symbols._blackBacground = &backdrop(kit, "SymbolsBg", "SymbolsPuzzle");
    // Tile0 to Tile3 enter _symbols in number order, each with its own start and right angle.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Tile" + std::to_string(i);
        kit.picture(name, "SymbolsPuzzle");
        auto& tile = b.item<Symbol>(name);
        turnTo(kit, tile);
        symbols._symbols.emplace_back(&tile);
    }
    symbols._miniGameUi = &MiniGameUIBuilder::build(
        b.engine(), puzzle, "stonehouse_symbols", LocName::StoneHouse, b.layout().tunableVec2("puzzleUiPos"));
    symbols._miniGameUi->gameObject().setActive(true); // shown with its puzzle
    symbols._symbolsParent = &puzzle;
    puzzle.setActive(false);
}

// Builds the wheel, rope and bucket, then the three things the bucket can bring up: the axe, the
// water and the rubbish. Each sits under a holder object with its own component, and the wheel
// gets the holders as a list. Needs buildPot() to have run, for PotSpot and CrystalSpotBlue.
void buildWell(LocationKit& kit, PotControl& pot) {
    LocationBuilder& b = kit.builder();
    kit.picture("WellRope");
    plat::GameObject& rope = b.find("WellRope");
    // Only y is scaled, so the rope changes length without getting wider.
    rope.transform().setLocalScale({1.0f, b.layout().tunable("ropeStartScale"), 1.0f});
    // As a child of the rope this point moves along when the rope stretches, which gives the wheel
    // a bucket target that needs no separate calculation.
    b.object("RopeEnd", "WellRope");
    b.object("RopeMask");
    auto& mask = b.add<plat::SpriteMask>("RopeMask");
    mask.setSize(b.layout().object("RopeMask").size);
    plat::SpriteRenderer& bucketSr = kit.picture("WellBucket");
    auto& bucket = b.item<ItemDefDrag_2>("WellBucket");
    bucket.disableInteractionAtStart = true; // it only hangs on the rope
    kit.picture("WellFront");

    kit.picture("WellWheel");
    auto& wheel = b.item<WhillSpin>("WellWheel");
    wheel.RotateLapAmount = b.layout().tunable("wheelLaps");
    wheel.SpeenSpeed = b.layout().tunable("wheelSpinSpeed");
    wheel._flipRotationDelta = true; // counter-clockwise lowers the bucket
    // The wheel has to turn again for the next find.
    wheel.disableInteractionAtFinish = false;
    wheel._source = &b.add<plat::AudioSource>("WellWheel");
    wheel._spinSound = b.sound("wellWheelSpin").clip;
    wheel._ropeMask = &mask;
    wheel._ropeTargetPosition = b.layout().tunableVec2("ropeTargetPosition");
    wheel._bucket = &bucket;
    wheel._hangingRope = &rope;
    wheel._ropeBucketTarget = &b.find("RopeEnd");

    // The axe rides the bucket in its log: the bucket follows the rope's end, unstretched.
    b.object("WellAxe", "WellBucket");
    auto& axe = b.add<AxeFindable>("WellAxe");
    axe._bucket = &kit.picture("AxeLog", "WellAxe").gameObject();
    kit.picture("Crate");
    axe._axeWood =
        &kit.dragItem("Axe", "Crate", {.parent = "WellAxe", .area = LocationKit::Area::targetRadius});
    axe._axeWood->hideAfterInteraction = true;
    // The blue crystal waits inactive; the finished axe action hides the crate and shows the
    // crystal in its place.
    auto& blue = kit.dragItem("BlueCrystal", "CrystalSpotBlue", {.area = LocationKit::Area::targetRadius});
    blue.gameObject().setActive(false);
    hideOn(axe.OnActionComplete, b.find("Crate"));
    showOn(axe.OnActionComplete, blue.gameObject());
    // crystalPlaced() and PotControl both read this field later.
    pot._blueCristal = &blue;

    b.object("WellWater");
    auto& water = b.add<WaterBucket>("WellWater");
    water._bucket = &bucketSr;
    auto& full = kit.dragItem("WaterBucketFull", "PotSpot",
                              {.parent = "WellWater", .area = LocationKit::Area::targetRadius});
    kit.picture("WaterDrop", "WaterBucketFull");
    full.hideAfterInteraction = true;
    water._waterBucket = &full;
    // The callbacks below keep a handle instead of a reference, so they do nothing if the
    // component is gone.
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
    // Tells the pot about the water; PotControl then decides whether it can boil yet.
    b.bind(water.OnActionComplete, "Controls", "OnWaterBucketPlaced");

    b.object("WellGarbage");
    auto& garbage = b.add<GarbageFindable>("WellGarbage");
    garbage._bucket = &bucketSr;
    // The rope bucket's own sprite is the empty one, which the rubbish bucket takes on after it
    // has tipped out.
    garbage._defaultBucketSprite = bucketSr.sprite();
    garbage._garbageBucketSprite = &kit.picture("GarbageBucket", "WellGarbage");
    garbage._thrownGarbage = &kit.picture("ThrownGarbage");
    garbage._thrownGarbage->gameObject().setActive(false);
    garbage._garbageThrowTargetPosition = b.layout().tunableVec2("garbageThrowTarget");
    auto& boot = hiddenFindable(kit, "Boot", 5);
    // The boot appears only after the emptied bucket has swung back, as that is when
    // OnActionComplete fires.
    showOn(garbage.OnActionComplete, boot.gameObject());

    // The list order is axe, water, rubbish. The holders start inactive; for the rubbish,
    // InitItem() switches its holder on again.
    for (const char* holder : {"WellAxe", "WellWater", "WellGarbage"}) {
        b.find(holder).setActive(false);
        wheel._findableItems.emplace_back(&b.find(holder));
    }
}

// Builds the pot with its hot overlay, fire and steam, the two crystal spots and the tomato.
// Overlay, fire, steam and glows start hidden, and PotControl shows them as the cooking goes on.
void buildPot(LocationKit& kit, PotControl& pot) {
    LocationBuilder& b = kit.builder();
    // The drop target of both the tomato and the full water bucket.
    b.object("PotSpot");
    pot._pot = &kit.picture("Pot");
    pot._redPot = &kit.picture("RedPot");
    pot._redPot->gameObject().setActive(false);
    pot._fireSprite = &kit.picture("Fire");
    pot._fireSprite->gameObject().setActive(false);
    b.object("PotSteam");
    // The clip names must be the ones PotControl::nameOf() returns.
    pot._potSkeleton = &b.skeleton("PotSteam", {"HOT_water", "HOT_soup"});
    b.find("PotSteam").setActive(false);
    // Copies the empty pot's sprite and changes only the picture, so the other sprite settings
    // stay the same. The cold and hot pots share this one filled look.
    plat::Sprite withWater = *pot._pot->sprite();
    withWater.picture = b.layout().tunableText("potWaterPicture");
    pot._potFilledWithWater = withWater;
    pot._redPotFilledWithWater = withWater;
    pot._redPotFilledWithBoildWater = withWater;
    for (const char* spot : {"CrystalSpotRed", "CrystalSpotBlue"}) {
        kit.picture(spot);
    }
    kit.picture("RedGlow", "CrystalSpotRed").gameObject().setActive(false);
    kit.picture("BlueGlow", "CrystalSpotBlue").gameObject().setActive(false);
    auto& tomato = kit.dragItem("Tomato", "PotSpot", {.area = LocationKit::Area::targetRadius});
    tomato.hideAfterInteraction = true;
    // PotControl::onStarted() puts the boiling condition on this item, so the field must be set
    // before the component starts.
    pot._fruit = &tomato;
    b.bind(tomato.actionFinishedEvent, "Controls", "OnFruitPlaced");
    auto& soup = hiddenFindable(kit, "Soup", 6);
    // The soup follows the tomato's placing, which the pot refuses until the water has boiled.
    showOn(tomato.actionFinishedEvent, soup.gameObject());
}

// A crystal laid by the fire glows there.
void crystalPlaced(LocationKit& kit, ItemDefDrag_2& crystal, const std::string& glow) {
    LocationBuilder& b = kit.builder();
    b.bind(crystal.actionFinishedEvent, "Controls", "RegisterCristalPlacing");
    // Fetched by name, so PotControl must already be on Controls and the glow picture must exist.
    plat::Handle<PotControl> pot(&b.get<PotControl>("Controls"));
    plat::Handle<plat::SpriteRenderer> light(&b.get<plat::SpriteRenderer>(glow));
    // A direct listener, because the named operations registered above take no argument and this
    // call has to pass the light.
    crystal.actionFinishedEvent.addListener([pot, light] {
        if (PotControl* p = pot.get()) {
            p->StartCristalLightAnimation(light.get());
        }
    });
}

// Sets up a chain: swiping the rock off lets the hat be placed, and the placed hat reveals the red
// crystal. Gnom and GnomControl sit on the same object and share the hat.
void buildGnome(LocationKit& kit, PotControl& pot) {
    LocationBuilder& b = kit.builder();
    kit.picture("Gnome");
    b.collider("Gnome");
    auto& gnom = b.add<Gnom>("Gnome");
    // A child of the gnome, so the target moves with him when he shakes.
    b.object("HatSpot", "Gnome");
    auto& hat = kit.dragItem("Hat", "HatSpot", {.area = LocationKit::Area::targetRadius});
    gnom._hat = &hat;
    kit.picture("HeadRock");
    auto& rock = b.item<ItemMovedAfterSwiped>("HeadRock");
    rock.swipeDirection = {b.swipeTunable("rockSwipe")};
    rock.destPoint = b.layout().tunableVec2("rockDest");
    auto& control = b.add<GnomControl>("Gnome");
    control._hat = &hat;
    // GnomControl asks this rock whether it is placed before it accepts the hat.
    control._rock = &rock;
    auto& red = kit.dragItem("RedCrystal", "CrystalSpotRed", {.area = LocationKit::Area::targetRadius});
    // Hidden until the hat's finish event shows it, so the fire can't be lit before the gnome is
    // dressed.
    red.gameObject().setActive(false);
    showOn(hat.actionFinishedEvent, red.gameObject());
    pot._redCristal = &red;
}

// Builds the egg and the hidden chick. The second fall shows the chick, and taking it stops the
// chirping through the named operation.
void buildEgg(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& egg = b.add<EgControl>("Controls");
    kit.picture("Egg");
    auto& item = b.item<ItemMovedAfterSwiped>("Egg");
    item.swipeDirection = {b.swipeTunable("eggSwipe")};
    item.destPoint = b.layout().tunableVec2("eggDest");
    item.dur = 0.4f;
    egg._egg = &item;
    // A copy of the whole egg sprite with another picture, so EgControl can swap it in with a
    // single call.
    plat::Sprite cracked = *b.get<plat::SpriteRenderer>("Egg").sprite();
    cracked.picture = b.layout().tunableText("crackedEggPicture");
    egg._crackedEgSprite = cracked;
    auto& chick = hiddenFindable(kit, "Chick", 0);
    showOn(egg.OnSwipeComplete, chick.gameObject());
    b.bind(chick.actionFinishedEvent, "Controls", "StopChickSource");
}

// Builds the disabled skull, the three leaves over it, and one swipe area that serves them all.
void buildSkull(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& skull = b.add<SkullControl>("Controls");
    skull._skull = &kit.findable<ItemDefClick>("Skull", 1, {.startsDisabled = true});
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "Leaf" + std::to_string(i);
        kit.picture(name);
        // Leaf1 is the first to go, since SkullControl takes the leaves in list order. Each needs
        // its own layout value, from leafDest1 to leafDest3.
        skull._leaves.push_back({&b.find(name), b.layout().tunableVec2("leafDest" + std::to_string(i))});
    }
    kit.picture("LeafPile"); // unseen: the swipe over the leaves
    auto& catcher = b.item<ItemDefSwipe_2>("LeafPile");
    // Any direction works, because the leaf's destination comes from the layout and not from the
    // swipe.
    catcher.swipeDirection = {SwipeDirection::left, SwipeDirection::right, SwipeDirection::up,
                              SwipeDirection::down};
    catcher.disableInteractionAtFinish = false; // one leaf per swipe
    skull._swipeCatcher = &catcher;
}

// The flag is in view from the start but disabled; a click on the rope raises it, and the end of
// that move enables it.
void buildFlag(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& flag = b.add<StoneHouseFlagControl>("Controls");
    flag._flag = &kit.findable<ItemDefClick>("Flag", 2, {.startsDisabled = true});
    flag._targetPosition = b.layout().tunableVec2("flagTarget");
    kit.picture("FlagRope");
    b.collider("FlagRope");
    b.bind(b.add<ClickCatcher>("FlagRope").OnClicked, "Controls", "OnButtonClicked");
}

// Builds the hammer, its drop spot, eight rocks and four blow sounds. The lantern appears when the
// whole animation is over.
void buildHammer(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& hammer = b.add<HammerControl>("Controls");
    b.object("RockPileSpot");
    hammer._hammer = &kit.dragItem("Hammer", "RockPileSpot", {.area = LocationKit::Area::targetRadius});
    hammer._secondHitPosition = b.layout().tunableVec2("secondHitPosition");
    b.object("RockPile");
    // HammerControl drops the rocks in list order: Rock1 to Rock4 from the first side, two per
    // blow, then Rock5 to Rock8 from the second.
    for (int i = 1; i <= 8; ++i) {
        const std::string name = "Rock" + std::to_string(i);
        kit.picture(name, "RockPile");
        hammer._rocks.emplace_back(&b.find(name));
    }
    for (int i = 1; i <= 4; ++i) {
        StoneHouseSound hit;
        // This name is the key by which the audio manager finds the clip, so the four must differ
        // from each other and from the enum's names.
        hit.name = "RockSmash" + std::to_string(i);
        hit.clip = b.sound("rockSmash" + std::to_string(i)).clip;
        hammer._rockSounds.push_back(hit);
    }
    auto& lantern = hiddenFindable(kit, "Lantern", 4);
    showOn(hammer.OnAnimationComplete, lantern.gameObject());
}

} // namespace

std::filesystem::path stoneHouseLayoutPath() {
    return locationLayoutDir() / "part3" / "stone_house" / "stone_house.json";
}

// Reads the layout from its file and passes it on to the other overload, which also accepts a
// layout made elsewhere.
plat::GameObject& buildStoneHouse(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(stoneHouseLayoutPath());
    return buildStoneHouse(engine, layout);
}

plat::GameObject& buildStoneHouse(plat::Engine& engine, const LocationLayout& layout) {
    // Comes first, so every operation name exists before a binding refers to it.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("StoneHouse");
    auto& loc = root.addComponent<LocStoneHouse>();
    LocationKit kit(b, loc);
    loc.bgMusic = b.sound("stoneHouseMusic");

    buildAudio(kit);
    // Must exist before the build functions add their controllers to it.
    b.object("Controls");
    auto& pot = b.add<PotControl>("Controls");
    buildDoor(kit);
    buildSymbols(kit);
    // Before the well and the gnome, whose drag items aim at PotSpot and the crystal spots made
    // here.
    buildPot(kit, pot);
    buildWell(kit, pot);
    buildGnome(kit, pot);
    // Only possible now: buildGnome() sets the red crystal and buildWell() the blue one, and both
    // handles are dereferenced here. The glows come from buildPot().
    crystalPlaced(kit, *pot._redCristal, "RedGlow");
    crystalPlaced(kit, *pot._blueCristal, "BlueGlow");
    buildEgg(kit);
    buildSkull(kit);
    buildFlag(kit);
    buildHammer(kit);

    return root;
}

} // namespace game
