/*
 * Builds the laboratory from a layout: its objects, their controllers and the events between them.
 * The entry functions load or take the layout, register the operations that events call by name,
 * create the root with its location component, and then run one builder per puzzle through a
 * shared LocationKit. A builder makes its objects, stores handles to them in its controller, and
 * connects events either by name through bind or with a listener. Some builders use objects made
 * by earlier ones, so the order of the calls matters.
 */
#include "locations/prequel/laboratory/LaboratoryPreqScene.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/goals/ItemSafeBase.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemDefDoubleClicked.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "interaction/puzzles/wires/WiresGame.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/WiresBuilder.h"
#include "locations/prequel/laboratory/BirdInter.h"
#include "locations/prequel/laboratory/ColorsControl.h"
#include "locations/prequel/laboratory/CupboardControl.h"
#include "locations/prequel/laboratory/EggControl.h"
#include "locations/prequel/laboratory/GlassPuzzleControl.h"
#include "locations/prequel/laboratory/ItemLast_PreqLaboratory.h"
#include "locations/prequel/laboratory/LocLaboratoryPreq.h"
#include "locations/prequel/laboratory/MixingBottle.h"
#include "locations/prequel/laboratory/MushroomControl.h"
#include "locations/prequel/laboratory/PaperWormController.h"
#include "locations/prequel/laboratory/RustRemoveControl.h"
#include "locations/prequel/laboratory/SnakeEyesControl.h"
#include "locations/prequel/laboratory/TRexControl.h"
#include "locations/prequel/laboratory/WaterGlassControl.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/TextMesh.h"

namespace game {

namespace {

// Gives controller methods the names under which bind refers to them. A name here must match the
// string used in the builders exactly, including those put together at run time. The static
// constant makes the lambda run once per process, however often the location is built.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<CupboardControl>("rockLeftMoved", &CupboardControl::rockLeftMoved);
        ops.add<CupboardControl>("rockRightMoved", &CupboardControl::rockRightMoved);
        ops.add<CupboardControl>("keyPlaced", &CupboardControl::keyPlaced);
        ops.add<GlassPuzzleControl>("onPart1Placed", &GlassPuzzleControl::onPart1Placed);
        ops.add<GlassPuzzleControl>("onPart2Placed", &GlassPuzzleControl::onPart2Placed);
        ops.add<MushroomControl>("crowbarPlaced", &MushroomControl::crowbarPlaced);
        ops.add<PaperWormController>("paperClicked", &PaperWormController::paperClicked);
        ops.add<PaperWormController>("tapePlaced", &PaperWormController::tapePlaced);
        ops.add<RustRemoveControl>("rustRemoverPlaced", &RustRemoveControl::rustRemoverPlaced);
        ops.add<SnakeEyesControl>("doubleClicked", &SnakeEyesControl::doubleClicked);
        ops.add<TRexControl>("scissorsPlaced", &TRexControl::scissorsPlaced);
        ops.add<WaterGlassControl>("glassPlaced", &WaterGlassControl::glassPlaced);
        ops.add<WaterGlassControl>("glassCollected", &WaterGlassControl::glassCollected);
        ops.add<ColorsControl>("bottlePlacedOnTable", &ColorsControl::bottlePlacedOnTable);
        ops.add<ItemLast_PreqLaboratory>("boxOnTableClicked", &ItemLast_PreqLaboratory::boxOnTableClicked);
        ops.add<ItemLast_PreqLaboratory>("onWireGameFinished", &ItemLast_PreqLaboratory::onWireGameFinished);
        ops.add<ItemLast_PreqLaboratory>("onSafeUnlocked", &ItemLast_PreqLaboratory::onSafeUnlocked);
        ops.add<ItemLast_PreqLaboratory>("onCrystalSwiped", &ItemLast_PreqLaboratory::onCrystalSwiped);
        ops.add<ItemLast_PreqLaboratory>("crystalClicked", &ItemLast_PreqLaboratory::crystalClicked);
        return true;
    }();
    (void)done;
}

// The bird on its egg.
void buildBird(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = kit.controller<EggControl>("EggControl", true);
    b.object("Bird");
    control.birdAnim = &b.skeleton("Bird", {EggControl::IDLE, EggControl::FAKE, EggControl::JUMP});
    auto& bird = b.item<BirdInter>("Bird");
    // The bird is tapped and swiped again and again, so finishing one interaction must not switch
    // it off. EggControl locks it for the length of an animation instead.
    bird.disableInteractionAtFinish = false;
    control.bird = &bird;
    // The listeners here and below capture handles and test them before use, because the object
    // may be gone by the time the event fires.
    plat::Handle<EggControl> ref(&control);
    bird.OnClicked.add([ref] {
        if (ref) {
            ref->onBirdClicked();
        }
    });
    bird.OnSwiped.add([ref](SwipeDirection d) {
        if (ref) {
            ref->onBirdSwiped(d);
        }
    });
    control.birdClickSound = b.sound("preqLabBird").clip;
    control.birdWingsSound = b.sound("preqLabWings").clip;
    // The number passed with a find is its index. Over the whole scene the finds run from 0, this
    // egg, to 8, the flask, and each index is used once.
    control.egg = &kit.revealed("Egg", 0);
}

// The glass figure and its two lost parts.
void buildGlassFigure(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("GlassFigure");
    auto& control = kit.controller<GlassPuzzleControl>("GlassPuzzleControl");
    control.redDiamond = &kit.findable("RedDiamond", 1);
    auto& part1 = kit.dragItem("GlassPart1", "GlassFigure", {.usedUp = true});
    // The second argument is the name of the object that carries the controller, so it has to
    // equal the name given to kit.controller above.
    b.bind(part1.actionFinishedEvent, "GlassPuzzleControl", "onPart1Placed");
    auto& part2 = kit.dragItem("GlassPart2", "GlassFigure", {.usedUp = true});
    b.bind(part2.actionFinishedEvent, "GlassPuzzleControl", "onPart2Placed");
}

// The cupboard behind its two rocks, its key and what its doors hold.
void buildCupboard(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("Cupboard");
    auto& control = kit.controller<CupboardControl>("CupboardControl");
    auto& left = kit.shelf("DoorLeft", "DoorLeftOpened");
    auto& right = kit.shelf("DoorRight", "DoorRightOpened");
    // Both doors start locked. CupboardControl enables a door only when the key is placed and the
    // rock on its side has moved.
    left.isInteractionEnabledAtStart = false;
    right.isInteractionEnabledAtStart = false;
    control.shelfLeft = &left;
    control.shelfRight = &right;
    // The microscope lies behind the right door, so reaching it takes the key and the right rock,
    // but not the left one.
    kit.findable("Microscope", 4, {.parent = "DoorRightOpened"});
    auto& key = kit.dragItem("Key", "CupboardLock", {.usedUp = true});
    b.bind(key.actionFinishedEvent, "CupboardControl", "keyPlaced");
    const LocationLayout& layout = b.layout();
    // The side name forms the other names. For Left the object is RockLeft, its swipe is read from
    // RockLeftAway, the operation is rockLeftMoved and the resting place is RockLeftAsidePos.
    // Renaming one of these in the layout or in registerOperations breaks the link.
    for (const char* side : {"Left", "Right"}) {
        const std::string rock = std::string("Rock") + side;
        auto& item = kit.swipeItem(rock, {b.swipeTunable(rock + "Away")});
        b.bind(item.actionFinishedEvent, "CupboardControl", std::string("rock") + side + "Moved");
        // The rock rolls aside.
        plat::Handle<plat::GameObject> stone(&item.gameObject());
        // The layout gives only x and y, so z becomes 0. The position is local to the rock's
        // parent, as moveLocal expects. It is copied into the listener, which runs long after the
        // layout may be gone.
        const glm::vec3 aside(layout.tunableVec2(rock + "AsidePos"), 0.0f);
        // A plain pointer to the engine is captured rather than the builder, which is a local of
        // buildLaboratoryPreq and ends with it.
        plat::Engine* engine = &b.engine();
        item.actionFinishedEvent.addListener([stone, aside, engine] {
            if (stone) {
                engine->tweens().moveLocal(*stone, aside, 0.5f);
            }
        });
    }
}

// The stuck middle shelf and the crowbar from the cupboard that forces it.
void buildMidShelf(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& control = kit.controller<MushroomControl>("MushroomControl");
    control.midShelf = &kit.shelf("MidShelf", "MidShelfOpened");
    // The controller gets two positions for the opened shelf: the one the layout places it at and
    // a separate tunable for the forced state.
    control.openStatePos_1 = layout.object("MidShelfOpened").pos;
    control.openStatePos_2 = layout.tunableVec2("midShelfForcedPos");
    control.shelfInnerPart = &kit.picture("ShelfInner", "MidShelfOpened").gameObject();
    // The mushroom hangs on the inner part, and that on the opened shelf, so it moves and hides
    // together with them.
    kit.findable("Mushroom", 2, {.parent = "ShelfInner"});
    b.object("MidShelfSpot", "MidShelfOpened");
    // The crowbar is a child of the opened left door, so the player needs the key and the left
    // rock first, and buildCupboard has to run before this function.
    auto& crowbar = kit.dragItem("Crowbar", "MidShelfSpot", {.parent = "DoorLeftOpened", .usedUp = true});
    crowbar.changeDestParent = false;
    control.crowbar = &crowbar;
    b.bind(crowbar.actionFinishedEvent, "MushroomControl", "crowbarPlaced");
}

// The paper that rolls up again unless taped, and the worm drawn on it.
void buildPaper(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = kit.controller<PaperWormController>("PaperWormController");
    auto& closed = kit.picture("PaperClosed");
    auto& opened = kit.picture("PaperOpened");
    opened.gameObject().setActive(false);
    control.paperClosedState = &closed.gameObject();
    control.paperOpenedState = &opened.gameObject();
    // One click has two receivers: paperClicked on the controller, bound here by name, and the
    // listener below, which swaps the closed picture for the opened one. The controller holds both
    // objects as well, so it can swap them back.
    auto& opener = kit.clickTarget("PaperClosed", "PaperWormController", "paperClicked");
    plat::Handle<plat::GameObject> closedRef(&closed.gameObject());
    plat::Handle<plat::GameObject> openedRef(&opened.gameObject());
    opener.OnClicked.addListener([closedRef, openedRef] {
        if (closedRef && openedRef) {
            closedRef->setActive(false);
            openedRef->setActive(true);
        }
    });
    // As a child of the opened paper the worm is out of sight while the paper is rolled up.
    auto& worm = kit.revealed("Worm", 3, "PaperOpened");
    b.object("TapeSpot", "PaperOpened"); // a corner: the worm stays in sight
    auto& tape = kit.dragItem("Tape", "TapeSpot");
    control.tape = &tape;
    b.bind(tape.actionFinishedEvent, "PaperWormController", "tapePlaced");
    plat::Handle<ItemDefClick> wormRef(&worm);
    // The tape finishing also has two receivers: the controller learns that the paper is held, and
    // this listener makes the worm clickable.
    tape.actionFinishedEvent.addListener([wormRef] {
        if (wormRef) {
            wormRef->enableInteraction(true);
        }
    });
}

// The corroded spot, its remover and the bottle beneath it.
void buildRust(LocationKit& kit, ItemDefDrag_2& hiddenBottle) {
    // The bottle is made in buildColours, which also locks it at start. This function only hands
    // it to the rust controller, so it must be called after the room bottles exist.
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& control = kit.controller<RustRemoveControl>("RustRemoveControl");
    control.rust = &kit.picture("Rust");
    control.liquidLine = &kit.picture("RemoverLiquid").gameObject();
    // The remover is dropped on the rust itself. The controller also gets its object with a
    // position and a rotation, which it needs to show the spill.
    auto& remover = kit.dragItem("RustRemover", "Rust");
    control.rustRemover = &remover.gameObject();
    control.removerSpillPos = layout.tunableVec2("removerSpillPos");
    control.removerSpillRotation = layout.tunable("removerSpillRotation");
    control.bottle_5 = &hiddenBottle;
    b.bind(remover.actionFinishedEvent, "RustRemoveControl", "rustRemoverPlaced");
}

// The eyes in the hole and the snake they belong to.
void buildSnake(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = kit.controller<SnakeEyesControl>("SnakeEyesControl", true);
    kit.picture("Hole");
    kit.picture("Eyes");
    // The picture call above made the object; this adds the double-click component to that same
    // object.
    auto& eyes = b.item<ItemDefDoubleClicked>("Eyes");
    // One finished double click leaves the eyes interactive, so it is SnakeEyesControl that
    // decides when they stop reacting.
    eyes.disableInteractionAtFinish = false;
    control.eyesClicker = &eyes;
    control.eyes_1 = b.look("Eyes");
    control.eyes_2 = b.look("EyesStaring");
    b.bind(eyes.actionFinishedEvent, "SnakeEyesControl", "doubleClicked");
    b.object("SnakeAnim");
    control.snakeAnim = &b.skeleton("SnakeAnim", {SnakeEyesControl::APPEAR, SnakeEyesControl::IDLE});
    auto& snake = kit.findable("Snake", 5);
    control.snake = &snake;
    control.booSound = b.sound("preqLabBoo").clip;
    // Caught: it leaves its hole.
    plat::Handle<plat::SkeletonAnimation> anim = control.snakeAnim;
    // The animated snake and the findable one are separate objects. Without this listener the
    // skeleton would stay visible in the hole after the snake had been collected.
    snake.actionFinishedEvent.addListener([anim] {
        if (anim) {
            anim->gameObject().setActive(false);
        }
    });
}

// The dinosaur under its vines, the scissors and the books at its feet.
void buildTRex(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("TRex");
    auto& books = kit.revealed("Books", 6);
    auto& control = kit.controller<TRexControl>("TRexControl", true);
    // The count comes from the layout: with three vines the loop makes Vine0, Vine1 and Vine2.
    // Numbering therefore starts at 0 and must have no gaps.
    for (int i = 0; i < layout.numbered("Vine"); ++i) {
        control.vines.emplace_back(&kit.picture("Vine" + std::to_string(i)));
    }
    control.booksStack = &books;
    // There are two pairs of scissors: this picture, which the controller drives with an open and
    // a closed sprite, and the item dragged by the player, whose arrival calls scissorsPlaced.
    control.scissors = &kit.picture("ScissorsCutting");
    control.scissorsOpened = b.look("ScissorsCutting");
    control.scissorsClosed = b.look("ScissorsClosed");
    // Points are added in index order, so renumbering them in the layout changes the order in
    // which the controller gets them.
    for (int i = 0; i < layout.numbered("ScissorsPoint"); ++i) {
        control.scissorsWaypoints.push_back(layout.object("ScissorsPoint" + std::to_string(i)).pos);
    }
    control.scissorsSound = b.sound("preqLabScissors").clip;
    auto& scissors = kit.dragItem("Scissors", "TRex", {.usedUp = true});
    b.bind(scissors.actionFinishedEvent, "TRexControl", "scissorsPlaced");
}

// The dripping plant and the glass it fills.
void buildPlant(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = kit.controller<WaterGlassControl>("WaterGlassControl", true);
    b.object("Plant");
    auto& plant = b.skeleton("Plant", {WaterGlassControl::DROP_IDLE, WaterGlassControl::DROP_IN_GLASS,
                                       WaterGlassControl::IDLE_GLASS, WaterGlassControl::IDLE_NO_GLASS});
    control.plantAnim = &plant;
    control.dropletSound = b.sound("preqLabDroplet").clip;
    auto& full = kit.revealed("GlassFull", 7);
    // The full glass is a second object beside the one the player drags. It stays hidden until
    // that one is placed, then shows, and takes clicks only after the plant has poured.
    full.gameObject().setActive(false);
    auto& glass = kit.dragItem("Glass", "PlantSpot", {.usedUp = true});
    b.bind(glass.actionFinishedEvent, "WaterGlassControl", "glassPlaced");
    b.bind(full.actionFinishedEvent, "WaterGlassControl", "glassCollected");
    // The glass stands under the drip and is full once the plant has poured.
    plat::Handle<ItemDefClick> fullRef(&full);
    glass.actionFinishedEvent.addListener([fullRef] {
        if (fullRef) {
            fullRef->gameObject().setActive(true);
        }
    });
    plant.onComplete.add([fullRef](plat::TrackEntry& e) {
        // The plant's other animations complete through this callback too, so the name is checked.
        // Without the check the end of an idle pass could open the glass before it is filled.
        if (fullRef && e.animationName() == WaterGlassControl::DROP_IN_GLASS) {
            fullRef->enableInteraction(true);
        }
    });
}

// The five bottles brought to the table, and the flask they are poured into.
void buildColours(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& control = kit.controller<ColorsControl>("ColorsControl", true);
    kit.picture("Table");
    auto& table = kit.clickTarget("Table");
    control.tableWithBottles = &table;
    for (int i = 0; i < layout.numbered("TableSpot"); ++i) {
        b.object("TableSpot" + std::to_string(i), "Table");
    }
    std::vector<ItemDefDrag_2*> roomBottles;
    // Bottle i belongs to TableSpot i, so the layout needs a spot for each bottle. They share one
    // operation, which takes no argument and so is not told which bottle arrived.
    for (int i = 0; i < layout.numbered("Bottle"); ++i) {
        const std::string name = "Bottle" + std::to_string(i);
        auto& bottle = kit.dragItem(name, "TableSpot" + std::to_string(i));
        b.bind(bottle.actionFinishedEvent, "ColorsControl", "bottlePlacedOnTable");
        roomBottles.push_back(&bottle);
    }

    // The view is made here, together with its closer, and has to exist before the lookup by name
    // below.
    auto& closer = kit.closeView("TableView");
    control.darkBgCloser = &closer;
    plat::GameObject& view = b.find("TableView");
    plat::Handle<plat::GameObject> viewRef(&view);
    table.OnClicked.addListener([viewRef] {
        if (viewRef) {
            viewRef->setActive(true);
        }
    });
    control.flask = &kit.picture("Flask", "TableView");
    control.waterInFlask = &kit.picture("WaterInFlask", "TableView");
    b.object("FlaskSpot", "TableView");
    auto& findable = kit.findable("FlaskFindable", 8, {.parent = "TableView"});
    // Two flasks stand in the view: the plain picture that takes the water, and this findable one,
    // which stays hidden until the mixing is won.
    findable.gameObject().setActive(false);
    control.flaskFindable = &findable;
    b.object("Boom", "TableView");
    control.boomAnim = &b.skeleton("Boom", {ColorsControl::BOOM});
    // The winning colour is the tint of the findable flask, so retinting that object in the layout
    // also changes the colour the mixture aims for. The failing colour is fixed here.
    control.winColor = b.get<plat::SpriteRenderer>("FlaskFindable").color();
    control.failColor = plat::Color{0.3f, 0.25f, 0.2f, 1.0f};
    const std::vector<int> order = layout.tunableInts("bottleOrder");
    std::vector<MixingBottle*> byId;
    for (int i = 0; i < layout.numbered("MixBottle"); ++i) {
        const std::string name = "MixBottle" + std::to_string(i);
        // These are the close-up bottles inside the table view, a separate set from the bottles
        // carried through the room.
        auto& bottle = kit.dragItem<MixingBottle>(name, "FlaskSpot", {.parent = "TableView"});
        bottle.id = i;
        bottle.pourPos = layout.tunableVec2("pourPos");
        bottle.tube = &kit.picture(name + "Tube", name).gameObject();
        bottle.water = &kit.picture(name + "Water", name);
        bottle.tubeStream = &kit.picture(name + "Stream", name);
        // The splash is a child of the view and not of the bottle, unlike the tube, water and
        // stream, so it does not move or turn with the bottle.
        bottle.waterStream = &kit.picture(name + "Splash", "TableView");
        byId.push_back(&bottle);
    }
    for (int id : order) {
        // Turns ids into pouring order. With three bottles and the order {2, 0, 1} the list would
        // hold MixBottle2, MixBottle0, MixBottle1. An id without a bottle, a negative one
        // included, makes at() throw instead of reading past the end.
        control.bottles.emplace_back(byId.at(static_cast<std::size_t>(id)));
    }
    control.pourWaterSound = b.sound("preqLabPour").clip;
    control.rightColorSound = b.sound("preqLabRightColor").clip;
    control.wrongColorSound = b.sound("preqLabWrongColor").clip;
    // The view starts closed; a click on the table opens it.
    view.setActive(false);

    // The rust hides the last bottle.
    ItemDefDrag_2& hidden = *roomBottles.back();
    // With five bottles this is Bottle4, which the rust controller knows as bottle_5. The layout
    // must have at least one bottle, since back() needs a non-empty list.
    hidden.disableInteractionAtStart = true;
    buildRust(kit, hidden);

    // The poster on the wall shows the order; a tap brings it close.
    kit.picture("ColorPoster");
    // The goal later looks up this click catcher by the object's name and switches it off when it
    // activates.
    auto& poster = kit.clickTarget("ColorPoster");
    auto& posterCloser = kit.closeView("PosterView");
    kit.picture("PosterBig", "PosterView");
    plat::Handle<plat::GameObject> posterView(&b.find("PosterView"));
    poster.OnClicked.addListener([posterView] {
        if (posterView) {
            posterView->setActive(true);
        }
    });
    (void)posterCloser;
    posterView->setActive(false);
}

// The goal: the sparking box, its wires and safe, and the crystal the safe lifts.
void buildGoal(LocationKit& kit, const Location& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("Box");
    auto& goal = kit.goal(b.item<ItemLast_PreqLaboratory>("Box"));
    goal.disableInteractionAtStart = true; // asleep until everything is found
    // The box's click shares the goal's collider.
    auto& box = b.add<ClickCatcher>("Box");
    // The goal component sits on the object Box, so the events of the wires, the safe and the
    // crystal are bound to that name as well.
    b.bind(box.OnClicked, "Box", "boxOnTableClicked");
    goal.boxOnTable = &box;
    goal.boxOnTableWiresConnected = b.look("BoxConnected");
    b.object("Sparks", "Box");
    goal.sparkAnim = &b.skeleton("Sparks", {ItemLast_PreqLaboratory::SPARKS});
    for (int i = 0; i < layout.numbered("Lamp"); ++i) {
        goal.lamps.emplace_back(&kit.picture("Lamp" + std::to_string(i)).gameObject());
    }
    // Fetched, not made: the poster comes from buildColours, which therefore has to run first.
    goal.colorHintPoster = &b.get<ClickCatcher>("ColorPoster");

    // The wires.
    goal.wireCloser = &kit.closeView("WireGameBg");
    goal.wireGameBg = &b.find("WireGameBg");
    kit.picture("WiresPanel", "WireGameBg");
    b.collider("WiresPanel");
    auto& wires = b.add<WiresGame>("WiresPanel");
    wires.radius = layout.tunable("wiresRadius");
    wires.shiftUp = layout.tunable("wiresShiftUp");
    WiresBuilder::build(b, wires, "WiresPanel", layout.tunable("wiresLineWidth"), "VeryTop");
    goal.wireGame = &wires;
    // Scratched inside the box's lid: the safe's code, read once the wires are open.
    std::string code;
    // The digits 1, 8 and 4 become the text 184. Building it from SAFE_CODE keeps the hint, the
    // safe and the table digits in step when the code changes.
    for (int digit : ItemLast_PreqLaboratory::SAFE_CODE) {
        code += std::to_string(digit);
    }
    kit.text("WiresCode", "WiresPanel", layout.tunable("wiresCodeSize")).setText(code);
    b.bind(wires.OnGameFinished, "Box", "onWireGameFinished");
    // The goal attaches its skip handler to this overlay in Initialize, so the handle has to be
    // filled in by then; a null one is passed over and leaves the skip without effect.
    goal.wireMiniUI = &MiniGameUIBuilder::build(b.engine(), b.find("WireGameBg"), "preq_lab_wires",
                                                loc.locName(), layout.tunableVec2("wiresUiPos"));

    // The safe.
    goal.safeCloser = &kit.closeView("SafeGameBg");
    goal.safeGameBg = &b.find("SafeGameBg");
    kit.picture("SafePanel", "SafeGameBg");
    b.collider("SafePanel");
    kit.picture("Safe", "SafePanel"); // its lock
    auto& safe = b.item<ItemSafeBase>("Safe");
    safe.disableInteractionAtStart = true; // touched through its buttons
    // Button i stands for digit i of the code, because enterCode compares btns[i] with
    // SAFE_CODE[i]. The buttons must therefore be numbered in reading order, and a digit without a
    // button is passed over when the puzzle is skipped.
    for (int i = 0; i < layout.numbered("SafeBtn"); ++i) {
        const std::string name = "SafeBtn" + std::to_string(i);
        kit.picture(name, "SafePanel");
        auto& btn = b.item<ItemSafeNumBtn>(name);
        // A digit is set by repeated clicks, so a button has to stay usable after each one.
        btn.disableInteractionAtFinish = false;
        btn.numTextMesh = &kit.text(name + "Digit", name, layout.tunable("safeDigitSize"));
        safe.btns.emplace_back(&btn);
    }
    goal.safe = &safe;
    b.bind(safe.OnSafeUnlocked, "Box", "onSafeUnlocked");
    goal.safeMiniUI = &MiniGameUIBuilder::build(b.engine(), b.find("SafeGameBg"), "preq_lab_safe",
                                                loc.locName(), layout.tunableVec2("safeUiPos"));

    // The crystal.
    goal.crystalContainer = &kit.picture("CrystalContainer").gameObject();
    goal.containerTopPos = layout.tunable("containerTopPos");
    // The crystal is a child of its container and rides up with it. Its own rise to crystalTopPos
    // is measured inside the container, while containerTopPos is measured in the container's
    // parent.
    kit.picture("Crystal", "CrystalContainer");
    goal.crystal = &kit.clickTarget("Crystal", "Box", "crystalClicked");
    goal.crystalTopPos = layout.tunable("crystalTopPos");
    // A child of the crystal, so the shine follows it while it hovers.
    goal.crystalShine = &kit.picture("CrystalShine", "Crystal").gameObject();
    // Swiping up raises the crystal. The swiper hangs on the container, so it is already at the
    // right height when the goal shows it after the lift.
    auto& swiper = kit.swipeItem("CrystalSwiper", {SwipeDirection::up}, "CrystalContainer");
    goal.crystalSwiper = &swiper.gameObject();
    b.bind(swiper.actionFinishedEvent, "Box", "onCrystalSwiped");
    b.object("TableDigits");
    goal.tableDigitsParent = &b.find("TableDigits");
    // The goal's Initialize writes one digit of the code into each text, in this order, and the
    // parent stays hidden until the safe has opened.
    for (int i = 0; i < layout.numbered("TableDigit"); ++i) {
        goal.tableDigitTexts.emplace_back(
            &kit.text("TableDigit" + std::to_string(i), "TableDigits", layout.tunable("tableDigitSize")));
    }
}

} // namespace

std::filesystem::path laboratoryPreqLayoutPath() {
    return locationLayoutDir() / "prequel" / "laboratory" / "laboratory.json";
}

plat::GameObject& buildLaboratoryPreq(plat::Engine& engine) {
    // The layout lasts only for this call, which the build can rely on but listeners that fire
    // later cannot.
    const LocationLayout layout = LocationLayout::fromFile(laboratoryPreqLayoutPath());
    return buildLaboratoryPreq(engine, layout);
}

plat::GameObject& buildLaboratoryPreq(plat::Engine& engine, const LocationLayout& layout) {
    // Done before the builders run, so the names they bind are already registered.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Preq_Laboratory");
    // The location component has to be on the root before the kit is made, because the kit takes a
    // reference to it.
    auto& loc = root.addComponent<LocLaboratoryPreq>();
    LocationKit kit(b, loc);
    buildBird(kit);
    buildGlassFigure(kit);
    buildCupboard(kit);
    buildMidShelf(kit);
    buildPaper(kit);
    buildSnake(kit);
    buildTRex(kit);
    buildPlant(kit);
    buildColours(kit);
    buildGoal(kit, loc);
    return root;
}

} // namespace game
