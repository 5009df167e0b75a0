/*
 * Builds the whole location from its layout: each build function makes one puzzle's pictures and
 * items, then hands them to a control component through its fields. Most controls sit on the
 * shared "Controls" object, which is therefore made first. Names tie the code to the layout, and a
 * parent has to be built before the pieces placed under it. The door, its goal and the table come
 * last because each is handed the one before it. Many pieces start hidden or disabled and wait for
 * a control or a finished drag to turn them on.
 */
#include "locations/part3/secret_stairs/SecretStairsScene.h"

#include "core/camera/CamFocusData.h"
#include "interaction/drag/DragSlot.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemDefSpin.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part3/secret_stairs/DeerControl.h"
#include "locations/part3/secret_stairs/DoorControl.h"
#include "locations/part3/secret_stairs/DungeonBagsControl.h"
#include "locations/part3/secret_stairs/DungeonRopeControl.h"
#include "locations/part3/secret_stairs/DungeonStampControl.h"
#include "locations/part3/secret_stairs/IronFormDragToSlots.h"
#include "locations/part3/secret_stairs/LastItem_SecretStairs.h"
#include "locations/part3/secret_stairs/LocSecretStairs.h"
#include "locations/part3/secret_stairs/QuiverControl.h"
#include "locations/part3/secret_stairs/RubberControl.h"
#include "locations/part3/secret_stairs/SecretStairsPlatformControl.h"
#include "locations/part3/secret_stairs/StarirsWoodMiniGame.h"
#include "locations/part3/secret_stairs/WoodMetalForm.h"
#include "locations/part3/secret_stairs/WoodTableControl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/tween/TweenManager.h"

#include <string>

namespace game {

namespace {

// Names the puzzle's root object, the parent of its pieces and the target of the skip button's
// binding, so these have to agree.
constexpr const char* kPuzzle = "WoodMiniGame";

// The static local runs the registration once per process, however often the scene is built. The
// strings are the ones used by the bag animation's event and the skip button's binding, so a
// renamed operation has to change in both places.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<DungeonBagsControl>("OnBagAnimationComplete", &DungeonBagsControl::OnBagAnimationComplete);
        ops.add<StarirsWoodMiniGame>("OnSkipButtonClicked", &StarirsWoodMiniGame::OnSkipButtonClicked);
        return true;
    }();
    (void)done;
}

// A drag onto a marker that shows only once the item lies there.
ItemDefDrag_2& dragOntoMarker(LocationKit& kit, const std::string& item, const std::string& marker,
                              const std::string& markerParent = {}) {
    // The marker is built before the drag that names it as its target.
    kit.picture(marker, markerParent);
    auto& drag = kit.dragItem(item, marker, {.usedUp = true, .area = LocationKit::Area::targetRadius});
    drag.startDestTransformOn = false;
    return drag;
}

void buildDeer(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& deer = b.add<DeerControl>("Controls");
    // The numbers given to the findables run from 0 for the deer to 5 for the letter across these
    // functions, with no repeat. This one starts disabled, as its horns come first.
    deer._deer = &kit.findable<ItemDefClick>("Deer", 0, {.startsDisabled = true});
    for (const char* side : {"Left", "Right"}) {
        // For "Left" the item is HornLeft and its marker DeerHornLeftOn; the layout has to use the
        // same pattern.
        const std::string horn = std::string("Horn") + side;
        deer._horns.emplace_back(&dragOntoMarker(kit, horn, "DeerHorn" + std::string(side) + "On"));
    }
}

void buildQuiver(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& quiver = b.add<QuiverControl>("Controls");
    quiver._collectableClickCatcher = &kit.findable<ItemDefClick>("Quiver", 1, {.startsDisabled = true});
    // The layout's count of arrows sets the loop, so one more arrow there joins the quiver's
    // condition without a change here.
    for (int i = 0; i < kit.layout().numbered("Arrow"); ++i) {
        quiver._dragableArrows.emplace_back(&kit.dragItem(
            numbered("Arrow", i), "Quiver", {.usedUp = true, .area = LocationKit::Area::targetRadius}));
    }
}

// The band hangs from its hook with the rock on its end; the rock breaks where it falls.
void buildRubber(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("RubberBand");
    auto& band = b.item<RubberControl>("RubberBand");
    band._desiredScale = layout.tunableVec2("rubberFullScale");
    // This marker is the band's child, so stretching the band moves it. The rock is built outside
    // the band and does not inherit the stretch; RubberControl copies the marker's position to it
    // instead.
    band._rubberTargetPos = &b.object("RubberEnd", "RubberBand");
    kit.picture("Rock");
    band._rubberFastening = &b.find("Rock");
    band._rubberFasteningFloorPos = glm::vec3(layout.tunableVec2("rockFloor"), 0.0f);
    plat::GameObject& broken = b.object("BrokenRock");
    kit.picture("RockPieceLeft", "BrokenRock");
    kit.picture("RockPieceRight", "BrokenRock");
    // The crystal lies under BrokenRock, so it cannot be seen or taken until the band's Break
    // routine activates that parent.
    kit.findable<ItemDefClick>("Crystal", 2, {.parent = "BrokenRock"});
    broken.setActive(false);
    band._brokenRockParent = &broken;
    band._wormSound = clip(b, "rubberStretch");
    band._glassBreakSound = clip(b, "rockBreaks");
}

// The wheel turns the platform with the shape on it; the shape's socket is drawn beside its path.
void buildPlatform(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& platform = b.add<SecretStairsPlatformControl>("Controls");
    kit.picture("Wheel");
    auto& wheel = b.item<ItemDefSpin>("Wheel");
    wheel.SpeenSpeed = kit.layout().tunable("wheelSpinSpeed");
    wheel.disableInteractionAtFinish = false; // turned as long as the player likes
    platform._wheel = &wheel;
    // As a child of the wheel the shape is carried round by the wheel's own rotation; no other
    // code here moves it.
    kit.picture("RotatingShape", "Wheel");
    platform._clickCatcher = &kit.clickTarget("RotatingShape");
    // If no collider were found here, shapesOverlap() would return false each time and the shape
    // could not be collected.
    platform._rotatingShapeCollider = b.find("RotatingShape").getComponent<plat::Collider2D>();
    kit.picture("ShapeSpot");
    b.collider("ShapeSpot");
    auto* spot = b.find("ShapeSpot").getComponent<plat::Collider2D>();
    spot->setEnabled(false); // only measured, never touched
    platform._collectingShapeCollider = spot;
    auto& shape = kit.findable<ItemDefClick>("Shape", 3, {.startsDisabled = true});
    shape.gameObject().setActive(false);
    platform.FF_Shape = &shape;
}

// The bags on the rope behind the feathers; the animator's fall of each bag is its move to the floor.
DungeonBagsControl& buildBags(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("Bags");
    auto& bags = b.add<DungeonBagsControl>("Bags");
    bags.FF_Bag = &kit.findable<ItemDefClick>("Pouch", 4, {.startsDisabled = true});
    const float fall = layout.tunable("bagFallTime");
    auto states = std::make_shared<plat::AnimatorController>();
    states->addState("Idle", 1.0f, true);
    // Each trigger constant is at once the picture's name, the swipe item's name, the animator
    // state and the trigger that enters it. Changing a constant therefore means changing the
    // layout's names too, and the two bag names looked up below.
    for (const char* trigger : {DungeonBagsControl::GREEN_BAG_TRIGGER, DungeonBagsControl::RED_BAG_TRIGGER}) {
        const std::string name = trigger;
        kit.picture(name);
        auto& bag = b.item<ItemDefSwipe_2>(name);
        bag.disableInteractionAtStart = true;
        bag.swipeDirection = {SwipeDirection::down};
        (name == DungeonBagsControl::GREEN_BAG_TRIGGER ? bags._greenBag : bags._redBag) = &bag;
        states->addState(name, fall, false);
        // The event calls the operation registered under this name in registerOperations(),
        // telling the control that this bag's fall is over.
        states->addEvent(name, {1.0f, "OnBagAnimationComplete", {}});
        states->addTransition({.to = name, .trigger = name});
    }
    auto& animator = b.add<plat::Animator>("Bags", states);
    bags._bagsAnimator = &animator;
    // The states hold no movement themselves: entering one starts a tween that lasts the same
    // bagFallTime, so the fall and its state keep the same length. The floor points are read now
    // and captured by value, because the callback runs long after the layout passed in may be
    // gone; the bags are held by handle for the same reason.
    animator.onStateEntered.add([green = plat::Handle<plat::GameObject>(&b.find("GreenBag")),
                                 red = plat::Handle<plat::GameObject>(&b.find("RedBag")),
                                 greenFloor = layoutPoint(layout, "GreenBagFloor"),
                                 redFloor = layoutPoint(layout, "RedBagFloor"),
                                 fall](const std::string& state) {
        const bool isGreen = state == DungeonBagsControl::GREEN_BAG_TRIGGER;
        // Entering Idle, which is neither bag's state, must not start a fall.
        if (!isGreen && state != DungeonBagsControl::RED_BAG_TRIGGER) {
            return;
        }
        if (plat::GameObject* bag = (isGreen ? green : red).get()) {
            bag->engine()
                .tweens()
                .moveLocal(*bag, isGreen ? greenFloor : redFloor, fall)
                .setEase(plat::Ease::InQuad);
        }
    });
    return bags;
}

void buildRope(LocationKit& kit, DungeonBagsControl& bags) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& rope = b.add<DungeonRopeControl>("Controls");
    // The rope works on the bags control directly, which is why buildBags() has to run first and
    // return it.
    rope._bagsControl = &bags;
    rope._feathers = &kit.picture("Feathers");
    rope._feathersDropPos = glm::vec3(layout.tunableVec2("feathersDrop"), 0.0f);
    // Only the z angle comes from the layout, since the feathers turn within the picture plane.
    rope._feathersDropPosRotation = {0.0f, 0.0f, layout.tunable("feathersDropAngle")};
    rope._knife =
        &kit.dragItem("Knife", "RopeKnot", {.usedUp = true, .area = LocationKit::Area::targetRadius});
}

// The spoon pours its wax on the letter from where it is drawn tilted; the stamp is drawn on the
// letter once pressed and lifted off it to the side.
void buildStamp(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& stamp = b.add<DungeonStampControl>("Controls");
    stamp._letterClickCatcher = &kit.findable<ItemDefClick>("Letter", 5, {.startsDisabled = true});
    stamp._waxOnLetter = &kit.hiddenPicture("WaxOnLetter", "Letter");
    stamp._spoon = &dragOntoMarker(kit, "Spoon", "SwipedSpoon");
    // The marker exists only after the spoon's drag has been built, and the wax below hangs from
    // it, so these lines keep their order.
    stamp._swipedSpoon = b.find("SwipedSpoon").getComponent<plat::SpriteRenderer>();
    stamp._waxInSpoon = &kit.picture("WaxInSpoon", "SwipedSpoon");
    // An empty parent for the stamp's marker, made before the marker that is placed under it.
    b.object("StampRig");
    stamp._stamp = &dragOntoMarker(kit, "Stamp", "StampOnLetter", "StampRig");
    stamp._stampSwipable = &b.find("StampOnLetter");
}

DoorControl& buildDoor(LocationKit& kit, LastItem_SecretStairs& goal) {
    LocationBuilder& b = kit.builder();
    auto& door = b.add<DoorControl>("Controls");
    kit.picture("DoorLock");
    kit.picture("DoorHandle");
    auto& handle = b.item<ItemDefClick>("DoorHandle");
    handle.disableInteractionAtStart = true; // the wood piece in the lock opens it
    door._doorClick = &handle;
    door._cameraTarget = &focusPoint(b, "DoorFocus");
    // The goal subscribes to this door in its activate(), so the handle has to be set before the
    // goal is activated.
    goal._doorControl = &door;
    return door;
}

WoodMetalForm& buildForm(LocationKit& kit, int i, DragSlot& slot) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    const std::string name = numbered("MetalForm", i);
    kit.picture(name, kPuzzle);
    auto& drag = b.item<IronFormDragToSlots>(name);
    drag.placingAreaRadius = layout.tunable("slotRadius");
    // The same single slot goes into both lists: _slotsForMe is what canPlaceInDestArea() searches
    // within placingAreaRadius, while slots belongs to the base drag. Leaving the slot out of the
    // first would make every drop miss.
    drag._slotsForMe = {&slot};
    drag.slots = {&slot};
    auto& form = b.add<WoodMetalForm>(name);
    form._metalDragComponent = &drag;
    form._dragSlot = &slot;
    form._shadowClone = &kit.hiddenPicture(numbered("FormShadow", i), "CuttingSlot");
    form._blackFormClone = kit.spriteOf(numbered("FormOutline", i));
    // A point's name is made from CutPath, the form's number and the point's number, so each form
    // can have a path of its own length. A form with no points gets an empty path, and StartCut()
    // then ends its cut at once.
    const std::string path = numbered("CutPath", i) + "_";
    for (int k = 0; k < layout.numbered(path); ++k) {
        form._cutMoveingPath.push_back(layoutPoint(layout, numbered(path, k)));
    }
    // Forms are drawn at tray size while they wait; the scale is equal in x and y to keep their
    // outline in proportion.
    const float tray = layout.tunable("formTrayScale");
    b.find(name).transform().setLocalScale({tray, tray, 1.0f});
    return form;
}

// The cutting puzzle over the location: its own frame, placed so the plank rests mid-screen.
StarirsWoodMiniGame& buildWoodMiniGame(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    plat::GameObject& root = b.object(kPuzzle);
    kit.picture("WoodBg", kPuzzle);
    kit.clickTarget("WoodBg"); // holds the touches off the stairs below
    kit.picture("WorkBench", kPuzzle);
    kit.picture("BottomPaper", kPuzzle);
    auto& game = b.add<StarirsWoodMiniGame>(kPuzzle);
    // The order of these sprites matters: the cutting rules return a look as an index into this
    // list, and winFigures in the layout uses the same indexes. Inserting a look in the middle
    // would shift both.
    for (int i = 0; i < layout.numbered("PlankLook"); ++i) {
        game._shapes.push_back(kit.spriteOf(numbered("PlankLook", i)));
    }
    // A hidden pattern: the game clones it for each new plank and activates the clone, so this one
    // is never cut itself.
    game._woodPrefab = &kit.hiddenPicture("WoodPlank", kPuzzle);

    // The figures to make, drawn faintly where each finished piece will lie.
    const float figureScale = layout.tunable("figureScale");
    const float hintAlpha = layout.tunable("figureHintAlpha");
    const std::vector<int> figures = layout.tunableInts("winFigures");
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const std::string name = numbered("FigureHint", static_cast<int>(k));
        // With winFigures of 4 and 2, the first hint shows look 4 and the second look 2. An index
        // outside the list makes at() throw while the scene is being built.
        const plat::Sprite& look = game._shapes.at(static_cast<std::size_t>(figures[k]));
        // The win shape and its hint share one point and one scale, so a finished piece comes to
        // rest exactly over its faint drawing.
        game._winShapes.push_back({look, layoutPoint(layout, name), {figureScale, figureScale, 1.0f}});
        plat::GameObject& hint = b.object(name, kPuzzle);
        hint.transform().setLocalScale({figureScale, figureScale, 1.0f});
        auto& sr = hint.addComponent<plat::SpriteRenderer>(look);
        // The hint's sprite comes from the look list instead of its own picture, so its layer and
        // order have to be copied from the layout by hand.
        sr.setSortingLayerName(layout.object(name).layer);
        sr.setSortingOrder(layout.object(name).order);
        sr.setColor(plat::Color::white().withAlpha(hintAlpha));
    }

    kit.picture("SlotFrame", kPuzzle);
    b.object("CuttingSlot", kPuzzle);
    // The slot is made ahead of the forms, because each form is given this one slot.
    auto& slot = b.add<DragSlot>("CuttingSlot");
    for (int i = 0; i < layout.numbered("MetalForm"); ++i) {
        // A form's place in this list is its identity in the puzzle: onStarted() gives form i the
        // bit 1 << i and the rules are asked about it by index, so the layout's numbering must not
        // be shuffled.
        game._metalForms.emplace_back(&buildForm(kit, i, slot));
    }

    // The saw hangs from the carriage and the smoke from the saw, so moving the carriage along a
    // cut path brings all three.
    game._arrowMechanism = &b.object("SawCarriage", kPuzzle);
    kit.picture("Saw", "SawCarriage");
    auto sawing = std::make_shared<plat::AnimatorController>();
    sawing->addState("Cut", 0.3f, true);
    auto& saw = b.add<plat::Animator>("Saw", sawing);
    // The saw stands still until StartCut() enables its animator; EndCut() and Restart() stop it
    // again.
    saw.setEnabled(false);
    game._cutSaw = &saw;
    b.object("Smoke", "Saw");
    auto& smoke = b.add<plat::ParticleSystem>("Smoke");
    smoke.setEmissionRate(layout.tunable("smokeRate"));
    smoke.setStartColor(plat::Color{0.75f, 0.72f, 0.68f, 0.8f});
    smoke.gameObject().setActive(false);
    game._smokeParticle = &smoke;
    game._formBlackShape = &kit.hiddenPicture("FormBlackShape", kPuzzle);
    kit.picture("Rail", kPuzzle);
    kit.picture("Spring", kPuzzle);
    // The game moves the fastening to the saw's height each frame and shortens the spring to suit.
    game._spring = &b.find("Spring");
    kit.picture("Fastening", kPuzzle);
    game._fastening_midle = &b.find("Fastening");
    kit.picture("RestartButton", kPuzzle);
    game._restartButton = &b.item<ItemDefClick>("RestartButton");
    game._source = &b.add<plat::AudioSource>(kPuzzle);
    game._sawCutSound = clip(b, "woodSawCut");

    MiniGameUI& ui =
        puzzleStrip(b, kPuzzle, "secret_stairs_wood", LocName::SecretStairs, "puzzleUiPos", false, false);
    ui.gameObject().setActive(true); // shown with its puzzle
    b.bind(ui.onSkipClickedEvent, kPuzzle, "OnSkipButtonClicked");
    // Hidden last, with the strip and the pieces already set up beneath it, so activating this one
    // object shows the whole puzzle. Pieces hidden on their own stay hidden until the game shows
    // them.
    root.setActive(false);
    return game;
}

WoodTableControl& buildTable(LocationKit& kit, DoorControl& door) {
    LocationBuilder& b = kit.builder();
    auto& table = b.add<WoodTableControl>("Controls");
    kit.picture("WoodTable");
    auto& click = b.item<ItemDefClick>("WoodTable");
    click.disableInteractionAtStart = true;
    table._clickCatcherToStartMiniGame = &click;
    kit.picture("TableSaw", "WoodTable");
    table._arrow = &b.find("TableSaw");
    kit.picture("TableSpring", "WoodTable");
    table._spring = &b.find("TableSpring");
    table._clueActivation = clip(b, "stairsClueActivation");
    table._woodLine = &kit.hiddenPicture("WoodLine");
    auto& piece = kit.dragItem("WoodPiece", "DoorLock", {.area = LocationKit::Area::targetRadius});
    piece.destScaleFactor = kit.layout().tunable("woodPieceInLock");
    // The piece does not exist for the player until the puzzle has made it.
    piece.gameObject().setActive(false);
    table._woodAfterMiniGame = &piece;
    // Dropping the piece in the lock is what enables the door's handle. The handle is read from
    // the door, so buildDoor() has to run before this function.
    if (ItemDefClick* handle = door._doorClick.get()) {
        enableOn(piece.actionFinishedEvent, *handle);
    }
    table._miniGame = &buildWoodMiniGame(kit);
    return table;
}

} // namespace

std::filesystem::path secretStairsLayoutPath() {
    return locationLayoutDir() / "part3" / "secret_stairs" / "secret_stairs.json";
}

plat::GameObject& buildSecretStairs(plat::Engine& engine) {
    // This layout lives only until the call returns, so whatever the scene keeps from it has to be
    // copied, not referenced.
    const LocationLayout layout = LocationLayout::fromFile(secretStairsLayoutPath());
    return buildSecretStairs(engine, layout);
}

plat::GameObject& buildSecretStairs(plat::Engine& engine, const LocationLayout& layout) {
    // Comes first because the bindings made further down refer to these operations by name.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("SecretStairs");
    auto& loc = root.addComponent<LocSecretStairs>();
    loc.bgMusic = b.sound("secretStairsMusic");
    LocationKit kit(b, loc);

    b.object("Controls");
    buildDeer(kit);
    buildQuiver(kit);
    buildRubber(kit);
    buildPlatform(kit);
    // The nesting fixes the order: the bags are complete before the rope receives them.
    buildRope(kit, buildBags(kit));
    buildStamp(kit);

    // The door is the goal's card; its handle takes the click once the wood piece is in its lock.
    kit.picture("Door");
    auto& goal = b.item<LastItem_SecretStairs>("Door");
    // The door picture itself takes no click at the start; the goal completes through the door
    // control's OnDoorEntered.
    goal.disableInteractionAtStart = true;
    DoorControl& door = buildDoor(kit, goal);
    goal._tableControl = &buildTable(kit, door);
    // The goal is handed over only after its door and table handles are both set, as activate()
    // reads them.
    kit.goal(goal);
    return root;
}

} // namespace game
