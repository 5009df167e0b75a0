/*
 * Assembles the whole street from a layout: objects, items, sounds and the controllers that run
 * them. The public function makes the root, the location component and the kit, then calls one
 * builder per activity. Each builder creates its objects by name, stores pointers to them in its
 * controller and binds item events to the controller's methods. Parents are given by name too, so
 * a parent is created before its children. Prices, codes, angles and several counts come from the
 * layout, and the names used here must match it.
 */
#include "locations/new_year/store_outside/StoreOutsideScene.h"

#include "core/camera/CamFocusData.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemDefDoubleClicked.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/new_year/store_outside/BirdControl.h"
#include "locations/new_year/store_outside/BoxGameControl.h"
#include "locations/new_year/store_outside/IceWaterControl.h"
#include "locations/new_year/store_outside/LastItem_NY_StoreOutside.h"
#include "locations/new_year/store_outside/LocNY_StoreOutside.h"
#include "locations/new_year/store_outside/SnowmanControl.h"
#include "locations/new_year/store_outside/ToyShopControl.h"
#include "locations/new_year/store_outside/VendingCoin.h"
#include "locations/new_year/store_outside/VendingProduct.h"
#include "locations/new_year/store_outside/WreathControl.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextMesh.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>

namespace game {

namespace {

using Dirs = std::vector<SwipeDirection>;

// A drag item that, once placed, sits on its target under the target's parent, so it goes when
// what it was put on goes.
template <class T = ItemDefDrag_2>
T& putOn(LocationKit& kit, const std::string& name, const std::string& target) {
    T& item = kit.dragItem<T>(name, target);
    item.changeDestParent = true;
    item.endDestTransformOn = false;
    return item;
}

// Sets up the clock, with click targets for zooming in, for the face and for zooming out, and the
// sleeping bird, which takes the seeds. The hands are children of ClockFace, and ClockFace of
// Clock, so they move with it.
void buildClockAndBird(LocationKit& kit, Location& loc) {
    LocationBuilder& b = kit.builder();
    auto& bird = kit.controller<BirdControl>("BirdControl");
    bird.loc = &loc;
    bird.minutesToTick = static_cast<int>(kit.layout().tunable("minutesToTick"));
    bird.camFocusData = &focusPoint(b, "ClockFocus");
    kit.picture("ClockPost");
    kit.picture("Clock");
    bird.clockZoomInClicker = &kit.clickTarget("Clock");
    kit.picture("ClockFace", "Clock");
    bird.clockClickCatcher = &kit.clickTarget("ClockFace");
    bird.pointerMinutes = &kit.picture("MinuteHand", "ClockFace").gameObject();
    bird.pointerHours = &kit.picture("HourHand", "ClockFace").gameObject();
    kit.picture("ClockBack");
    bird.clockZoomOutClicker = &kit.clickTarget("ClockBack");

    b.object("Bird");
    bird.birdAnim =
        &b.skeleton("Bird", {BirdControl::IDLE_SLEEP, BirdControl::CLICK_SLEEP, BirdControl::WAKING_UP,
                             BirdControl::CLICK, BirdControl::IDLE, BirdControl::HAPPY});
    bird.birdClicker = &kit.clickTarget("Bird");
    auto& seeds = kit.dragItem("Seeds", "Bird", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    bird.seeds = &seeds;
    callOn(seeds.actionFinishedEvent, bird, &BirdControl::OnSeedPlaced);
    // The numbers given to the collectibles run from 0 here to 6 for the mittens, Water included,
    // each used once; a new one needs a number of its own.
    auto& joy = kit.findable("EmotionsCollect", 0);
    joy.gameObject().setActive(false);
    bird.emotionsCollect = &joy;
    callOn(joy.actionFinishedEvent, bird, &BirdControl::OnEmotionsCollected);
    bird.clockTickSound = clip(b, "outClockTick");
    bird.clockGongSound = clip(b, "outClockGong");
    bird.birdAwakeSound = clip(b, "outBirdAwake");
    bird.birdClickSound = clip(b, "outBirdClick");
}

// Lays out the stack in the order BoxGameControl relies on: Box 0 is on top and goes into items
// first, so each swiped box can wake the one after it.
void buildBoxes(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& boxes = kit.controller<BoxGameControl>("BoxGameControl");
    boxes.box = &b.object("BoxStack");
    // Built inside BoxStack, which is why freeTheBear has to move it out before hiding the stack.
    boxes.bearToMove = &kit.picture("BearInBoxes", "BoxStack").gameObject();
    for (int i = 0; i < layout.numbered("Box"); ++i) {
        auto& box =
            kit.swipeItem(numbered("Box", i), Dirs{SwipeDirection::up, SwipeDirection::down}, "BoxStack");
        box.disableInteractionAtStart = i > 0; // only the top box takes a swipe at first
        boxes.items.emplace_back(&box);
    }
    kit.picture("BoxGround");
    boxes.boxGroundCollect = &kit.clickTarget("BoxGround");
    // Serves only as the bear's final pose, from which a local position and scale are read. Like
    // BoxStack it is given no parent here, so its local coordinates agree with the bear's once
    // that has left the stack.
    boxes.bearTarget = &b.object("BearPlace");
    auto& bear = kit.findable("BearCollect", 1);
    bear.gameObject().setActive(false);
    boxes.bearCollect = &bear;
    boxes.upDownShiftMin = layout.tunableVec2("upDownShiftMin");
    boxes.upDownShiftMax = layout.tunableVec2("upDownShiftMax");
}

// Builds the tap with three wrench objects: Wrench is dragged and used up, WrenchOnTap then
// appears and is the one that turns, and WrenchTurned only holds the pose each turn ends in.
void buildTap(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& tap = kit.controller<IceWaterControl>("IceWaterControl");
    kit.picture("Tap");
    auto& wrench = kit.dragItem("Wrench", "TapPlace", {.usedUp = true});
    wrench.endDestTransformOn = false;
    auto& onTap = kit.hiddenPicture("WrenchOnTap");
    showOn(wrench.actionFinishedEvent, onTap.gameObject());
    callOn(wrench.actionFinishedEvent, tap, &IceWaterControl::OnWrenchPlaced);
    tap.wrenchToMove = &onTap.gameObject();
    plat::GameObject& turned = b.object("WrenchTurned");
    turned.transform().setLocalEulerAngles({0.0f, 0.0f, kit.layout().tunable("wrenchTurnAngle")});
    const float s = kit.layout().tunable("wrenchTurnScale");
    turned.transform().setLocalScale({s, s, 1.0f});
    tap.wrenchPos_2 = &turned;
    tap.water = &kit.revealed("Water", 2);
    tap.waterSound = clip(b, "outWater");
    tap.iceSound = clip(b, "outIce");
    tap.wrenchMoveSound = clip(b, "outWrench");
}

// Links the chain of conditions: body before head, and head before hat, nose and buttons. The body
// and head start inactive and are shown by double clicks on the pile.
void buildSnowman(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& snowman = kit.controller<SnowmanControl>("SnowmanControl");
    plat::GameObject& assembly = b.object("SnowmanAssembly");
    snowman.snowmanToAssembly = &assembly;
    // The places sit under SnowmanAssembly, so whatever is put on them vanishes with it when the
    // finished snowman appears. They are made before the drag items and the find below that name
    // them.
    for (const char* place : {"BodyPlace", "HeadPlace", "HatPlace", "NosePlace", "ButtonsPlace"}) {
        b.object(place, "SnowmanAssembly");
    }
    auto& pile = kit.pictureItem<ItemDefDoubleClicked>("SnowPile");
    pile.disableInteractionAtFinish = true;
    snowman.snowballDoubleClick = &pile;
    callOn(pile.actionFinishedEvent, snowman, &SnowmanControl::OnSnowballDoubleClicked);
    auto& body = putOn(kit, "SnowballBody", "BodyPlace");
    body.gameObject().setActive(false);
    snowman.snowballDragBody = &body;
    auto& head = putOn(kit, "SnowballHead", "HeadPlace");
    head.gameObject().setActive(false);
    // A handle is captured, not the reference, so a destroyed body makes the test fail instead of
    // being read.
    head.additionalConditionForPlacing.add(
        [bodyRef = plat::Handle<ItemDefDrag_2>(&body)] { return bodyRef && bodyRef->isPlaced(); });
    snowman.snowballDragHead = &head;
    for (int i = 0; i < layout.numbered("SnowButton"); ++i) {
        snowman.allButtons.emplace_back(
            &kit.hiddenPicture(numbered("SnowButton", i), "SnowmanAssembly").gameObject());
    }
    auto& hat = putOn(kit, "SnowHat", "HatPlace");
    auto& nose = putOn(kit, "Carrot", "NosePlace");
    // Used up on the drop, in contrast to the hat and nose, because the separate SnowButton
    // pictures spill out in its place.
    auto& buttons = kit.dragItem("Buttons", "ButtonsPlace", {.usedUp = true});
    buttons.endDestTransformOn = false;
    snowman.buttonsDragDrop = &b.find("ButtonsPlace");
    callOn(buttons.actionFinishedEvent, snowman, &SnowmanControl::OnButtonsDropped);
    // Each part that goes into snowmanParts must also report to OnSnowmanPartPlaced: the counter
    // is compared with the list's size, here three, and one silent part would keep the snowman
    // from being finished.
    for (ItemDefDrag_2* part : {&hat, &nose, &buttons}) {
        snowman.snowmanParts.emplace_back(part);
        callOn(part->actionFinishedEvent, snowman, &SnowmanControl::OnSnowmanPartPlaced);
    }
    // Left active here, since SnowmanControl hides it in onStarted.
    auto& done = kit.findable("SnowmanCollect", 3);
    snowman.snowmanCollect = &done;
}

// Builds the shop sign and the puzzle window behind it. Everything in the puzzle hangs under
// ToyWindow, so switching that one object shows or hides it all.
void buildToyShop(LocationKit& kit, Location& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& shop = kit.controller<ToyShopControl>("ToyShopControl");
    kit.picture("ToySign");
    auto& sign = kit.clickTarget("ToySign");
    shop.labelAboveDoor = &sign;
    callOn(sign.OnClicked, shop, &ToyShopControl::OnLabelAboveDoorClicked);
    auto& found = kit.findable("ToyShopCollect", 4);
    shop.toyShopCollect = &found;

    plat::GameObject& window = b.object("ToyWindow");
    shop.puzzleGame = &window;
    kit.picture("ToyWindowBg", "ToyWindow");
    auto& bg = kit.clickTarget("ToyWindowBg");
    bg.closesOnBack = true;
    callOn(bg.OnClicked, shop, &ToyShopControl::CloseGame);
    kit.picture("ToyShelf", "ToyWindow");
    // The number handed to the controller also drives the loop below, so it can't differ from the
    // number of toys built; five in the layout means five in both.
    shop.itemToCollectInPuzzle = layout.numbered("Toy");
    for (int i = 0; i < shop.itemToCollectInPuzzle; ++i) {
        kit.picture(numbered("ToyPlace", i), "ToyWindow");
        auto& toy = kit.dragItem(numbered("Toy", i), numbered("ToyPlace", i), {.parent = "ToyWindow"});
        toy.endDestTransformOn = false;
        callOn(toy.actionFinishedEvent, shop, &ToyShopControl::OnItemPlaced);
    }
    shop.miniGameUI = &puzzleStrip(b, "ToyWindow", "toy_shop", loc.locName(), "toyUiPos", false, false);
    window.setActive(false);
}

// Builds the wreath, the frozen door and the hammer, all handed to one controller. Clicking the
// door shows the open doorway, hides the closed door and reveals the mittens.
void buildWreathAndDoor(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& wreath = kit.controller<WreathControl>("WreathControl");
    plat::GameObject& bare = kit.picture("WreathBare").gameObject();
    wreath.wreathForItems = &bare;
    // Here the controller's constant sets the count, not the layout, so the layout must hold that
    // many spots and decorations.
    for (int i = 0; i < WreathControl::TOTAL_ITEMS_COUNT; ++i) {
        b.object(numbered("WreathSpot", i), "WreathBare");
        auto& deco = putOn(kit, numbered("WreathDeco", i), numbered("WreathSpot", i));
        callOn(deco.actionFinishedEvent, wreath, &WreathControl::OnItemPlacedOnWreath);
    }
    wreath.wreathCollect = &kit.findable("WreathCollect", 5);

    auto& door = kit.pictureItem<ItemDefClick>("DoorClosed");
    door.disableInteractionAtStart = true;
    wreath.doorClosed = &door;
    auto& doorway = kit.hiddenPicture("DoorOpened");
    showOn(door.actionFinishedEvent, doorway.gameObject());
    hideOn(door.actionFinishedEvent, door.gameObject());
    auto& mittens = kit.findable("Mittens", 6);
    mittens.gameObject().setActive(false);
    showOn(door.actionFinishedEvent, mittens.gameObject());

    wreath.iceTop = &kit.picture("IceTop").gameObject();
    wreath.iceTopTarget = &b.object("IceTopFall");
    // Each piece of ice and the object marking where it falls are added in the same pass, which
    // keeps both lists equal in length and paired by index.
    for (int i = 0; i < layout.numbered("Ice"); ++i) {
        wreath.iceParts.emplace_back(&kit.picture(numbered("Ice", i)).gameObject());
        wreath.icePartsTargets.emplace_back(&b.object(numbered("IceFall", i)));
    }
    // HammerSwing is separate from the draggable Hammer, which is used up on the ice; HammerRaised
    // only holds a pose.
    plat::GameObject& swing = kit.picture("HammerSwing").gameObject();
    swing.transform().setLocalEulerAngles({0.0f, 0.0f, layout.tunable("hammerWallAngle")});
    wreath.hammerToHit = &swing;
    plat::GameObject& raised = b.object("HammerRaised");
    raised.transform().setLocalEulerAngles({0.0f, 0.0f, layout.tunable("hammerRaisedAngle")});
    wreath.hammerStartPos = &raised;
    auto& hammer =
        kit.dragItem("Hammer", "IceSpot", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    hammer.endDestTransformOn = false;
    callOn(hammer.actionFinishedEvent, wreath, &WreathControl::OnHammerPlaced);
    wreath.iceCrackSound = clip(b, "outIceCrack");
}

// Fills the goal with the machine in the street and its close-up, which hangs under VendingFull
// and is opened and closed as one. The machine stays locked until the goal's activation enables
// it.
void buildVendingMachine(LocationKit& kit, LastItem_NY_StoreOutside& goal, Location& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& machine = kit.pictureItem<ItemDefClick>("VendingMachine");
    machine.disableInteractionAtStart = true;
    machine.disableInteractionAtFinish = false; // opened again after a close
    goal.vendMachineGround = &machine;
    callOn(machine.actionFinishedEvent, goal, &LastItem_NY_StoreOutside::OpenVendingMachine);
    goal.lightGround = &kit.picture("LampGround");

    plat::GameObject& full = b.object("VendingFull");
    goal.vendingMachineFull = &full;
    kit.picture("VendingBg", "VendingFull");
    kit.clickTarget("VendingBg"); // keeps touches off the street; a slip never closes the machine
    kit.picture("VendingClose", "VendingFull");
    auto& leave = kit.clickTarget("VendingClose");
    leave.closesOnBack = true;
    callOn(leave.OnClicked, goal, &LastItem_NY_StoreOutside::CloseVendingMachine);
    for (const char* part : {"VendingBody", "VendingGlass", "VendingPanel", "VendingTray"}) {
        kit.picture(part, "VendingFull");
    }
    kit.picture("VendingDisplay", "VendingPanel");
    goal.targetProductItemDrop = &b.find("VendingTray");
    const float tagFont = layout.tunable("tagFontSize");
    const std::vector<int> prices = layout.tunableInts("productPrices");
    const std::vector<int> types = layout.tunableInts("productTypes");
    const std::vector<int> codes = layout.tunableInts("productCodes");
    for (int i = 0; i < layout.numbered("Product"); ++i) {
        const auto at = static_cast<std::size_t>(i);
        b.object(numbered("Product", i), "VendingFull");
        auto& product = b.add<VendingProduct>(numbered("Product", i));
        product.item = &kit.picture(numbered("ProductItem", i), numbered("Product", i)).gameObject();
        product.priceText = &kit.text(numbered("ProductPrice", i), numbered("Product", i), tagFont);
        product.codeText = &kit.text(numbered("ProductCode", i), numbered("Product", i), tagFont);
        // The three lists are read by product index, and at throws when one is shorter than the
        // number of products: six products with five prices fail at index 5.
        product.price = prices.at(at);
        // A code is made from a whole number, so it can't start with a zero: 5 gives the one-digit
        // code 5, never 05.
        product.code = std::to_string(codes.at(at));
        // The number is cast unchecked, so the layout has to use values the enum defines.
        product.type = static_cast<VendingProductType>(types.at(at));
        // Order matters: the index here is the one that rules_ reports back.
        goal.products.emplace_back(&product);
    }
    const float displayFont = layout.tunable("displayFontSize");
    goal.priceText = &kit.text("VendingAmount", "VendingDisplay", displayFont);
    goal.codeText = &kit.text("VendingCode", "VendingDisplay", displayFont);
    plat::Handle<LastItem_NY_StoreOutside> ref(&goal);
    for (int d = 0; d <= 9; ++d) {
        kit.picture(numbered("Key", d), "VendingPanel");
        // The digit is captured by value, so every key keeps its own; the handle is tested in case
        // the goal is gone.
        kit.clickTarget(numbered("Key", d)).OnClicked.addListener([ref, d] {
            if (ref) {
                ref->OnCodeDigitAdded(d);
            }
        });
    }
    kit.picture("KeyRemove", "VendingPanel");
    callOn(kit.clickTarget("KeyRemove").OnClicked, goal, &LastItem_NY_StoreOutside::OnCodeRemoveClicked);
    kit.picture("KeyAccept", "VendingPanel");
    callOn(kit.clickTarget("KeyAccept").OnClicked, goal, &LastItem_NY_StoreOutside::OnAcceptButtonClicked);
    kit.picture("CoinSlot", "VendingPanel");
    // The coins below all share this one hidden picture as their target, so it has to exist before
    // them.
    kit.hiddenPicture("CoinInSlot", "VendingPanel");
    goal.lampGlow = &kit.hiddenPicture("LampGlow", "VendingPanel");
    const std::vector<int> values = layout.tunableInts("coinValues");
    const plat::Sprite held = kit.spriteOf("CoinHeld");
    for (int i = 0; i < layout.numbered("Coin"); ++i) {
        auto& coin = kit.dragItem<VendingCoin>(numbered("Coin", i), "CoinInSlot", {.parent = "VendingFull"});
        coin.startDestTransformOn = false;
        coin.endDestTransformOn = false;
        coin.hideAfterInteraction = true;
        coin.value = values.at(static_cast<std::size_t>(i));
        coin.dragSprite = held;
        // The label hangs on its coin, so it moves and hides with it; a value of 25 reads as 25
        // and the cent sign.
        kit.text(numbered("CoinValue", i), numbered("Coin", i), tagFont)
            .setText(std::to_string(coin.value) + "\u00A2");
        goal.coins.emplace_back(&coin);
    }
    goal.miniGameUI =
        &puzzleStrip(b, "VendingFull", "vending_machine", loc.locName(), "vendingUiPos", false, true);
    full.setActive(false);
}

// Puts the man, his goal, its sound source and his box together, then passes the goal on to the
// vending machine builder, which needs it to exist.
void buildGoal(LocationKit& kit, Location& loc) {
    LocationBuilder& b = kit.builder();
    b.object("Homeless");
    plat::SkeletonAnimation& man =
        b.skeleton("Homeless", {LastItem_NY_StoreOutside::IDLE, LastItem_NY_StoreOutside::IDLE_FOOD,
                                LastItem_NY_StoreOutside::BOX_SHOW, LastItem_NY_StoreOutside::BOX_IDLE});
    auto& goal = kit.goal(b.item<LastItem_NY_StoreOutside>("Homeless"));
    goal.disableInteractionAtStart = true;
    goal.homelessAnim = &man;
    // Must be on the same object as the goal, because Initialize looks for the source on its own
    // object; without it the machine makes no hum.
    b.add<plat::AudioSource>("Homeless");
    goal.homelessNarrative = &kit.touchCloud("HomelessCloud");
    auto& box = kit.pictureItem<ItemDefClick>("HomelessBox");
    box.disableInteractionAtStart = true;
    box.gameObject().setActive(false);
    goal.homelessBoxClicker = &box;
    goal.manSaysAhaSound = clip(b, "outManAha");
    goal.coinDropSound = clip(b, "outCoinDrop");
    goal.rightCodeSound = clip(b, "outRightCode");
    goal.wrongCodeSound = clip(b, "outWrongCode");
    goal.buttonClickSound = clip(b, "outKeyClick");
    goal.dropFoodSound = clip(b, "outProductDrop");
    goal.bgSoundSound = clip(b, "outMachineHum");
    buildVendingMachine(kit, goal, loc);
}

} // namespace

std::filesystem::path nyStoreOutsideLayoutPath() {
    return locationLayoutDir() / "new_year" / "store_outside" / "store_outside.json";
}

plat::GameObject& buildNYStoreOutside(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(nyStoreOutsideLayoutPath());
    return buildNYStoreOutside(engine, layout);
}

// The kit needs both the builder and the location, so the root and its component are made first.
// The builders called here share only the kit and the location and hand nothing to one another.
plat::GameObject& buildNYStoreOutside(plat::Engine& engine, const LocationLayout& layout) {
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("NY_StoreOutside");
    auto& loc = root.addComponent<LocNY_StoreOutside>();
    LocationKit kit(b, loc);
    loc.bgMusic = b.sound("storeOutsideMusic");
    buildClockAndBird(kit, loc);
    buildBoxes(kit);
    buildTap(kit);
    buildSnowman(kit);
    buildToyShop(kit, loc);
    buildWreathAndDoor(kit);
    buildGoal(kit, loc);
    return root;
}

} // namespace game
