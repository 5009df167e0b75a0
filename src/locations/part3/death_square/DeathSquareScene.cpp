/*
 * Builds the whole square from a layout: objects, items and controls are created, given their
 * tunables and clips, and wired to each other through events. buildDeathSquare makes the root, its
 * LocDeathSquare and the shared Controls object, then calls one builder for each group of pieces,
 * and last adds the gate, Radad and the goal. Later pieces of a chain start hidden or disabled,
 * and the event that finishes one step shows or enables the next. An index out of range among the
 * win dots or thread pairs stops the build with a runtime_error.
 */
#include "locations/part3/death_square/DeathSquareScene.h"

#include "core/camera/CamFocusData.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/AnimatorMotion.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part3/death_square/BabyGirlControl.h"
#include "locations/part3/death_square/BirdControl_DeathSquare.h"
#include "locations/part3/death_square/CatapultControl.h"
#include "locations/part3/death_square/CodeMiniGame.h"
#include "locations/part3/death_square/DeathSquare_ShoeControl.h"
#include "locations/part3/death_square/DeathSquareWeb.h"
#include "locations/part3/death_square/DoorControl_DeathSquare.h"
#include "locations/part3/death_square/LastItem_DeathSquare.h"
#include "locations/part3/death_square/LocDeathSquare.h"
#include "locations/part3/death_square/RadadControl_DeathSquare.h"
#include "locations/part3/death_square/SittingManControl_deatSquare.h"
#include "locations/part3/death_square/SittingManSwipe.h"
#include "locations/part3/death_square/WatchSellerControl.h"
#include "locations/part3/death_square/WebDots.h"
#include "locations/part3/death_square/WebLineController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"

#include <stdexcept>
#include <string>

namespace game {

namespace {

// Makes the methods callable by name for the animator event and the puzzle buttons. The static
// lambda runs on the first call only, so building the square again registers nothing twice. The
// two puzzles use the same two names, each registered once per class; a name changed here must be
// changed in skipAndClose or buildBird too.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<BirdControl_DeathSquare>("AnimationCompleted", &BirdControl_DeathSquare::AnimationCompleted);
        ops.add<CodeMiniGame>("OnSkipButtonClicked", &CodeMiniGame::OnSkipButtonClicked);
        ops.add<CodeMiniGame>("CloseMiniGame", &CodeMiniGame::CloseMiniGame);
        ops.add<DeathSquareWeb>("OnSkipButtonClicked", &DeathSquareWeb::OnSkipButtonClicked);
        ops.add<DeathSquareWeb>("CloseMiniGame", &DeathSquareWeb::CloseMiniGame);
        return true;
    }();
    (void)done;
}

// The template of a drawn segment: a line in the layout's colour, hidden, copied for each segment.
WebLineController& lineTemplate(LocationBuilder& b, const std::string& name, const std::string& parent) {
    // The name has to be an object of the layout, since colour, layer and order are read from its
    // entry; the width comes from the tunable lineWidth, shared by both puzzles.
    plat::GameObject& go = b.object(name, parent);
    const LocationLayout::ObjectLayout& l = b.layout().object(name);
    auto& line = b.add<plat::LineRenderer>(name);
    line.setWidth(b.layout().tunable("lineWidth"));
    line.setColor(l.color);
    line.setSortingLayerName(l.layer);
    line.setSortingOrder(l.order);
    line.setPositionCount(2);
    auto& controller = b.add<WebLineController>(name);
    controller._lineRenderer = &line;
    go.setActive(false);
    return controller;
}

// A puzzle's skip strip and its close button, both calling the puzzle by name.
void skipAndClose(LocationKit& kit, const std::string& puzzle, const std::string& close,
                  const std::string& strip) {
    LocationBuilder& b = kit.builder();
    // Close and skip reach the puzzle through the names given in registerOperations, so this one
    // function serves both puzzle classes.
    clickTarget(kit, close, puzzle, "CloseMiniGame", puzzle);
    MiniGameUI& ui = puzzleStrip(b, puzzle, "death_square_" + strip, LocName::DeathSquare, strip + "StripPos",
                                 false, false);
    ui.gameObject().setActive(true); // shown with its puzzle
    b.bind(ui.onSkipClickedEvent, puzzle, "OnSkipButtonClicked");
}

// The girl walks brick by brick to her mother, who is happy again and shows the stars.
void buildGirlAndMother(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = b.add<BabyGirlControl>("Controls");
    using Girl = BabyGirlControl::GirlAnimationNames;
    using Mother = BabyGirlControl::MotherAnimationNames;
    b.object("Mother");
    control._mother = &b.skeleton("Mother", {Mother::cry_idle, Mother::happy, Mother::happy_idle});
    control._motherCatcher = &kit.clickTarget("Mother");
    // The bricks are added by rising number, and that order is the path: BabyGirlControl takes
    // them by index, so the Brick numbers in the layout must follow the way to the mother.
    for (int i = 0; i < kit.layout().numbered("Brick"); ++i) {
        auto& brick = kit.pictureItem<ItemDefClick>(numbered("Brick", i));
        // Off until a click on the girl enables the one that is next.
        brick.disableInteractionAtStart = true;
        brick.disableInteractionAtFinish = false; // set as the girl steps on it
        control._bricks.emplace_back(&brick);
    }
    b.object("BabyGirl");
    control._babyGirl = &b.skeleton("BabyGirl", {Girl::click, Girl::click_idle, Girl::idle, Girl::walk});
    control._babyGirlCatcher = &kit.clickTarget("BabyGirl");
    // Hidden below, since the control shows and enables the stars itself on the last brick. The
    // second argument of revealed runs from 0 to 5 across the square's builders, each number used
    // once.
    auto& stars = kit.revealed("Stars", 0);
    stars.gameObject().setActive(false);
    control.FF_Stars = &stars;
    control._happyWomanSound = clip(b, "squareHappyWoman");
    control._womanCrySound = clip(b, "squareWomanCry");
    control._happyGirl = clip(b, "squareHappyGirl");
}

// The bird flies to and fro; the target of the way it faces takes the click that drops its feather.
void buildBird(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("Bird");
    auto& sk = b.skeleton("Bird", {"fly"});
    sk.setStartingAnimation("fly", true);
    // Two states that lead into each other make an endless flight. Each lasts birdLegTime and
    // carries the event that calls AnimationCompleted, where the bird is mirrored and the click
    // target changed.
    auto flight = std::make_shared<plat::AnimatorController>();
    const float leg = layout.tunable("birdLegTime");
    for (const char* state : {"FlyOut", "FlyBack"}) {
        flight->addState(state, leg, false);
        flight->addEvent(state, {1.0f, "AnimationCompleted", {}});
    }
    flight->addTransition({.from = "FlyOut", .to = "FlyBack", .exitTime = 1.0f});
    flight->addTransition({.from = "FlyBack", .to = "FlyOut", .exitTime = 1.0f});
    auto& animator = b.add<plat::Animator>("Bird", flight);
    auto& motion = b.add<AnimatorMotion>("Bird");
    motion.animator = &animator;
    // The leg names must equal the state names above. FlyBack has the perches of FlyOut swapped,
    // so each leg starts where the other ended and the bird does not jump.
    motion.legs = {{"FlyOut", layoutPoint(layout, "BirdPerchLeft"), layoutPoint(layout, "BirdPerchRight")},
                   {"FlyBack", layoutPoint(layout, "BirdPerchRight"), layoutPoint(layout, "BirdPerchLeft")}};
    auto& control = b.add<BirdControl_DeathSquare>("Bird");
    control._bird = &sk;
    control._animator = &animator;
    // Each facing's target draws the bird; the two lie one over the other and turn with it.
    control._clickCatcher = &kit.pictureItem<ItemDefClick>("BirdClickTarget", "Bird");
    auto& flipped = kit.pictureItem<ItemDefClick>("BirdClickTargetFlipped", "Bird");
    // The bird starts unmirrored, so this target waits for the first AnimationCompleted.
    flipped.disableInteractionAtStart = true;
    control._clickCatcherFlipped = &flipped;
    auto& feather = kit.revealed("Feather", 1);
    feather.gameObject().setActive(false);
    control.FF_Feather = &feather;
}

// The man gets up when swiped; while he stands, the magnet he sat on can be taken.
void buildSittingMan(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    using Man = SittingManControl_deatSquare::ManAnimationNames;
    b.object("SittingMan");
    auto& control = b.add<SittingManControl_deatSquare>("Controls");
    control._sittingMan =
        &b.skeleton("SittingMan", {Man::get_up, Man::idle, Man::idle2, Man::sit_down, Man::sit_down2});
    auto& swipe = b.item<SittingManSwipe>("SittingMan");
    swipe.swipeDirection = {b.swipeTunable("manSwipe")};
    swipe.disableInteractionAtFinish = false; // he can be got up again until the magnet is gone
    // Unlike the five other revealed items of the square, the magnet is not set inactive here.
    control.FF_Magnet = &kit.revealed("Magnet", 2);
    control._reactSound = clip(b, "squareManReact");
    control._standUpSound = clip(b, "squareManStandUp");
}

// The old boot swiped off the mat makes room for the pair of shoes; under them lies the coin the
// watch seller takes, and he opens his coat on the watch.
void buildShoesAndSeller(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& shoes = b.add<DeathSquare_ShoeControl>("Controls");
    auto& boot = kit.swipeItem<ItemMovedAfterSwiped>("OldBoot", {b.swipeTunable("bootSwipe")});
    boot.destPoint = layout.tunableVec2("bootMovedTo");
    boot.dur = layout.tunable("bootMoveTime");
    shoes._swipeableShoe = &boot;
    auto& left = kit.dragItem("LeftShoe", "ShoeSpotLeft", {.area = LocationKit::Area::targetRadius});
    auto& right = kit.dragItem("RightShoe", "ShoeSpotRight", {.area = LocationKit::Area::targetRadius});
    shoes._leftShoe = &left;
    shoes._rightShoe = &right;

    auto& seller = b.add<WatchSellerControl>("Controls");
    using Seller = WatchSellerControl::WatchSellerAnimationNames;
    b.object("WatchSeller");
    seller._watchSeller = &b.skeleton("WatchSeller", {Seller::idle, Seller::idle2, Seller::react});
    seller._watchSellerCatcher = &kit.clickTarget("WatchSeller");
    auto& coin =
        kit.dragItem("Coin", "SellerHand", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    coin.gameObject().setActive(false);
    // Waits for both shoes; one shoe alone leaves the coin hidden.
    showWhenAll({&left.actionFinishedEvent, &right.actionFinishedEvent}, coin.gameObject());
    seller._coin = &coin;
    seller._clickSound = clip(b, "squareSellerClick");
    seller._coatSound = clip(b, "squareSellerCoat");
    auto& watch = kit.revealed("Watch", 4);
    watch.gameObject().setActive(false);
    revealOn(coin.actionFinishedEvent, watch);
}

// The basket's lid opens the dot-path lock; the right figure lifts it off the bottle.
void buildBasket(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("Basket");
    // The lid hangs under the hinge, so the local positions CodeMiniGame moves it between are
    // measured from LidHinge and not from the square.
    b.object("LidHinge");
    kit.picture("BasketLid", "LidHinge");
    ClickCatcher& lid = kit.clickTarget("BasketLid");
    auto& bottle = kit.revealed("Bottle", 3);
    bottle.gameObject().setActive(false);

    plat::GameObject& puzzle = b.object("CodeMiniGame");
    kit.picture("CodeBg", "CodeMiniGame");
    kit.clickTarget("CodeBg"); // the square below takes no touch
    auto& game = b.add<CodeMiniGame>("CodeMiniGame");
    const int dots = layout.numbered("CodeDot");
    // The grid is fixed at SIZE x SIZE = 25, and a dot's index stands for its place: dot 7 is row
    // 1, column 2. Any other count is refused before the puzzle is filled.
    if (dots != DotPathLock::SIZE * DotPathLock::SIZE) {
        throw std::runtime_error("layout " + layout.source() + ": the lock needs 25 CodeDot objects");
    }
    for (int i = 0; i < dots; ++i) {
        const std::string name = numbered("CodeDot", i);
        kit.picture(name, "CodeMiniGame");
        game._dots.emplace_back(&kit.clickTarget(name));
    }
    // The layout names the winning dots by index, valid from 0 to 24. They are stored as handles
    // to the same targets as in _dots, because CodeMiniGame finds them again by comparing
    // pointers.
    for (int w : layout.tunableInts("codeWinDots")) {
        if (w < 0 || w >= dots) {
            throw std::runtime_error("layout " + layout.source() + ": a win dot lies outside the grid");
        }
        game._winDots.push_back(game._dots[static_cast<std::size_t>(w)]);
    }
    game._webLinePrefab = &lineTemplate(b, "CodeLine", "CodeMiniGame");
    game._basketTop = &lid;
    game.FF_Bottle = &bottle;
    game._basketOpen = clip(b, "squareBasketOpen");
    skipAndClose(kit, "CodeMiniGame", "CodeClose", "code");
    // The lid's click just shows the puzzle; on the win CodeMiniGame turns off the lid's
    // interaction, so the lock is not opened again this way.
    showOn(lid.OnClicked, puzzle);
    puzzle.setActive(false);
}

// The web behind the boarded door: its dots, each with the threads it may draw shown faintly.
DeathSquareWeb& buildWeb(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    plat::GameObject& puzzle = b.object("WebMiniGame");
    kit.picture("WebBg", "WebMiniGame");
    kit.clickTarget("WebBg");
    auto& web = b.add<DeathSquareWeb>("WebMiniGame");
    const int count = layout.numbered("WebDot");
    // All dots are made before the second loop, since a dot may be paired with one of a higher
    // number: dot 0 can name dot 4 only if that one already exists.
    for (int i = 0; i < count; ++i) {
        const std::string name = numbered("WebDot", i);
        kit.picture(name, "WebMiniGame");
        auto& dot = b.add<WebDots>(name);
        dot.Dot = &kit.clickTarget(name);
        dot.DotCollider = b.find(name).getComponent<plat::Collider2D>();
        web._dots.emplace_back(&dot);
    }
    for (int i = 0; i < count; ++i) {
        WebDots& dot = *web._dots[static_cast<std::size_t>(i)];
        const std::string guide = numbered("WebGuide", i);
        b.object(guide, "WebMiniGame");
        auto& line = b.add<plat::LineRenderer>(guide);
        const LocationLayout::ObjectLayout& l = layout.object(guide);
        // Half as wide as a drawn thread, so a drawn one stands out from its guide.
        line.setWidth(layout.tunable("lineWidth") * 0.5f);
        line.setColor(l.color);
        line.setSortingLayerName(l.layer);
        line.setSortingOrder(l.order);
        // The dot's layout point is relative to its parent, so the puzzle's own point is added: a
        // dot at (1, 2) in a puzzle at (10, 0) gives (11, 2).
        const glm::vec3 from =
            layoutPoint(layout, numbered("WebDot", i)) + layoutPoint(layout, "WebMiniGame");
        std::vector<glm::vec3> star{from};
        for (int p : layout.tunableInts(numbered("WebDot", i) + "_pairs")) {
            if (p < 0 || p >= count) {
                throw std::runtime_error("layout " + layout.source() + ": a web dot is paired with no dot");
            }
            dot.PairDots.emplace_back(web._dots[static_cast<std::size_t>(p)]);
            star.push_back(layoutPoint(layout, numbered("WebDot", p)) + layoutPoint(layout, "WebMiniGame"));
            // Going back to the centre after each pair keeps the line from joining two partners
            // directly. Three pairs give 7 points: centre, a, centre, b, centre, c, centre.
            star.push_back(from);
        }
        line.setPositions(std::move(star));
    }
    web._lineControllerPrefab = &lineTemplate(b, "WebLine", "WebMiniGame");
    web._winSound = clip(b, "squareWebWin");
    skipAndClose(kit, "WebMiniGame", "WebClose", "web");
    puzzle.setActive(false);
    return web;
}

// The catapult breaks the boarded door; the web behind it opens its puzzle, which leaves the ring.
void buildCatapultAndWeb(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    // The door is a child of the hinge, so DOOR_FALLEN, the place CatapultControl drops it to, is
    // local to DoorHinge.
    b.object("DoorHinge");
    plat::SpriteRenderer& door = kit.picture("BoardedDoor", "DoorHinge");
    auto& opener = kit.pictureItem<ItemDefClick>("Web");
    // The web cannot be opened while the door stands; enableOn below turns it on when the catapult
    // finishes.
    opener.disableInteractionAtStart = true;
    opener.disableInteractionAtFinish = false; // opened again after a close
    auto& ring = kit.revealed("Ring", 5);
    ring.gameObject().setActive(false);

    // Two objects play the one stone: Stone is picked up and dropped into the cup, FlyingStone is
    // the one that is shot. CatapultControl sends the first back to the pile in the same call that
    // shows the second.
    auto& stone = kit.dragItem("Stone", "CatapultCup", {.area = LocationKit::Area::targetRadius});
    stone.disableInteractionAtFinish = false; // back on the pile for the next shot
    stone.setDestLayer = true;
    stone.destLayerName = layout.object("Stone").layer;
    stone.destSortingOrder = layout.object("Stone").order;
    kit.picture("FlyingStone").gameObject().setActive(false);
    std::vector<plat::Handle<plat::GameObject>> ropes;
    for (int i = 0; i < layout.numbered("CatapultRope"); ++i) {
        const std::string name = numbered("CatapultRope", i);
        // Set while building, as the catapult's Initialize takes the first rope's y scale as the
        // resting one. The tunable must differ from 1, because touchUp reads a scale of 1 as a
        // full pull.
        kit.picture(name).transform().setLocalScale({1.0f, layout.tunable("ropeRestScale"), 1.0f});
        ropes.emplace_back(&b.find(name));
    }
    auto& catapult = kit.pictureItem<CatapultControl>("Catapult");
    catapult.disableInteractionAtStart = true; // loaded first
    catapult._ropes = std::move(ropes);
    catapult._targetYPos = layout.tunable("catapultPulledY");
    catapult._ballDragable = &stone;
    catapult._door = &door;
    catapult._ball = &b.find("FlyingStone");
    catapult._ballFlyPath = layoutPoints(layout, "StonePath");
    catapult._ballTargetScale = layout.tunableVec2("stoneTargetScale");
    // The number in the name is the order of the cracks: the control shows sprite 0 on the first
    // hit, and the hit after the last sprite breaks the door, so the door takes one more shot than
    // there are sprites.
    for (int i = 0; i < layout.numbered("BoardedDoorCracked"); ++i) {
        catapult._doorSprites.push_back(kit.spriteOf(numbered("BoardedDoorCracked", i)));
    }
    catapult._doorBreak = clip(b, "squareDoorBreak");
    catapult._catapultStratch = clip(b, "squareCatapultStretch");
    catapult._catapultHit = clip(b, "squareCatapultHit");
    catapult._catapultHitWindow = clip(b, "squareCatapultHitWindow");
    enableOn(catapult.actionFinishedEvent, opener);

    DeathSquareWeb& web = buildWeb(kit);
    // The opener can show the puzzle again after each close. Completing the puzzle hides the
    // opener, so there is no way back in through it, and reveals the ring.
    showOn(opener.actionFinishedEvent, web.gameObject());
    hideOn(web.OnMiniGameComplete, opener.gameObject());
    revealOn(web.OnMiniGameComplete, ring);
}

} // namespace

std::filesystem::path deathSquareLayoutPath() {
    return locationLayoutDir() / "part3" / "death_square" / "death_square.json";
}

plat::GameObject& buildDeathSquare(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(deathSquareLayoutPath());
    return buildDeathSquare(engine, layout);
}

plat::GameObject& buildDeathSquare(plat::Engine& engine, const LocationLayout& layout) {
    // Comes first, because the builders below bind the animator event and the puzzle buttons by
    // these names.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("DeathSquare");
    auto& loc = root.addComponent<LocDeathSquare>();
    LocationKit kit(b, loc);

    // Must exist before the builders run: six controls, from BabyGirlControl to
    // RadadControl_DeathSquare, are added to it by its name.
    b.object("Controls");
    kit.picture("Gate");
    buildGirlAndMother(kit);
    buildBird(kit);
    buildSittingMan(kit);
    buildShoesAndSeller(kit);
    buildBasket(kit);
    buildCatapultAndWeb(kit);

    // Radad's door: opened by his key, its click takes the camera there and ends the square.
    auto& door = b.add<DoorControl_DeathSquare>("Controls");
    // The closed and the opened gate are two pictures; this one starts hidden, and the door
    // control gets the handle to it.
    auto& opened = kit.pictureItem<ItemDefClick>("GateOpened");
    opened.gameObject().setActive(false);
    door._doorOpened = &opened;
    door._openDoor = clip(b, "squareDoorOpens");
    door._cameraTarget = &focusPoint(b, "GateFocus");

    using Radad = RadadControl_DeathSquare::RadadAnimNames;
    auto& radad = b.add<RadadControl_DeathSquare>("Controls");
    b.object("RadadPlace");
    b.object("Radad", "RadadPlace");
    radad._radad = &b.skeleton("Radad", {Radad::square_appear, Radad::square_idle_key, Radad::square_idle});
    auto& key =
        kit.dragItem("RadadKey", "GateLock", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    key.gameObject().setActive(false);
    radad._key = &key;
    radad._door = &door;
    radad._keySound = clip(b, "squareKeyPickUp");
    radad._location = &loc;
    radad._cloud = &kit.touchCloud("RadadCloud");

    // Added after the door and Radad's control, since it needs both. It is a component of the
    // Radad object, while his control sits on Controls.
    auto& goal = b.item<LastItem_DeathSquare>("Radad");
    goal.disableInteractionAtStart = true; // Radad himself is no touch target
    goal._door = &door;
    goal._radad = &radad;
    kit.goal(goal);
    return root;
}

} // namespace game
