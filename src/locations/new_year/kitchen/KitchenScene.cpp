/*
 * Builds the kitchen from a layout: each helper creates the objects of one or two puzzles, adds
 * the control component and fills in its handles. The game logic stays in those controls; what is
 * set here is the starting state, meaning what is hidden, locked or reusable. Positions, counts,
 * durations and the cake recipe come from the layout. Objects are found again by name, so a helper
 * that looks one up has to run after the one that creates it.
 */
#include "locations/new_year/kitchen/KitchenScene.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/fruit/MahjongFruit.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/FruitMahjongBuilder.h"
#include "locations/kit/LocationKit.h"
#include "locations/new_year/kitchen/BreadControl_Kitchen.h"
#include "locations/new_year/kitchen/CakeControl_Kitchen.h"
#include "locations/new_year/kitchen/CakeMiniGameControl.h"
#include "locations/new_year/kitchen/CakeMiniGameItem.h"
#include "locations/new_year/kitchen/CalendarControl_Kitchen.h"
#include "locations/new_year/kitchen/CarpetControl.h"
#include "locations/new_year/kitchen/GirlControl_Kitchen.h"
#include "locations/new_year/kitchen/LastItem_NY_Kitchen.h"
#include "locations/new_year/kitchen/LocNY_Kitchen.h"
#include "locations/new_year/kitchen/MahjongControl_Kitchen.h"
#include "locations/new_year/kitchen/OvenControl_Kitchen.h"
#include "locations/new_year/kitchen/SquirellControl.h"
#include "locations/new_year/kitchen/TeapotControl_Kitchen.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/narrative/NarrativeCloud.h"

#include <sstream>

namespace game {

namespace {

using Dirs = std::vector<SwipeDirection>;

// The whisk's or the knife's motion: one clip, then back to rest, which ends it.
std::shared_ptr<plat::AnimatorController> oneClip(const char* clip, float duration) {
    // The entry into Rest matters as much as the clip: CakeMiniGameControl frees its whisk on
    // entering a state other than the clip, so without the transition the whisk would stay locked.
    auto controller = std::make_shared<plat::AnimatorController>();
    controller->addState("Rest", 1.0f, true);
    controller->addState(clip, duration, false);
    controller->addTransition({.from = clip, .to = "Rest", .exitTime = 1.0f});
    return controller;
}

void buildCake(LocationKit& kit, LocNY_Kitchen& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("CakeControl");
    auto& basket = b.add<CakeControl_Kitchen>("CakeControl");
    kit.picture("Basket");
    for (const char* name : {"Eggs", "Milk", "Butter"}) {
        // Each ingredient's target is named after it, so Eggs goes to BasketEggs.
        basket._items.emplace_back(&kit.dragItem(name, std::string("Basket") + name));
    }
    kit.picture("CakeOpener");
    auto& opener = b.item<ItemDefClick>("CakeOpener");
    // Opener and plate both start locked, so neither the puzzle nor the plate can be used before
    // CakeControl_Kitchen's turn for it comes.
    opener.disableInteractionAtStart = true;
    basket._miniGameClickCatcher = &opener;
    auto& plate = kit.dragItem("TablePlate", "OvenShelf", {.usedUp = true});
    plate.disableInteractionAtStart = true;
    basket._plate = &plate;
    basket._ingridientsInPlate = &kit.hiddenPicture("DoughOnPlate", "TablePlate");

    // The overlay.
    plat::GameObject& overlay = b.object("CakeGame");
    auto& game = b.add<CakeMiniGameControl>("CakeGame");
    basket._miniGame = &game;
    game._minigameOpener = &opener;
    game._blackBg = &kit.picture("CakeBlackBg", "CakeGame");
    ClickCatcher& bg = kit.clickTarget("CakeBlackBg");
    // Collider and click catcher sit on the same backdrop object; Win() reaches the catcher
    // through _blackBg and the collider through _blocker.
    game._blocker = b.find("CakeBlackBg").getComponent<plat::BoxCollider2D>();
    game._receiptBook = &kit.picture("ReceiptBook", "CakeGame");
    for (int i = 0; i < layout.numbered("RecipeStep"); ++i) {
        kit.picture("RecipeStep" + std::to_string(i), "CakeGame");
    }
    kit.picture("Bowl", "CakeGame");
    // Names are split at white space, and their order matters: it gives each ingredient the index
    // used by the recipe lists further down.
    std::istringstream names(layout.tunableText("cakeIngredients"));
    for (std::string name; names >> name;) {
        auto& item = kit.dragItem<CakeMiniGameItem>(
            name, "Bowl", {.parent = "CakeGame", .usedUp = true, .area = LocationKit::Area::targetRadius});
        // An ingredient must be usable again after a restart, so finishing a drag does not lock it
        // for good. EnabledForMiniGame is needed too, as Reset() returns at once without it.
        item.disableInteractionAtFinish = false;
        item.EnabledForMiniGame = true;
        item._itemToActivate = &kit.hiddenPicture(name + "InBowl", "CakeGame");
        game._items.emplace_back(&item);
    }
    // The number of recipe pictures also sets the number of steps: with three of them, cakeStep0
    // to cakeStep2 and MixtureStep0 to MixtureStep2 are read. The ingredients have to exist by
    // now, since the lists hold indices into game._items, and at() throws on one that is out of
    // range.
    for (int i = 0; i < layout.numbered("RecipeStep"); ++i) {
        CakeControlStep step;
        for (int k : layout.tunableInts("cakeStep" + std::to_string(i))) {
            step._items.push_back(game._items.at(static_cast<std::size_t>(k)));
        }
        step._itemAfterWhisk = &kit.hiddenPicture("MixtureStep" + std::to_string(i), "CakeGame");
        game._steps.push_back(std::move(step));
    }
    game._wrongState = &kit.hiddenPicture("WrongMixture", "CakeGame");
    game._wrongX = &kit.hiddenPicture("WrongX", "CakeGame");
    auto& whisk = kit.swipeItem(
        "Whisk", Dirs{SwipeDirection::left, SwipeDirection::right, SwipeDirection::up, SwipeDirection::down},
        "CakeGame");
    game._whisk = &whisk;
    game._whiskSound = b.sound("whiskSound").clip;
    // The clip takes its length from the same constant as the mixtures' fades, so the motion and
    // the change in the bowl both last 1.2 s.
    game._animator = &b.add<plat::Animator>(
        "Whisk", oneClip(CakeMiniGameControl::WHISK, CakeMiniGameControl::_whiskAnimTime));
    game._plate = &kit.picture("OverlayPlate", "CakeGame");
    const glm::vec2 overlayAt = layout.object("CakeGame").pos;
    // The plate is moved in the overlay's local space while the layout gives the target in the
    // scene's, so the overlay's position is taken off: a target of (5, 2) with the overlay at (1,
    // -1) becomes (4, 3).
    game._targetPos = {layout.tunableVec2("cakePlateTarget") - overlayAt, 0.0f};
    const float s = layout.tunable("cakePlateScale");
    game._targetScale = {s, s, 1.0f};
    game._miniGameUI = &MiniGameUIBuilder::build(b.engine(), overlay, "cake_steps", loc.locName(),
                                                 layout.tunableVec2("cakeUiPos"));
    kit.opensAndCloses(opener, overlay, bg);
}

void buildOven(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("OvenControl");
    auto& oven = b.add<OvenControl_Kitchen>("OvenControl");
    kit.picture("OvenBody");
    // Looked up, not created: buildCake() must have made the plate before this runs.
    oven._tablePlate = &b.get<ItemDefDrag_2>("TablePlate");
    auto& down = kit.swipeItem("OvenDoorDown", Dirs{SwipeDirection::down});
    // The door's two swipe areas stay usable after a swipe, which leaves it to OvenControl_Kitchen
    // to switch between them. Just the downward one is open at the start.
    down.disableInteractionAtFinish = false;
    auto& up = kit.swipeItem("OvenDoorUp", Dirs{SwipeDirection::up});
    up.disableInteractionAtStart = true;
    up.disableInteractionAtFinish = false;
    oven._swipeDownCatcher = &down;
    oven._swipeUpCatcher = &up;
    oven._cakeForm = &kit.picture("CakeForm");
    oven._formIngridiante = &kit.hiddenPicture("FormDough", "CakeForm");
    oven._plate = &kit.hiddenPicture("OvenPlate");
    oven._plateIngridiante = &kit.picture("OvenPlateDough", "OvenPlate");
    oven._backTargetPos = {layout.tunableVec2("ovenPlateBack"), 0.0f};
    oven._redLight = &kit.picture("RedLight");
    oven._greenLight = &kit.hiddenPicture("GreenLight");
    auto& cake = kit.findable("FF_Cake", 3);
    // Kept out of the scene as well as out of play until the oven's control brings it in.
    cake.gameObject().setActive(false);
    oven.FF_Cake = &cake;
    oven._ovenTurnOn = b.sound("ovenTurnOn").clip;
}

void buildBread(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("BreadControl");
    auto& bread = b.add<BreadControl_Kitchen>("BreadControl");
    kit.picture("BreadBoard");
    bread._basketBread = &kit.dragItem("BasketBread", "BreadBoard");
    bread._knife = &kit.dragItem("Knife", "BreadBoard", {.usedUp = true});
    bread.animator = &b.add<plat::Animator>(
        "BreadBoard", oneClip(BreadControl_Kitchen::BREAD_CUT, layout.tunable("breadCutDuration")));
    // Switched off at the start so the board does not animate before there is something to cut.
    bread.animator->setEnabled(false);
    kit.picture("SlicePlate");
    // Built before the jam jar and the jam to be found, as the jar is dragged onto this slice and
    // the find is its child. It starts both locked and inactive.
    auto& slice = kit.dragItem("JamBread", "SlicePlace");
    slice.disableInteractionAtStart = true;
    slice.gameObject().setActive(false);
    bread._jamBread = &slice;
    bread._jamOnBread = &kit.hiddenPicture("JamLayer", "JamBread");
    auto& jamFind = kit.findable("FF_Jam", 0, {.parent = "JamBread", .startsDisabled = true});
    jamFind.gameObject().setActive(false);
    // The sprite and the clickable part of FF_Jam are two components of one object, and the
    // control gets a handle to each.
    bread._jamOnBread_1 = b.find("FF_Jam").getComponent<plat::SpriteRenderer>();
    bread.FF_Jam = &jamFind;
    auto& jar = kit.dragItem("Jam", "JamBread");
    bread._jam = &jar;
    bread._jamBottle = b.find("Jam").getComponent<plat::SpriteRenderer>();
    bread._jamInside = &kit.picture("JamInside", "Jam");
    // Both handles point to the same picture, so a change made through one shows through the
    // other.
    bread._jamInsideForLayer = bread._jamInside;
    bread._posAfterAnim = layout.tunableVec2("jamPosAfterAnim");
}

void buildCalendarAndCarpet(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("CalendarControl");
    auto& calendar = b.add<CalendarControl_Kitchen>("CalendarControl");
    for (int i = 0; i < layout.numbered("Calendar"); ++i) {
        calendar._calendarItems.emplace_back(&kit.picture("Calendar" + std::to_string(i)));
    }
    auto& page = kit.findable("FindableCalendar", 1, {.startsDisabled = true});
    // Must go in after the numbered pages: CalendarControl_Kitchen never tears the last entry and
    // unlocks FindableCalendar when it is the one left. Three numbered pages make four entries and
    // take three swipes.
    calendar._calendarItems.emplace_back(b.find("FindableCalendar").getComponent<plat::SpriteRenderer>());
    calendar.FindableCalendar = &page;
    // A finger on the page's edge tears it down.
    auto& tear = kit.swipeItem("CalendarSwipe", Dirs{SwipeDirection::down});
    // One detector serves for every page, so it must not lock itself after the first swipe; the
    // control locks it at the end.
    tear.disableInteractionAtFinish = false;
    calendar._swipeDetector = &tear;

    b.object("CarpetControl");
    auto& carpet = b.add<CarpetControl>("CarpetControl");
    auto& slippers = kit.findable("FF_Slippers", 2, {.startsDisabled = true});
    kit.picture("Carpet");
    auto& rug = b.item<ItemDefSwipe_2>("Carpet");
    rug.disableInteractionAtStart = true; // the swipe area over it takes the swipes
    carpet._carpetSwipable = &rug;
    // The order is the order of showing. The flat carpet is not listed, because CarpetControl
    // takes it from the swipable as its starting picture.
    carpet._carpets = {&kit.hiddenPicture("CarpetHalf"), &kit.hiddenPicture("CarpetRolled")};
    auto& roll = kit.swipeItem("CarpetSwipe", Dirs{SwipeDirection::right});
    roll.disableInteractionAtFinish = false;
    carpet._swipeDetector = &roll;
    // The slippers under it can be picked once it is rolled up: the roll's last swipe locks it.
    plat::Handle<ItemDefSwipe_2> rollRef(&roll);
    plat::Handle<ItemDefClick> slippersRef(&slippers);
    // The flag starts out false and is set by CarpetControl::swiped() on the last picture, so the
    // first of the two swipes changes nothing here. This relies on swiped(), which hangs on
    // actionFinishedCallback, having run before this event is raised; the other way round, the
    // slippers would stay locked.
    roll.actionFinishedEvent.addListener([rollRef, slippersRef] {
        if (rollRef && slippersRef && rollRef->disableInteractionAtFinish) {
            slippersRef->enableInteraction(true);
        }
    });
}

void buildSquirrelAndTea(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("SquirrelControl");
    auto& squirrel = b.add<SquirellControl>("SquirrelControl");
    b.object("Squirrel");
    using N = SquirellControl::SquirellAnimNames;
    // The clip names come from nameOf(), the same function the control offers, so the skeleton and
    // the control cannot drift apart in spelling.
    squirrel._squirell =
        &b.skeleton("Squirrel", {SquirellControl::nameOf(N::running), SquirellControl::nameOf(N::idle),
                                 SquirellControl::nameOf(N::idle_2)});
    auto& window = kit.swipeItem<ItemMovedAfterSwiped>("Window", Dirs{SwipeDirection::up});
    window.destPoint = layout.tunableVec2("windowOpenPoint");
    squirrel._window = &window;
    squirrel._squirellNut = &kit.dragItem("SquirrelNut", "Squirrel", {.usedUp = true});
    squirrel._destPos = layout.tunableVec2("squirrelDestPos");
    squirrel._sittingPos = layout.tunableVec2("squirrelSittingPos");

    b.object("TeapotControl");
    auto& tea = b.add<TeapotControl_Kitchen>("TeapotControl");
    kit.picture("Stove");
    tea._teapot = &kit.dragItem("Teapot", "StovePlace");
    tea._teaPotCover = &kit.picture("TeapotLid", "Teapot");
    // A separate object from the teapot dragged to the stove, with its own lid and steam as
    // children. It waits inactive and locked, and the control holds its drag part and its sprite
    // through two handles.
    auto& hot = kit.dragItem("HotTeapot", "CupPlace");
    hot.disableInteractionAtStart = true;
    hot.gameObject().setActive(false);
    tea._redTeapotDrag = &hot;
    tea._redTeapot = b.find("HotTeapot").getComponent<plat::SpriteRenderer>();
    tea._redTeapotCover = &kit.picture("HotTeapotLid", "HotTeapot");
    tea._redTeapotSteam = &kit.picture("Steam", "HotTeapot");
    tea._water = &kit.hiddenPicture("TeaWater");
    // The cup is locked and inactive at first; TeapotControl_Kitchen gets its sprite, through
    // which the object can be reached.
    auto& cup = kit.findable("FindableCup", 4, {.startsDisabled = true});
    cup.gameObject().setActive(false);
    tea.FindableCup = b.find("FindableCup").getComponent<plat::SpriteRenderer>();
    tea._returnPos = layout.tunableVec2("teapotReturnPos");
    tea._kettleWhistle = b.sound("kettleWhistle").clip;
}

void buildGoal(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("GirlControl");
    auto& girl = b.add<GirlControl_Kitchen>("GirlControl");
    b.object("Girl");
    using G = GirlControl_Kitchen::GirlAnimNames;
    girl._girl = &b.skeleton(
        "Girl", {GirlControl_Kitchen::nameOf(G::click), GirlControl_Kitchen::nameOf(G::idle),
                 GirlControl_Kitchen::nameOf(G::take_list), GirlControl_Kitchen::nameOf(G::take_list_idle)});
    auto& girlClick = b.item<ItemDefClick>("Girl");
    // The girl can be clicked again and again, until EnableFruitList() locks her and unlocks the
    // list. The list too stays usable after a click, so it can be opened more than once.
    girlClick.disableInteractionAtFinish = false;
    girl._girlClickCatcher = &girlClick;
    kit.picture("FruitList");
    auto& list = b.item<ItemDefClick>("FruitList");
    list.disableInteractionAtStart = true;
    list.disableInteractionAtFinish = false;
    girl._fruitListCatcher = &list;

    b.object("Fruits");
    auto& matching = b.add<MahjongControl_Kitchen>("Fruits");
    const FruitMahjongBuilder::Groups groups{
        {"Apple0", "Apple1"}, {"Orange0", "Orange1"}, {"Pear0", "Pear1"}};
    // Runs before the rows are put together, because they look up the MahjongFruit component of
    // each fruit by name.
    FruitMahjongBuilder::build(b, matching, groups);
    // Matched to the groups by position: for r = 1 the fruits are Orange0 and Orange1, the list
    // pictures start with ListOrange and the tick is Check1. A new group needs its name at the
    // same place here, as the loop runs to groups.size().
    const char* rows[] = {"Apple", "Orange", "Pear"};
    for (std::size_t r = 0; r < groups.size(); ++r) {
        MahjongFruitAndCheckmarkPairs row;
        for (const std::string& fruit : groups[r]) {
            row.Fruits.emplace_back(b.find(fruit).getComponent<MahjongFruit>());
        }
        const std::string prefix = std::string("List") + rows[r];
        for (int i = 0; i < kit.layout().numbered(prefix); ++i) {
            row.FruitsOnList.emplace_back(&kit.hiddenPicture(prefix + std::to_string(i), "FruitList"));
        }
        row.Checkmark = &kit.hiddenPicture("Check" + std::to_string(r), "FruitList");
        matching._mahjongFruitAndCheckmarkPairs.push_back(std::move(row));
    }

    kit.picture("Wife");
    // Built last in this function because it points to both the fruit matching and the girl. It is
    // locked at the start, so the location cannot be finished by clicking it right away.
    auto& goal = kit.goal(b.item<LastItem_NY_Kitchen>("Wife"));
    goal.disableInteractionAtStart = true;
    goal._clue = &matching;
    goal._girl = &girl;
    goal._cloud = &kit.touchCloud("WifeCloud");
}

} // namespace

std::filesystem::path nyKitchenLayoutPath() {
    return locationLayoutDir() / "new_year" / "kitchen" / "kitchen.json";
}

plat::GameObject& buildNYKitchen(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(nyKitchenLayoutPath());
    return buildNYKitchen(engine, layout);
}

// Takes the layout ready-made, so a caller can build the kitchen from one that was not read from
// the file. The builder and the kit live just for this call; what remains is the object tree under
// the returned root.
plat::GameObject& buildNYKitchen(plat::Engine& engine, const LocationLayout& layout) {
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("NY_Kitchen");
    auto& loc = root.addComponent<LocNY_Kitchen>();
    LocationKit kit(b, loc);
    loc.bgMusic = b.sound("kitchenMusic");
    buildBread(kit);
    buildCalendarAndCarpet(kit);
    // Has to come before buildOven(), which looks up the TablePlate made here.
    buildCake(kit, loc);
    buildOven(kit);
    buildSquirrelAndTea(kit);
    buildGoal(kit);
    return root;
}

} // namespace game
