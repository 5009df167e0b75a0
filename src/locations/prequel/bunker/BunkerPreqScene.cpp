/*
 * Builds the bunker location from a layout: its objects, its controllers and the events that join
 * them. buildBunkerPreq makes the root with its LocBunkerPreq, then passes one LocationKit to a
 * function for each group of puzzles. Inside a group, a finish event either shows, enables or
 * hides an object directly, or calls a controller method by its registered name. Positions and
 * tuning numbers come from the layout, and chip tables that do not fit stop the build with an
 * exception.
 */
#include "locations/prequel/bunker/BunkerPreqScene.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/prequel/bunker/BacteriaControl.h"
#include "locations/prequel/bunker/BalloonControl.h"
#include "locations/prequel/bunker/ClockBunkerControl.h"
#include "locations/prequel/bunker/ItemLast_BunkerPreq.h"
#include "locations/prequel/bunker/LocBunkerPreq.h"
#include "locations/prequel/bunker/MouseBunkerPreq.h"
#include "locations/prequel/bunker/SnakeBunkerControl.h"
#include "locations/prequel/bunker/VertexBoard.h"
#include "locations/prequel/bunker/VertexChip.h"
#include "locations/prequel/bunker/VertexGame.h"
#include "locations/prequel/bunker/VertexSlot.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace game {

namespace {

void registerOperations() {
    // The static runs the lambda on the first call only, so building the bunker again does not
    // register the names twice. A name here has to agree with the one given to bind or
    // clickTarget, such as "pompClicked".
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<BalloonControl>("pompClicked", &BalloonControl::pompClicked);
        ops.add<ClockBunkerControl>("fanPlaced", &ClockBunkerControl::fanPlaced);
        ops.add<ClockBunkerControl>("fanClicked", &ClockBunkerControl::fanClicked);
        ops.add<SnakeBunkerControl>("mousePlaced", &SnakeBunkerControl::mousePlaced);
        ops.add<SnakeBunkerControl>("heartsCollected", &SnakeBunkerControl::heartsCollected);
        ops.add<ItemLast_BunkerPreq>("cassettePlaced", &ItemLast_BunkerPreq::cassettePlaced);
        return true;
    }();
    (void)done;
}

// The locker, the pump inside it and the balloon it blows up.
void buildLockerAndBalloon(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.shelf("Locker", "LockerOpened");
    kit.findable("Compass", 0, {.parent = "LockerOpened"});
    auto& control = kit.controller<BalloonControl>("BalloonControl", true);
    kit.picture("Pump", "LockerOpened");
    auto& pump = b.item<ItemDefClick>("Pump");
    pump.disableInteractionAtStart = true; // it blows up a balloon, once one is on it
    // BalloonControl::onStarted copies this handle into the balloon's placing condition, so it has
    // to be set before the controller starts.
    control.pompHolder = &kit.picture("PumpHandle", "Pump").gameObject();
    control.pompHolderTopPos = kit.layout().tunable("pompHolderTopPos");
    control.pumpSound = clip(b, "preqBunkerPump");
    b.object("PumpNozzle", "Pump");
    auto& flat = kit.dragItem("BalloonFlat", "PumpNozzle");
    control.balloonDrag = &flat;
    // The flat balloon on the nozzle enables the pump, the pump's finish calls pompClicked, and
    // three strokes later onBalloonInflated swaps the flat balloon for the full one.
    enableOn(flat.actionFinishedEvent, pump);
    b.bind(pump.actionFinishedEvent, "BalloonControl", "pompClicked");
    auto& balloon = kit.revealed("Balloon", 1, "LockerOpened");
    balloon.gameObject().setActive(false);
    showOn(control.onBalloonInflated, balloon.gameObject());
    enableOn(control.onBalloonInflated, balloon);
    hideOn(control.onBalloonInflated, flat.gameObject());
}

// The clock under its dust and cobwebs, and the fan that blows it clean.
void buildClock(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = kit.controller<ClockBunkerControl>("ClockBunkerControl", true);
    control.clock = &kit.revealed("Clock", 2);
    control.dust = &kit.picture("Dust");
    control.web = &kit.picture("Web");
    b.object("FanAnim");
    auto& fan = b.skeleton("FanAnim", {ClockBunkerControl::IDLE_PLUG_OUT, ClockBunkerControl::PLUG_IN,
                                       ClockBunkerControl::BLOW, ClockBunkerControl::IDLE});
    control.fanAnim = &fan;
    kit.clickTarget("FanAnim", "ClockBunkerControl", "fanClicked");
    // Two objects stand for one fan: the dragged Fan is used up on FanSpot, and fanPlaced then
    // wakes this skeleton, which stays inactive until then.
    fan.gameObject().setActive(false);
    control.fanSound = clip(b, "preqBunkerFan");
    control.plugInSound = clip(b, "preqBunkerPlugIn");
    auto& drag = kit.dragItem("Fan", "FanSpot", {.usedUp = true});
    b.bind(drag.actionFinishedEvent, "ClockBunkerControl", "fanPlaced");
}

// The mouse on the run, the sad snake it cheers up and the hearts of their hug.
void buildMouseAndSnake(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = kit.controller<SnakeBunkerControl>("SnakeBunkerControl", true);
    b.object("Snake");
    control.snakeAnim =
        &b.skeleton("Snake", {SnakeBunkerControl::IDLE_SAD, SnakeBunkerControl::IDLE_HAPPY,
                              SnakeBunkerControl::IDLE_HEARTS, SnakeBunkerControl::IDLE_NO_HEARTS});
    control.hugsSound = clip(b, "preqBunkerHugs");
    control.snakeSound = clip(b, "preqBunkerSnake");
    auto& hearts = kit.revealed("Hearts", 3);
    hearts.gameObject().setActive(false);
    control.hearts = &hearts;
    b.bind(hearts.actionFinishedEvent, "SnakeBunkerControl", "heartsCollected");

    // Drawn by its skeleton, which runs and cowers.
    b.object("Mouse");
    auto& anim = b.skeleton("Mouse", {MouseBunkerPreq::RUN, MouseBunkerPreq::SCARED});
    auto& mouse = b.item<MouseBunkerPreq>("Mouse");
    b.add<plat::AudioSource>("Mouse");
    mouse.anim = &anim;
    mouse.leftPos = layout.tunableVec2("mouseLeftPos");
    mouse.leftScale = layout.tunable("mouseLeftScale");
    mouse.speed = layout.tunable("mouseSpeed");
    mouse.mouseClickedSound = clip(b, "preqBunkerMouse");
    // Target and radius both come from Snake, so moving it or changing its radius in the layout
    // carries the drop area along.
    mouse.destPosTransform = &b.find("Snake");
    mouse.placingAreaRadius = layout.object("Snake").radius;
    mouse.hideAfterInteraction = true; // in the snake's hug
    control.mouse = &mouse;
    b.bind(mouse.actionFinishedEvent, "SnakeBunkerControl", "mousePlaced");
    showOn(mouse.actionFinishedEvent, hearts.gameObject());
}

// The lines of the board, drawn between the places they join.
void drawLines(LocationBuilder& b, plat::GameObject& board, const std::vector<std::vector<int>>& adjacency,
               int places) {
    const LocationLayout& layout = b.layout();
    const VertexBoard graph(adjacency);
    for (int from = 0; from < places; ++from) {
        // Starting above from meets each pair once and joins no place to itself: 4 places give 3 +
        // 2 + 1 = 6 pairs to test.
        for (int to = from + 1; to < places; ++to) {
            if (!graph.joined(from, to)) {
                continue;
            }
            auto& go =
                b.engine().createObject("Line" + std::to_string(from) + "_" + std::to_string(to), &board);
            auto& line = go.addComponent<plat::LineRenderer>();
            // The ends are the slots' layout positions, used as relative to the board, which is
            // the parent of slots and lines alike; in local space the lines stay with the board
            // wherever it stands.
            line.setUseWorldSpace(false);
            line.setPositions({glm::vec3(layout.object(numbered("Slot", from)).pos, 0.0f),
                               glm::vec3(layout.object(numbered("Slot", to)).pos, 0.0f)});
            line.setWidth(layout.tunable("chipsLineWidth"));
            line.setColor(layout.tunableColor("chipsLineColor"));
            line.setSortingLayerName("VeryTop");
            // One step above the board's own order: a board on 20 puts its lines on 21.
            line.setSortingOrder(layout.object("ChipsBoard").order + 1);
        }
    }
}

// The old computer and the board of chips on its screen; solved, it opens its drawer.
void buildChips(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("Terminal");
    auto& terminal = b.item<ItemDefClick>("Terminal");
    auto& flashlight = kit.revealed("Flashlight", 4);
    flashlight.gameObject().setActive(false);

    plat::GameObject& overlay = b.object("ChipsGame");
    kit.picture("ChipsGameBg", "ChipsGame");
    auto& closer = kit.clickTarget("ChipsGameBg");
    auto& game = b.add<VertexGame>("ChipsGame");
    b.add<plat::AudioSource>("ChipsGame");
    game.clickSound = clip(b, "preqBunkerChipClick");
    game.fireSound = clip(b, "preqBunkerChipsFire");
    kit.picture("ChipsGameBgSolved", "ChipsGame");
    auto& after = kit.clickTarget("ChipsGameBgSolved");
    // Inactive at first, so that it takes no clicks while the board is being played; its click
    // hides the overlay, as wired at the end of this function.
    after.gameObject().setActive(false);
    game.afterGameOverClickCatcher = &after;
    kit.picture("ChipsBoard", "ChipsGame");
    b.collider("ChipsBoard");
    game.blocker = b.find("ChipsBoard").getComponent<plat::Collider2D>();

    const int places = layout.numbered("Slot");
    for (int i = 0; i < places; ++i) {
        const std::string name = numbered("Slot", i);
        kit.picture(name, "ChipsBoard");
        auto& slot = b.item<VertexSlot>(name);
        // The same number is the slot's place in game.slots, in the adjacency matrix and in the
        // chip tables, so the numbering has to stay in step in all of them.
        slot.slotIndex = i;
        slot.selectScaleFactor = layout.tunable("selectScaleFactor");
        game.slots.emplace_back(&slot);
    }
    drawLines(b, b.find("ChipsBoard"), game.sourceAdjacencyMatrix, places);
    // Both tables are indexed by chip and hold slot numbers: a 5 at chipStarts[2] puts chip 2 on
    // slot 5 at first.
    const std::vector<int> homes = layout.tunableInts("chipHomes");
    const std::vector<int> starts = layout.tunableInts("chipStarts");
    const int chips = layout.numbered("Chip");
    // A set drops duplicates, so equal sizes mean that no two chips share a slot, and the range
    // test keeps numbers within 0 to places - 1. With 6 places, {0, 2, 2} fails with 2 against 3,
    // and {0, 6} fails on the range.
    const auto fits = [places](const std::vector<int>& v) {
        return std::set<int>(v.begin(), v.end()).size() == v.size() &&
               std::all_of(v.begin(), v.end(), [places](int p) { return p >= 0 && p < places; });
    };
    // The loop below indexes both tables by chip with no check of its own, so a table that is too
    // short must stop the build here. A longer one is refused as well.
    if (static_cast<int>(homes.size()) != chips || static_cast<int>(starts.size()) != chips || !fits(homes) ||
        !fits(starts)) {
        throw std::runtime_error("layout " + layout.source() +
                                 ": every chip needs a place of its own to start on and to call home");
    }
    for (int i = 0; i < chips; ++i) {
        const std::string name = numbered("Chip", i);
        const std::string start = numbered("Slot", starts[static_cast<std::size_t>(i)]);
        kit.picture(name, start);
        auto& chip = b.add<VertexChip>(name);
        chip.originIndex = homes[static_cast<std::size_t>(i)];
        // The slot the chip hangs under must also point to it, so that picture and board agree
        // from the start; the chip's home is kept apart in originIndex.
        b.get<VertexSlot>(start).chip = &chip;
    }

    MiniGameUI& ui =
        puzzleStrip(b, "ChipsGame", "preq_bunker_chips", LocName::Preq_Bunker, "chipsUiPos", false, false);
    auto& bacteria = b.add<BacteriaControl>("ChipsGame");
    bacteria.game = &game;
    bacteria.miniUI = &ui;

    // The computer opens the board, its dark background closes it; solved, the drawer opens and a
    // touch anywhere closes the board for good.
    kit.opensAndCloses(terminal, overlay, closer);
    game.darkBgCloser = &closer;
    // The listener runs after this function has returned, so it holds a handle and tests it
    // instead of keeping the reference.
    plat::Handle<ItemDefClick> opener(&terminal);
    game.onGameFinished.addListener([opener] {
        if (opener) {
            opener->enableInteraction(false);
            opener->disableInteractionAtFinish = true;
        }
    });
    showOn(game.onGameFinished, flashlight.gameObject());
    enableOn(game.onGameFinished, flashlight);
    hideOn(after.OnClicked, overlay);
}

// The goal: the quake, the shelf it drops, the cassette it frees and the recorder that plays it.
void buildGoal(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    // Pipes, crack and shelf are children of Bg, so the punch that activate gives Bg shakes them
    // together, while the shelf can still drop by its own local y. The recorder is not put under
    // Bg.
    b.object("Bg");
    kit.picture("WallPipes", "Bg");
    kit.picture("WallCrack", "Bg");
    kit.picture("BrokenShelf", "Bg");
    kit.picture("Recorder");
    auto& goal = kit.goal(b.item<ItemLast_BunkerPreq>("Recorder"));
    goal.disableInteractionAtStart = true; // only where the cassette goes
    b.add<plat::AudioSource>("Recorder");
    goal.bg = &b.find("Bg");
    goal.brokenShelf = &b.find("BrokenShelf");
    goal.shelfDownPos = layout.tunable("shelfDownPos");
    goal.earthQuakeSound = clip(b, "preqBunkerQuake");
    auto& cassette =
        kit.dragItem("Cassette", "Recorder", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    cassette.disableInteractionAtStart = true; // wedged under the shelf until the quake
    goal.cassette = &cassette;
    b.bind(cassette.actionFinishedEvent, "Recorder", "cassettePlaced");
    goal.cassetteNarrative = &kit.touchCloud("CassetteCloud");
}

} // namespace

std::filesystem::path bunkerPreqLayoutPath() {
    return locationLayoutDir() / "prequel" / "bunker" / "bunker.json";
}

// Loads the bunker's own file and hands it on. The layout lives only for this call, so nothing
// built may keep a reference to it.
plat::GameObject& buildBunkerPreq(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(bunkerPreqLayoutPath());
    return buildBunkerPreq(engine, layout);
}

// Operations are registered before a bind names them, and the root and LocBunkerPreq exist before
// the kit that takes them. The finds are numbered across the functions, 0 Compass, 1 Balloon, 2
// Clock, 3 Hearts, 4 Flashlight and 5 Helmet, so a new one needs a number not yet used.
plat::GameObject& buildBunkerPreq(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Preq_Bunker");
    auto& loc = root.addComponent<LocBunkerPreq>();
    LocationKit kit(b, loc);
    buildLockerAndBalloon(kit);
    buildClock(kit);
    buildMouseAndSnake(kit);
    buildChips(kit);
    kit.findable("Helmet", 5);
    buildGoal(kit);
    return root;
}

} // namespace game
