/*
 * Builds the clock tower location from its layout: pictures, items, sounds and the controls that
 * run them. Each build step creates one puzzle, hands its control handles to the pieces, and hooks
 * finished actions to whatever they reveal. Most controls sit on one shared object, "Controls",
 * which has to exist before the steps run. Names tie the code to the layout, and numbered names
 * such as "Gear" or "ClockSlot" let the layout decide how many pieces there are. The balloon is
 * built before the goal, because the goal links the two.
 */
#include "locations/part3/clock_tower/ClockTowerScene.h"

#include "core/camera/CamFocusData.h"
#include "core/run/Findable.h"
#include "interaction/drag/DragSlot.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part3/clock_tower/ClockTowerBalloonControl.h"
#include "locations/part3/clock_tower/ClockTowerClockControl.h"
#include "locations/part3/clock_tower/ClockTowerClockGear.h"
#include "locations/part3/clock_tower/ClockTowerHeadGear.h"
#include "locations/part3/clock_tower/ClockTowerLizardControl.h"
#include "locations/part3/clock_tower/ClockTowerSwipeableClockGear.h"
#include "locations/part3/clock_tower/ClockTowerWaldoControl.h"
#include "locations/part3/clock_tower/EagleControl.h"
#include "locations/part3/clock_tower/LastItem_ClockTower.h"
#include "locations/part3/clock_tower/LocClockTower.h"
#include "locations/part3/clock_tower/PaintControl.h"
#include "locations/part3/clock_tower/PaperControl.h"
#include "locations/part3/clock_tower/TicketControl.h"
#include "locations/part3/clock_tower/ToolBoxControl.h"
#include "locations/part3/clock_tower/TrashControl.h"
#include "locations/part3/clock_tower/WoodFigureControl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

void registerOperations() {
    // The static makes the registration happen once per process, however many times the location
    // is built. The name is the one buildToolsAndLathe binds to the log's event.
    static const bool done = [] {
        plat::OperationRegistry::instance().add<WoodFigureControl>("RegisterWoodPlacing",
                                                                   &WoodFigureControl::RegisterWoodPlacing);
        return true;
    }();
    (void)done;
}

// Masks over a figure, closed until a stroke opens them, and the layer they clip.
std::vector<plat::Handle<plat::SpriteMask>> masks(LocationKit& kit, const std::string& figure,
                                                  const std::string& layer, plat::MaskInteraction clip) {
    LocationBuilder& b = kit.builder();
    // The clip mode decides what a closed mask means: with VisibleOutsideMask the layer starts
    // fully shown, with VisibleInsideMask it starts fully hidden.
    kit.picture(layer, figure).setMaskInteraction(clip);
    std::vector<plat::Handle<plat::SpriteMask>> result;
    const std::string prefix = figure + "Mask";
    // The layout sets the number of masks; with none under this prefix the result is empty and the
    // layer is never opened.
    for (int i = 0; i < kit.layout().numbered(prefix); ++i) {
        const std::string name = numbered(prefix, i);
        plat::GameObject& go = b.object(name, figure);
        auto& mask = b.add<plat::SpriteMask>(name);
        mask.setSize(kit.layout().object(name).size);
        glm::vec3 s = go.transform().localScale();
        // Zero width closes the mask while the height and depth scales from the layout are kept,
        // so widening x alone opens it.
        s.x = 0.0f;
        go.transform().setLocalScale(s);
        result.emplace_back(&mask);
    }
    return result;
}

MaskWipe stroke(const LocationLayout& layout, const std::string& prefix,
                std::vector<plat::Handle<plat::SpriteMask>> over, float reach) {
    // The layout must hold at least one point under the prefix, since front() and begin() + 1 need
    // it. Three points give a start and a path of two; a single point gives a start and an empty
    // path.
    std::vector<glm::vec3> path = layoutPoints(layout, prefix);
    MaskWipe wipe;
    wipe.start = path.front();
    wipe.path.assign(path.begin() + 1, path.end());
    wipe.masks = std::move(over);
    wipe.reach = reach;
    return wipe;
}

// The goal: the booth opens, the ticket slides out, Waldo talks and shows who he is.
void buildGoal(LocationKit& kit, ClockTowerBalloonControl& balloon) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& ticket = b.add<TicketControl>("Controls");
    ticket._closedDoor = &kit.picture("BoothDoorClosed");
    ticket._openedDoor = &kit.hiddenPicture("BoothDoorOpened");
    ticket._ticket = &kit.pictureItem<ItemDefClick>("Ticket");
    ticket._ticket->disableInteractionAtStart = true; // it slides out first
    ticket._ticketTargetPosition = layoutPoint(layout, "TicketOut");
    ticket._doorSound = clip(b, "towerDoorOpen");
    ticket._ticketSound = clip(b, "ticketSlide");
    // The balloon was built first and has had no ticket control until now. The goal below gets
    // both, so all three work with the same ticket.
    balloon._ticketControl = &ticket;

    b.object("Waldo");
    using Clips = ClockTowerWaldoControl::waldoAnimationNames;
    auto& waldo = b.add<ClockTowerWaldoControl>("Waldo");
    waldo._waldo = &b.skeleton("Waldo", {Clips::waldo_idle_1, Clips::waldo_idle_2, Clips::waldo_takeOff});
    waldo._headCoverTakeOffSound = clip(b, "headCoverOff");
    waldo._laugh = clip(b, "waldoLaugh");
    waldo._reveal = clip(b, "waldoReveal");
    b.object("WaldoCloud");
    b.collider("WaldoCloud");

    auto& goal = kit.pictureItem<LastItem_ClockTower>("TicketGoal");
    goal.disableInteractionAtStart = true; // the card's picture: the ticket the booth gives
    // Only the renderer is turned off; the goal item itself stays in the scene for its control to
    // use.
    b.get<plat::SpriteRenderer>("TicketGoal").setEnabled(false);
    goal._ticketControl = &ticket;
    goal._narrativeCloud = &b.add<NarrativeCloud>("WaldoCloud");
    goal._cameraTarget = &focusPoint(b, "WaldoFocus");
    goal._waldo = &waldo;
    goal._ballon = &balloon;
    // The layout gives two numbers for each of these: the position gets depth 0, while the scale
    // gets 1 in z so that the cloud is not flattened.
    goal.lastLineCloudPos = glm::vec3(layout.tunableVec2("lastLineCloudPos"), 0.0f);
    goal.lastLineCloudScale = glm::vec3(layout.tunableVec2("lastLineCloudScale"), 1.0f);
    kit.goal(goal);
}

// Returns the control so that buildGoal can give it the ticket control and pass it on to the goal.
ClockTowerBalloonControl& buildBalloon(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& balloon = b.add<ClockTowerBalloonControl>("Controls");
    balloon._balloon = &kit.picture("Balloon");
    balloon._balloonWithoutSpiral = look(b, "Balloon", "balloonWithoutSpiral");
    balloon._balloonSource = &b.add<plat::AudioSource>("Balloon");
    balloon._balloonFire = clip(b, "balloonFire");
    kit.picture("BalloonSpiral", "Balloon");
    b.collider("BalloonSpiral");
    auto* onBalloon = b.find("BalloonSpiral").getComponent<plat::Collider2D>();
    onBalloon->setEnabled(false); // only measured: a click goes to the hook
    balloon._balloonSpiralCollider = onBalloon;
    kit.picture("SpiralHook");
    // The hook is the click target and its collider goes to the control beside the spiral's own,
    // so the two can be compared as the balloon moves.
    balloon._spiralClickCatcher = &kit.clickTarget("SpiralHook");
    balloon._spiralCollider = b.find("SpiralHook").getComponent<plat::Collider2D>();
    // Findables are numbered 0 to 8 across the build steps, each number used once, starting with
    // the spiral here and ending with the alarm clock. A findable added later should not reuse one
    // of these.
    auto& spiral = kit.findable<ItemDefClick>("Spiral", 0, {.startsDisabled = true});
    spiral.gameObject().setActive(false);
    balloon._findableSpiral = &spiral;
    balloon._ballonFlyPath = layoutPoints(layout, "BalloonPath");
    return balloon;
}

void buildLizard(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("WallStone");
    auto& lizards = b.add<ClockTowerLizardControl>("Controls");
    // Starts disabled because ClockTowerLizardControl opens clicks itself, and only during the
    // peek of a collectable kind.
    kit.findable<ItemDefClick>("Lizard", 1, {.startsDisabled = true});
    auto& lizard = b.get<Findable>("Lizard");
    lizard.uiIconPicture = layout.object("Lizard").picture; // whatever kind peeks out meanwhile
    lizards.FF_Lizard = &lizard;
    // Holds indices of kinds, not flags. With three kinds and the list {1}, the flags become
    // false, true, false; an empty list leaves no lizard that can be collected.
    const std::vector<int> collectable = layout.tunableInts("collectableLizard");
    for (int i = 0; i < layout.numbered("LizardKind"); ++i) {
        const bool can = std::find(collectable.begin(), collectable.end(), i) != collectable.end();
        // Kinds are added in layout order, which is also the order in which they peek out.
        lizards._lizardSprites.push_back({kit.spriteOf(numbered("LizardKind", i)), can});
    }
    lizards._lizardTargetPosition = layoutPoint(layout, "LizardOut");
    lizards._lizzardSound = clip(b, "lizardPeek");
}

// The dirty eagle wiped with the rag; the feather it hid shows.
void buildEagle(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& eagle = b.add<EagleControl>("Controls");
    kit.picture("Eagle");
    // The dirt is visible outside the masks, so it disappears where the stroke widens them. The
    // bell's paint uses the opposite mode and appears there instead.
    const MaskWipe wipe = stroke(kit.layout(), "EagleStroke",
                                 masks(kit, "Eagle", "EagleDirt", plat::MaskInteraction::VisibleOutsideMask),
                                 EagleControl::MASK_REACH);
    eagle._masks = wipe.masks;
    eagle._animationStartPosition = wipe.start;
    eagle._animationPath = wipe.path;
    auto& rag = kit.dragItem("Rag", "Eagle", {.area = LocationKit::Area::targetRadius});
    eagle._rag = &rag;
    eagle._cleanFigureSound = clip(b, "eagleClean");
    auto& feather = kit.revealed("Feather", 2);
    feather.gameObject().setActive(false);
    // The feather needs both hooks: showOn is given its game object, which starts inactive, and
    // enableOn the item itself. The rag leaves on the same event.
    showOn(eagle.OnCleanAnimationComplete, feather.gameObject());
    enableOn(eagle.OnCleanAnimationComplete, feather);
    hideOn(eagle.OnCleanAnimationComplete, rag.gameObject());
}

// The lid off the paint can, the brush dipped, the bell painted purple; a butterfly comes to it.
void buildPaint(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& paint = b.add<PaintControl>("Controls");
    kit.picture("Bell");
    // The paint is visible only inside the masks, which start with no width, so the bell looks
    // unpainted until the stroke runs.
    const MaskWipe wipe = stroke(layout, "BellStroke",
                                 masks(kit, "Bell", "BellPaint", plat::MaskInteraction::VisibleInsideMask),
                                 PaintControl::MASK_REACH);
    paint._masks = wipe.masks;
    paint._animationStartPosition = wipe.start;
    paint._animationPath = wipe.path;
    kit.picture("PaintCan");
    auto& lid = kit.swipeItem("PaintLid", {b.swipeTunable("lidSwipe")});
    paint._paintCover = &lid;
    paint._paintCoverTargetPos = layoutPoint(layout, "PaintLidOff");
    // There are two brush items: this one is used up at the can, and finishing that drag shows the
    // purple one, whose target is the bell. The bell therefore cannot be painted before the dip.
    auto& brush =
        kit.dragItem("Brush", "PaintCan", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    paint._brush = &brush;
    auto& purple = kit.dragItem("PurpleBrush", "Bell", {.area = LocationKit::Area::targetRadius});
    purple.disableInteractionAtStart = true; // dipped first
    purple.gameObject().setActive(false);
    showOn(brush.actionFinishedEvent, purple.gameObject());
    paint._purpleBrush = &purple;
    paint._paintBellSound = clip(b, "bellPaint");
    paint._brushInPaint = clip(b, "brushInPaint");
    auto& butterfly = kit.revealed("Butterfly", 3);
    butterfly.gameObject().setActive(false);
    // These hooks wait for the end of the paint animation, not for the drop of the brush, so the
    // butterfly comes to a finished bell.
    showOn(paint.OnPaintAnimationComplete, butterfly.gameObject());
    enableOn(paint.OnPaintAnimationComplete, butterfly);
    hideOn(paint.OnPaintAnimationComplete, purple.gameObject());
}

// Papers knocked off the stack land crumpled; they and the bin hide a coin, the stack a letter.
void buildPapersAndTrash(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& papers = b.add<PaperControl>("Controls");
    auto& trash = b.add<TrashControl>("Controls");
    papers._swipeDetector = &kit.swipeItem("PaperStack", {b.swipeTunable("paperSwipe")});
    papers._findablePaper = &kit.revealed("Letter", 4);
    kit.picture("TrashBin");
    // Falling and crumpled papers are counted separately, so the layout may hold a different
    // number of each.
    for (int i = 0; i < kit.layout().numbered("DroppingPaper"); ++i) {
        papers._dropingPapers.emplace_back(&kit.picture(numbered("DroppingPaper", i)).gameObject());
    }
    for (int i = 0; i < kit.layout().numbered("CrumpledPaper"); ++i) {
        auto& crumpled = kit.dragItem(numbered("CrumpledPaper", i), "TrashBin",
                                      {.usedUp = true, .area = LocationKit::Area::targetRadius});
        crumpled.gameObject().setActive(false);
        // Both controls get handles to the same papers in the same order: one brings them into
        // play, the other follows them into the bin. A paper given to only one of them would break
        // that chain.
        papers._crumpledPapers.emplace_back(&crumpled);
        trash._trash.emplace_back(&crumpled);
    }
    auto& coin = kit.revealed("Coin", 5);
    coin.gameObject().setActive(false);
    trash._findableTrash = &coin;
}

// The tool box throws out the chisel and the wrench; the chisel turns the wood on the lathe.
void buildToolsAndLathe(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("Lathe");
    plat::SpriteRenderer& wood = kit.hiddenPicture("LatheWood");
    auto turning = std::make_shared<plat::AnimatorController>();
    turning->addState("Turning", 1.0f, true);
    auto& lathe = b.add<WoodFigureControl>("Lathe");
    lathe._woodAnimator = &b.add<plat::Animator>("LatheWood", turning);
    lathe._woodSource = &b.add<plat::AudioSource>("Lathe");
    lathe._woodSpin = clip(b, "latheSpin");
    lathe._woodSpinWorking = clip(b, "latheWorking");
    auto& log = kit.dragItem("Log", "Lathe", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    showOn(log.actionFinishedEvent, wood.gameObject());
    // Bound by name, so the string must match the one in registerOperations exactly; the compiler
    // cannot catch a difference. The same event also shows the wood.
    b.bind(log.actionFinishedEvent, "Lathe", "RegisterWoodPlacing");
    // Smoke and sparkle share their rate and lifetime, so tuning one changes both; only the colour
    // is read per name.
    for (const char* name : {"LatheSmoke", "FigureSparkle"}) {
        b.object(name);
        auto& p = b.add<plat::ParticleSystem>(name);
        p.setLoop(true);
        p.setEmissionRate(layout.tunable("smokeRate"));
        p.setStartLifetime(layout.tunable("smokeLife"));
        p.setStartColor(layout.object(name).color);
    }
    lathe._smokeEffect = &b.get<plat::ParticleSystem>("LatheSmoke");
    lathe._figureParticles.emplace_back(&b.get<plat::ParticleSystem>("FigureSparkle"));
    b.get<plat::ParticleSystem>("FigureSparkle").play(); // the lathe sparkles until the figure is done
    auto& figure = kit.revealed("WoodFigure", 7);
    figure.gameObject().setActive(false);
    lathe._collectableFigure = &figure;

    auto& box = b.add<ToolBoxControl>("Controls");
    box._swipeDetector = &kit.swipeItem("ToolBox", {b.swipeTunable("toolBoxSwipe")});
    // The chisel's target is the wood, which must have been created above. The chisel is shared:
    // the tool box throws it out, and the lathe uses it as its tool.
    auto& chisel = kit.dragItem("Chisel", "LatheWood", {.area = LocationKit::Area::targetRadius});
    chisel.disableInteractionAtStart = true;
    chisel.startDestTransformOn = false; // the wood shows once it is put on the lathe
    chisel.gameObject().setActive(false);
    lathe._woodTool = &chisel;
    lathe._woodToolAnimPos = layoutPoint(layout, "ChiselAtWork");
    auto& wrench = kit.revealed("Wrench", 6);
    wrench.gameObject().setActive(false);
    // Each entry pairs an item with the layout point it is thrown to, so an item and its own point
    // have to stay together.
    box._swipableItems.push_back({&chisel, layoutPoint(layout, "ChiselOut")});
    box._swipableItems.push_back({&wrench, layoutPoint(layout, "WrenchOut")});
}

// The tower clock: its gear train, the slots of its open case and the spots under it.
void buildClock(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& clock = b.add<ClockTowerClockControl>("Controls");
    clock._closedClock = &kit.pictureItem<ItemDefClick>("ClosedClock");
    auto& opened = kit.pictureItem<ItemDefClick>("OpenedClock");
    opened.disableInteractionAtStart = true; // until the train runs
    clock._opendClock = &opened;
    std::vector<plat::Handle<DragSlot>> slots;
    for (int i = 0; i < layout.numbered("ClockSlot"); ++i) {
        kit.picture(numbered("ClockSlot", i), "OpenedClock");
        auto& slot = b.add<DragSlot>(numbered("ClockSlot", i));
        // Slot ids and gear item ids both count from 0 in layout order, so Gear 2 is right only in
        // ClockSlot 2.
        slot.slotID = i;
        slots.emplace_back(&slot);
    }
    kit.picture("HeadGear", "OpenedClock");
    auto& head = b.add<ClockTowerHeadGear>("HeadGear");
    head.IsStaticGear = true;
    // The head gear takes index 0, which puts Gear 0 at index 1, Gear 1 at index 2 and so on. The
    // wiring loop below relies on this shift.
    std::vector<ClockTowerClockGear*> train{&head};
    for (int i = 0; i < layout.numbered("Gear"); ++i) {
        const std::string name = numbered("Gear", i);
        auto& drag = kit.dragItem(name, numbered("GearSpot", i), {.area = LocationKit::Area::targetRadius});
        drag.disableInteractionAtFinish = false; // its slot drag takes over the collider
        auto& inClock = b.add<ItemDragToSlots>(name);
        inClock.itemID = i;
        // Each gear gets the full list of slots, so it can be dropped into a wrong one;
        // CheckForRightPlacing tells the difference by id.
        inClock.slots = slots;
        inClock.placingAreaRadius = layout.tunable("slotRadius");
        inClock.disableInteractionAtFinish = false; // taken out again until the train runs
        // Two drags sit on the same object, so the slot drag stays off until PlacedUnderClock has
        // removed the first one and turns this one on.
        inClock.setEnabled(false);
        ClockTowerClockGear* gear = nullptr;
        // The layout chooses the kind of gear: Gear 1 is hidden behind a swipe only if an object
        // named after it with "Cover" added exists.
        if (layout.hasObject(name + "Cover")) {
            auto& hidden = b.add<ClockTowerSwipeableClockGear>(name);
            hidden.GearSwipeDetector = &kit.swipeItem(name + "Cover", {b.swipeTunable(name + "CoverSwipe")});
            hidden._gearSwipeDestinationPos = layoutPoint(layout, name + "Out");
            hidden._swipeDuration = layout.tunable(name + "SwipeTime");
            drag.disableInteractionAtStart = true; // uncovered first
            gear = &hidden;
        } else {
            gear = &b.add<ClockTowerClockGear>(name);
        }
        gear->GearDrag = &drag;
        gear->GearDragToSlots = &inClock;
        train.push_back(gear);
        clock._clockTowerClockGears.emplace_back(gear);
    }
    // The head gear comes last in the clock's list but first in train, so an index into one does
    // not fit the other.
    clock._clockTowerClockGears.emplace_back(&head);
    clock.clockTowerHeadGear = &head;
    // Wiring waits until the whole train exists, because a gear may drive one created after it.
    for (ClockTowerClockGear* gear : train) {
        const std::string& name = gear->gameObject().name();
        gear->GearTeethCount = static_cast<int>(layout.tunable(name + "_teeth"));
        for (int driven : layout.tunableInts(name + "_drives")) {
            // The layout numbers the gears without the head, hence the + 1: a driven value of 0
            // means Gear 0 at index 1. With four gears train holds five entries, so a value of 4
            // asks for index 5 and at() throws.
            gear->GearsToRotate.emplace_back(train.at(static_cast<std::size_t>(driven) + 1));
        }
    }
    // Only the closed clock shows at first; the slots and the head gear were placed under the open
    // one and are hidden with it.
    opened.gameObject().setActive(false);
    for (int i = 0; i < layout.numbered("ClockFace"); ++i) {
        // The face frames keep the layout's numbering, which gives the clock the order in which to
        // tick through them.
        clock._clockAnimSprites.push_back(kit.spriteOf(numbered("ClockFace", i)));
    }
    auto& alarm = kit.revealed("AlarmClock", 8);
    alarm.gameObject().setActive(false);
    clock._findableClock = &alarm;
    clock._gearSource = &b.add<plat::AudioSource>("Controls");
    clock._gearSound = clip(b, "gearsTurning");
}

} // namespace

std::filesystem::path clockTowerLayoutPath() {
    return locationLayoutDir() / "part3" / "clock_tower" / "clock_tower.json";
}

// Loads the location's own layout file and passes it on; the overload below takes a layout that is
// already loaded, so both build in the same way.
plat::GameObject& buildClockTower(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(clockTowerLayoutPath());
    return buildClockTower(engine, layout);
}

plat::GameObject& buildClockTower(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("ClockTower");
    auto& loc = root.addComponent<LocClockTower>();
    loc.bgMusic = b.sound("clockTowerMusic");
    LocationKit kit(b, loc);

    // Created before the build steps, since nearly all of them add their control to this object by
    // name.
    b.object("Controls");
    ClockTowerBalloonControl& balloon = buildBalloon(kit);
    buildLizard(kit);
    buildEagle(kit);
    buildPaint(kit);
    buildPapersAndTrash(kit);
    buildToolsAndLathe(kit);
    buildClock(kit);
    // Comes last because it needs the balloon control from the first step and writes the ticket
    // control into it.
    buildGoal(kit, balloon);
    return root;
}

} // namespace game
