/*
 * Assembles the store scene from a layout, which supplies positions, tunables and the number of
 * repeated parts. Each build function makes one group of objects, adds the controllers and fills
 * their handles. The functions share a single builder and kit and look up earlier objects by name,
 * so an object must be created before b.find() asks for it. Listeners added here hold handles
 * rather than plain pointers and test them before use.
 */
#include "locations/new_year/store/StoreScene.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemDefSpin.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/LocationKit.h"
#include "locations/new_year/store/CluePaper_StoreInside.h"
#include "locations/new_year/store/GirlThreadControl.h"
#include "locations/new_year/store/HanoiMiniGameControl.h"
#include "locations/new_year/store/HanoiWeight.h"
#include "locations/new_year/store/JackBoxControl.h"
#include "locations/new_year/store/LastItem_NY_StoreInside.h"
#include "locations/new_year/store/LocNY_StoreInside.h"
#include "locations/new_year/store/PlaneBrushDragToSlots.h"
#include "locations/new_year/store/PlaneMiniGameControl.h"
#include "locations/new_year/store/PlanePaint.h"
#include "locations/new_year/store/PlaneTableBrush_DragToSlots.h"
#include "locations/new_year/store/RibbonControl_StoreInside.h"
#include "locations/new_year/store/ScissorsDrag_KitchenInside.h"
#include "locations/new_year/store/SteamSymbolControl.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

namespace {

using Dirs = std::vector<SwipeDirection>;

// Builds the stick puzzle, its overlay and the tower that can be found afterwards. Sticks, slots
// and table places share the index 0 to STICKS - 1, so number i means the same stick in each.
void buildTower(LocationKit& kit, LocNY_StoreInside& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& starter = kit.pictureItem<ItemDefClick>("SmallWoodGame");
    auto& done = kit.hiddenPicture("SmallWoodGameDone");
    for (int i = 0; i < HanoiTowerRules::STICKS; ++i) {
        b.object("TowerPlace" + std::to_string(i));
    }
    // The findables of this scene take the numbers 0 to 4, each once: tower 0, plane 1, yarn 2,
    // steam 3 and ribbon 4. This one starts both inactive and disabled, so showing it does not by
    // itself make it clickable.
    auto& tower = kit.findable("FF_Tower", 0, {.startsDisabled = true});
    tower.gameObject().setActive(false);

    plat::GameObject& overlay = b.object("HanoiGame");
    auto& game = b.add<HanoiMiniGameControl>("HanoiGame");
    kit.picture("HanoiBlackBg", "HanoiGame");
    ClickCatcher& bg = kit.clickTarget("HanoiBlackBg");
    game._blackBg = &bg;
    game._gameStarter = &starter;
    game._smallWoodGameFF = &done;
    game.FF_Tower = &tower;
    game._rectangle = &kit.picture("HanoiRect", "HanoiGame").gameObject();
    game._game = &kit.picture("HanoiBoard", "HanoiRect");
    game._stickBottomPos = &b.object("HanoiStickBottom", "HanoiRect");
    const glm::vec2 small = layout.object("SmallWoodGame").pos;
    // Turns the small picture's position into the rectangle's own coordinates by taking off the
    // positions of both parents. With the picture at (500, 300), the overlay at (100, 50) and the
    // rectangle at (0, 20), the target is (400, 230).
    game._targetPos = {small - layout.object("HanoiGame").pos - layout.object("HanoiRect").pos, 0.0f};
    const float s = layout.tunable("hanoiTargetScale");
    game._targetScale = {s, s, 1.0f};
    std::vector<plat::Handle<DragSlot>> slots;
    for (int i = 0; i < HanoiTowerRules::STICKS; ++i) {
        const std::string n = std::to_string(i);
        kit.picture("HanoiStick" + n, "HanoiRect");
        b.object("HanoiSlot" + n, "HanoiRect");
        auto& slot = b.add<DragSlot>("HanoiSlot" + n);
        slot.slotID = i;
        slots.emplace_back(&slot);
        game.FF_Positions[static_cast<std::size_t>(i)] = &b.find("TowerPlace" + n);
    }
    // Each weight lies under the slot of the stick it starts on.
    const HanoiTowerRules start;
    // Weights are numbered from 1 and the loop stops at the first number the layout lacks: with
    // Weight1, Weight2 and Weight4 it builds two. find() gives a row and a stick, and only the
    // stick matters here.
    for (int n = 1; layout.hasObject("Weight" + std::to_string(n)); ++n) {
        const std::string name = "Weight" + std::to_string(n);
        const int stick = start.find(n).second;
        auto& w = kit.pictureItem<HanoiWeight>(name, "HanoiSlot" + std::to_string(stick));
        w._weight = n;
        w._slotsForMe = slots;
        w.slots = slots;
        w.placingAreaRadius = layout.tunable("hanoiDropRadius");
        // A weight is moved many times, so a finished drag must not switch it off.
        w.disableInteractionAtFinish = false;
        w.dragScaleFactor = 1.0f;
        w._spriteRenderer = b.find(name).getComponent<plat::SpriteRenderer>();
        w._layerSpriteRenderer = &kit.picture(name + "Band", name);
        w._topPos = &b.object(name + "Top", name);
        game._weights.emplace_back(&w);
    }
    // Only the top weights take a touch when the overlay first opens.
    for (const auto& h : game._weights) {
        const auto [row, stick] = start.find(h->Weight());
        h->disableInteractionAtStart = row != start.topRow(stick);
    }
    MiniGameUI& ui = MiniGameUIBuilder::build(b.engine(), overlay, "weights_tower", loc.locName(),
                                              layout.tunableVec2("hanoiUiPos"));
    plat::Handle<HanoiMiniGameControl> ref(&game);
    ui.onSkipClickedEvent.addListener([ref] {
        if (ref) {
            ref->OnSkipButtonClicked();
        }
    });
    kit.opensAndCloses(starter, overlay, bg);
}

// Builds the plane painting game: two pots, the areas to paint, a dry brush and one loaded brush
// per colour. The slot lists given to the brushes decide where each may be dropped.
void buildPlane(LocationKit& kit, LocNY_StoreInside& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& onTable = kit.pictureItem<ItemDefClick>("PlaneOnTable");
    auto& plane = kit.findable("FF_Plane", 1);
    plane.gameObject().setActive(false);

    plat::GameObject& overlay = b.object("PlaneGame");
    auto& game = b.add<PlaneMiniGameControl>("PlaneGame");
    kit.picture("PlaneBlackBg", "PlaneGame");
    ClickCatcher& bg = kit.clickTarget("PlaneBlackBg");
    game._blackBg = &bg;
    game._planeOnTable = &onTable.gameObject();
    game._plane = b.find("FF_Plane").getComponent<plat::SpriteRenderer>();
    game._spritesToFade.emplace_back(&kit.picture("PlaneCard", "PlaneGame"));
    game._miniGamePlane = &kit.picture("PlaneBig", "PlaneGame");
    // The overlay's children are placed relative to PlaneGame, so its position is subtracted to
    // express the findable's place in the overlay's coordinates.
    game._targetPos = layout.object("FF_Plane").pos - layout.object("PlaneGame").pos;
    const float s = layout.tunable("planeTargetScale");
    game._targetScale = {s, s};
    game._spritesToFade.emplace_back(&kit.picture("PlaneModel", "PlaneGame"));
    // One number per area, non-zero for red and zero for blue; the length sets how many areas are
    // built. The list 1, 0, 1 gives PlaneArea0 to PlaneArea2 with slot ids 2, 3 and 4, coloured
    // red, blue and red.
    const std::vector<int> red = layout.tunableInts("planeRed");
    auto potAt = [&](const std::string& name, int id) -> PlanePaint& {
        kit.picture(name, "PlaneGame");
        auto& pot = b.add<PlanePaint>(name);
        pot.slotID = id;
        return pot;
    };
    game._redPaint = &potAt("RedPot", 0);
    game._bluePaint = &potAt("BluePot", 1);
    std::vector<plat::Handle<DragSlot>> pots{game._redPaint.get(), game._bluePaint.get()};
    // Copied while the list holds just the pots; the areas join this copy later. The dry brush
    // gets the pots alone, the loaded brushes get pots and areas.
    std::vector<plat::Handle<DragSlot>> all = pots;
    // The same two colours tint the model and load the brushes, so the hint on the model matches
    // what the brushes carry.
    const plat::Color redColor = layout.object("RedBrush").color;
    const plat::Color blueColor = layout.object("BlueBrush").color;
    for (std::size_t i = 0; i < red.size(); ++i) {
        const std::string n = std::to_string(i);
        auto& area = potAt("PlaneArea" + n, static_cast<int>(i) + 2);
        area.MustBeRed = red[i] != 0;
        area.Paint = b.find("PlaneArea" + n).getComponent<plat::SpriteRenderer>();
        area.gameObject().setActive(false);
        // The model on the box shows the colours the plane must have.
        kit.picture("PlaneModelArea" + n, "PlaneModel").setColor(area.MustBeRed ? redColor : blueColor);
        game._spritesToFade.emplace_back(b.find("PlaneModelArea" + n).getComponent<plat::SpriteRenderer>());
        game._paints.emplace_back(&area);
        all.emplace_back(&area);
    }
    const float radius = layout.tunable("brushDropRadius");
    auto& dry = kit.pictureItem<PlaneTableBrush_DragToSlots>("DryBrush", "PlaneGame");
    dry.slots = pots;
    dry.placingAreaRadius = radius;
    dry.disableInteractionAtFinish = false;
    dry._parent = &b.object("DryBrushHandle", "DryBrush");
    game._tableBrush = &dry;
    // The slot list is captured by reference and copied into the brush at the call, so both calls
    // have to come after the loop that adds the areas.
    auto loaded = [&](const std::string& name, plat::Color color) -> PlaneBrushDragToSlots& {
        b.object(name + "Holder", "PlaneGame");
        auto& brush = kit.pictureItem<PlaneBrushDragToSlots>(name, name + "Holder");
        brush.slots = all;
        brush.placingAreaRadius = radius;
        brush.disableInteractionAtFinish = false;
        brush.ColorHex = color.withAlpha(1.0f);
        brush._parent = &b.object(name + "Handle", name);
        brush.gameObject().setActive(false);
        return brush;
    };
    game._redBrush = &loaded("RedBrush", redColor);
    game._blueBrush = &loaded("BlueBrush", blueColor);
    game._brushPlacementSound = b.sound("brushPlacementSound").clip;
    game._brushPaintSound = b.sound("brushPaintSound").clip;
    game._miniGameUI = &MiniGameUIBuilder::build(b.engine(), overlay, "plane_painting", loc.locName(),
                                                 layout.tunableVec2("planeUiPos"));
    kit.opensAndCloses(onTable, overlay, bg);
}

// Builds two separate toys: the girl, who takes swipes in four directions, and the jack box with
// its crank. Neither refers to the other.
void buildGirlAndJack(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("GirlThreadControl");
    auto& girl = b.add<GirlThreadControl>("GirlThreadControl");
    b.object("Girl");
    using G = GirlThreadControl::GirlAnimNames;
    girl._girl = &b.skeleton(
        "Girl", {GirlThreadControl::nameOf(G::animation2), GirlThreadControl::nameOf(G::animation3),
                 GirlThreadControl::nameOf(G::animation4), GirlThreadControl::nameOf(G::animation5)});
    auto& detector = b.item<ItemDefSwipe_2>("Girl");
    detector.swipeDirection = {SwipeDirection::left, SwipeDirection::right, SwipeDirection::up,
                               SwipeDirection::down};
    detector.disableInteractionAtFinish = false; // swipe after swipe until the yarn ball is out
    girl._swipeDetector = &detector;
    // The layout decides how many hat pictures there are, and _hatStates keeps them in the order
    // of the numbers in their names.
    for (int i = 0; i < layout.numbered("HatState"); ++i) {
        girl._hatStates.emplace_back(&kit.hiddenPicture("HatState" + std::to_string(i), "Girl"));
    }
    auto& yarn = kit.findable("FF_YamBell", 2, {.startsDisabled = true});
    yarn.gameObject().setActive(false);
    girl.FF_YamBell = &yarn;
    girl._targetPos = layout.tunableVec2("yarnTargetPos");

    b.object("JackBoxControl");
    auto& jack = b.add<JackBoxControl>("JackBoxControl");
    kit.picture("JackBox");
    auto& crank = kit.pictureItem<ItemDefSpin>("JackCrank");
    crank.RotateLapAmount = layout.tunable("crankLaps");
    jack._arm = &crank;
    jack._springSound = b.sound("springSound").clip;
    jack._jackSound = b.sound("jackSound").clip;
}

// Builds the scissors with the ribbons they cut, then the teapot with the steam it raises. The two
// groups share only the builder, the kit and the layout.
void buildRibbonsAndSteam(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("RibbonControl");
    auto& ribbons = b.add<RibbonControl_StoreInside>("RibbonControl");
    auto& scissors = kit.pictureItem<ScissorsDrag_KitchenInside>("Scissors");
    scissors.isDecoy = true; // every snip flies back
    scissors.disableInteractionAtFinish = false;
    scissors.scissor_1 = &b.object("ScissorBlade", "Scissors");
    scissors.scissor_2 = &b.object("ScissorHandle", "Scissors");
    const float radius = layout.tunable("dropRadius");
    // Each turn adds one place, one radius and one ribbon, so index i means the same gift in the
    // three lists. RegisterScissorsPlacement() relies on that: a snip at place 1 must cut
    // _ribbons[1].
    for (int i = 0; i < layout.numbered("LongRibbon"); ++i) {
        const std::string n = std::to_string(i);
        kit.picture("Gift" + n);
        Ribbon_KitchenInside ribbon;
        ribbon.LongRibbon = &kit.picture("LongRibbon" + n);
        // The place lies on the long ribbon: a cut ribbon refuses the scissors.
        scissors.destPlaces.emplace_back(&b.object("RibbonPlace" + n, "LongRibbon" + n));
        scissors.areasRadii.push_back(radius);
        ribbon.ShortRibbon = &kit.hiddenPicture("ShortRibbon" + n);
        ribbons._ribbons.push_back(std::move(ribbon));
    }
    auto& floorFind = kit.findable("FF_Ribbon", 4);
    floorFind.gameObject().setActive(false);
    // Cutting ribbon 0 reveals the findable itself, while ribbon 1 leaves a plain picture on the
    // floor. at() throws std::out_of_range if the layout has fewer than two long ribbons; a third
    // ribbon would keep an empty FloorRibbon, which the snip skips.
    ribbons._ribbons.at(0).FloorRibbon = b.find("FF_Ribbon").getComponent<plat::SpriteRenderer>();
    ribbons._ribbons.at(1).FloorRibbon = &kit.hiddenPicture("FloorRibbon1");
    ribbons._scissors = &scissors;
    ribbons._scissorsSound = b.sound("scissorsSound").clip;

    b.object("SteamControl");
    auto& steam = b.add<SteamSymbolControl>("SteamControl");
    kit.picture("Stand");
    kit.picture("Cup");
    auto& pot = kit.dragItem("Teapot", "TeaPlace");
    pot.destRotation = {0.0f, 0.0f, layout.tunable("teapotTilt")}; // it pours
    steam._teaPot = &pot;
    // The layout position is remembered because teaPoured() brings the pot back to it after the
    // pour.
    steam._teaPotPos = {layout.object("Teapot").pos, 0.0f};
    auto& water = kit.hiddenPicture("TeaWater", "Teapot");
    steam._water = &water;
    plat::Handle<plat::SpriteRenderer> waterRef(&water);
    // This event shows the water, and the pot's separate actionFinishedCallback starts the steam,
    // whose end hides the water again two seconds later.
    pot.actionFinishedEvent.addListener([waterRef] {
        if (waterRef) {
            waterRef->gameObject().setActive(true); // it pours while the steam rises
        }
    });
    for (int i = 0; i < layout.numbered("Steam"); ++i) {
        steam._spritesToFade.emplace_back(&kit.hiddenPicture("Steam" + std::to_string(i)));
    }
    auto& symbol = kit.findable("FF_Steam", 3, {.startsDisabled = true});
    symbol.gameObject().setActive(false);
    steam.FF_Steam = &symbol;
    // The symbol's own picture is in the fade list, so StartTeaAnimation() activates it and fades
    // it in with the steam. It cannot be clicked until teaPoured() enables it.
    steam._spritesToFade.emplace_back(b.find("FF_Steam").getComponent<plat::SpriteRenderer>());
}

// Builds the last step: the poster, the clue paper and the cashier as the goal. All three start
// disabled, and the poster's finished swipe is what enables the paper here.
void buildGoal(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("CluePaper");
    auto& clue = b.add<CluePaper_StoreInside>("CluePaper");
    auto& paper = kit.pictureItem<ItemDefClick>("FF_poster");
    paper.disableInteractionAtStart = true;
    auto& poster = kit.swipeItem<ItemMovedAfterSwiped>("Poster", Dirs{SwipeDirection::up});
    poster.destPoint = kit.layout().tunableVec2("posterAway");
    poster.disableInteractionAtStart = true;
    plat::Handle<ItemDefClick> paperRef(&paper);
    poster.actionFinishedEvent.addListener([paperRef] {
        if (paperRef) {
            paperRef->enableInteraction(true); // the clue lies bare
        }
    });
    clue._poster = &poster;
    clue.FF_poster = &paper;

    kit.picture("Cashier");
    auto& goal = kit.goal(b.item<LastItem_NY_StoreInside>("Cashier"));
    goal.disableInteractionAtStart = true;
    goal._clue = &clue;
    goal._cloud = &kit.touchCloud("CashierCloud");
}

} // namespace

std::filesystem::path nyStoreInsideLayoutPath() {
    return locationLayoutDir() / "new_year" / "store" / "store.json";
}

// The layout lives only for this call. The listeners added by the build functions above capture
// handles, not the layout, so they do not depend on it afterwards.
plat::GameObject& buildNYStoreInside(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(nyStoreInsideLayoutPath());
    return buildNYStoreInside(engine, layout);
}

plat::GameObject& buildNYStoreInside(plat::Engine& engine, const LocationLayout& layout) {
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("NY_StoreInside");
    // The location component is added first because the kit takes it, and two of the build
    // functions read its locName().
    auto& loc = root.addComponent<LocNY_StoreInside>();
    LocationKit kit(b, loc);
    loc.bgMusic = b.sound("storeMusic");
    buildTower(kit, loc);
    buildPlane(kit, loc);
    buildGirlAndJack(kit);
    buildRibbonsAndSteam(kit);
    buildGoal(kit);
    return root;
}

} // namespace game
