/*
 * Builds the location from its layout: buildGoingHome makes the root and the shared Controls
 * object, runs one builder per puzzle, then wires the ending. The builders create scene objects by
 * layout name, add a controller and give it handles to the pieces it drives. Order counts, because
 * later steps look up or hang things on what earlier ones made, and the ending needs the clue,
 * Radad and portal controllers. Play starts only afterwards, through the handles, events and named
 * operations set up here; layout lists that do not fit together throw std::runtime_error during
 * the build.
 */
#include "locations/part3/going_home/GoingHomeScene.h"

#include "core/camera/CamFocusData.h"
#include "core/run/Findable.h"
#include "interaction/drag/DragSlot.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part3/going_home/BookControl_GoingHome.h"
#include "locations/part3/going_home/ClueControl_GoingHome.h"
#include "locations/part3/going_home/DartsControl_GoingHome.h"
#include "locations/part3/going_home/LastItem_GoingHome.h"
#include "locations/part3/going_home/LocGoingHome.h"
#include "locations/part3/going_home/PanPipeDrag.h"
#include "locations/part3/going_home/PanPipesMiniGame.h"
#include "locations/part3/going_home/PortalControl_GoingHome.h"
#include "locations/part3/going_home/RadadControl_GoingHome.h"
#include "locations/part3/going_home/StarLineController.h"
#include "locations/part3/going_home/StarMovement_GoingHome.h"
#include "locations/part3/going_home/StarsControl_GoingHome.h"
#include "locations/part3/going_home/SwordControl_GoingHome.h"
#include "locations/part3/going_home/VaseControl_GoingHome.h"
#include "locations/part3/going_home/WaterfallGoingHome.h"
#include "locations/part3/going_home/WoodSignControl_GoingHome.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"

#include <stdexcept>
#include <string>

namespace game {

namespace {

// Each name serves both to create an object and to refer to it later as a parent or a binding
// target, so the two uses must agree.
constexpr const char* kPipes = "PipesMiniGame";
constexpr const char* kBook = "BookMiniGame";
constexpr const char* kSky = "StarsBoard";
constexpr const char* kBookControl = "BookControl";

// Makes the methods that are bound by name known to the registry. The function-local static runs
// the lambda once per process, so building the location a second time registers nothing again.
// buildGoingHome calls this before anything is bound.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<PanPipesMiniGame>("OnSkipButtonClicked", &PanPipesMiniGame::OnSkipButtonClicked);
        ops.add<StarsControl_GoingHome>("OnSkipButtonClicked", &StarsControl_GoingHome::OnSkipButtonClicked);
        ops.add<BookControl_GoingHome>("OnSkipButtonClicked", &BookControl_GoingHome::OnSkipButtonClicked);
        ops.add<BookControl_GoingHome>("OpenMiniGame", &BookControl_GoingHome::OpenMiniGame);
        ops.add<BookControl_GoingHome>("CloseMiniGame", &BookControl_GoingHome::CloseMiniGame);
        return true;
    }();
    (void)done;
}

// A puzzle's skip strip, shown with its puzzle and calling it by name.
MiniGameUI& skipStrip(LocationBuilder& b, const std::string& parent, const std::string& puzzle,
                      const std::string& name, const std::string& centre) {
    // The puzzle that answers need not be the strip's parent: the book's strip sits under
    // BookMiniGame but calls BookControl.
    MiniGameUI& ui = puzzleStrip(b, parent, "going_home_" + name, LocName::GoingHome, centre, false, false);
    // The strip is active itself, so it comes and goes with its parent; buildStars switches its
    // own strip off again.
    ui.gameObject().setActive(true);
    b.bind(ui.onSkipClickedEvent, puzzle, "OnSkipButtonClicked");
    return ui;
}

// Keeps the drop rule of the location's tools in one place: the accepting area comes from the
// target's radius. The glue, the shard and the hammer pass usedUp as true; the sword parts, the
// nail and the diamond pass false.
ItemDefDrag_2& toolOnto(LocationKit& kit, const std::string& tool, const std::string& target, bool usedUp) {
    return kit.dragItem(tool, target, {.usedUp = usedUp, .area = LocationKit::Area::targetRadius});
}

// Each swipe over the mat throws the next dart at the board; the darts and their points on the
// board are placed on the board's own frame.
void buildDarts(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& darts = b.add<DartsControl_GoingHome>("Controls");
    // Locked until the last dart has been thrown, when RegisterDratSwipe enables it. The number
    // after the name runs from 0 here to 6 in buildBook, and no two findables share one.
    darts.FF_Target = &kit.findable<ItemDefClick>("DartBoard", 0, {.startsDisabled = true});
    auto& mat = kit.swipeItem("DartsMat", {b.swipeTunable("dartsSwipe")});
    mat.disableInteractionAtFinish = false; // swiped once per dart
    // DartsControl_GoingHome::onStarted adds its callback through this handle and does nothing if
    // it is empty, so it has to be set before the component starts.
    darts._swipeDetector = &mat;
    for (int i = 0; i < kit.layout().numbered("Dart"); ++i) {
        const std::string name = numbered("Dart", i);
        kit.picture(name, "DartBoard"); // the darts go with the board when it is found
        // The order of this list is the order of the throws, since _swipeIndex walks it from 0.
        // Every dart needs a layout point under its own name plus "Hit".
        darts._darts.push_back({&b.find(name), layoutPoint(kit.layout(), name + "Hit")});
    }
}

// The sword takes its cover and its handle, which stay on it and go with it when it is found.
void buildSword(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& sword = b.add<SwordControl_GoingHome>("Controls");
    sword.FF_Sword = &kit.findable<ItemDefClick>("Sword", 1, {.startsDisabled = true});
    // Both parts are built alike, and the end of the loop picks the field by name: SwordCover
    // fills _cover, the other one _handle.
    for (const char* part : {"SwordCover", "SwordHandle"}) {
        const std::string spot = std::string(part) + "On";
        // The spot hangs under the sword, and changeDestParent puts a dropped part under the spot;
        // that chain is what carries the part along with the sword.
        b.object(spot, "Sword");
        auto& drag = toolOnto(kit, part, spot, false);
        drag.changeDestParent = true;
        (std::string(part) == "SwordCover" ? sword._cover : sword._handle) = &drag;
    }
    sword._sword = clip(b, "goingHomeSword");
}

// The vase in its niche: glue, then its missing piece; the findable is the whole vase the niche
// shows.
void buildVase(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& vase = b.add<VaseControl_GoingHome>("Controls");
    vase._vase = &kit.picture("VaseNiche");
    vase._vaseFull = b.look("VaseFull");
    vase._emptyHole = b.look("VaseEmptyHole");
    auto& whole = kit.findable<ItemDefClick>("Vase", 2, {.startsDisabled = true});
    // Only the renderer goes off here; the object stays active, unlike those of the sign and the
    // flute, which are switched off whole.
    whole.gameObject().getComponent<plat::SpriteRenderer>()->setEnabled(false); // the niche draws it
    vase.FF_Vase = &whole;
    vase._glue = &toolOnto(kit, "Glue", "VaseGlueSpot", true);
    vase._vasePart = &toolOnto(kit, "VaseShard", "VaseShardSpot", true);
}

// The fallen sign: the brick swiped off, the nail in, the hammer's three blows hang it again.
void buildSign(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& sign = b.add<WoodSignControl_GoingHome>("Controls");
    auto& found = kit.findable<ItemDefClick>("Sign", 3, {.startsDisabled = true});
    // Inactive on top of disabled, so both have to be undone before the sign can be clicked;
    // FF_Sign is the controller's way to it.
    found.gameObject().setActive(false);
    sign.FF_Sign = &found;
    auto& brick = kit.swipeItem<ItemMovedAfterSwiped>("WoodBrick", {b.swipeTunable("brickSwipe")});
    // Where the brick ends up and how long it takes come from the layout, so the move can be tuned
    // without touching code.
    brick.destPoint = layout.tunableVec2("brickMovedTo");
    brick.dur = layout.tunable("brickMoveTime");
    sign._woodBrick = &brick;
    sign._nail = &toolOnto(kit, "Nail", "NailSpot", false);
    sign._hammer = &toolOnto(kit, "Hammer", "HammerSpot", true);
    // The swing is a picture of its own, hidden at first, apart from the hammer the player drags.
    sign._animHammer = &kit.hiddenPicture("HammerSwing").gameObject();
    sign._hammerHit = clip(b, "goingHomeHammerHit");
}

// Makes one pipe that is both a draggable item and, through its DragSlot, a place for the other
// pipes. itemID and slotID both start as id, so each pipe begins matched with its own slot. The
// links to the other slots are left to buildPanPipes, because the later pipes do not exist yet.
PanPipeDrag& buildPipe(LocationKit& kit, int id) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    const std::string name = numbered("Pipe", id);
    kit.picture(name, "PipesParent");
    auto& pipe = b.item<PanPipeDrag>(name);
    pipe.itemID = id;
    pipe.placingAreaRadius = layout.tunable("pipeDropRadius");
    pipe.dragScaleFactor = layout.tunable("pipeDragScale");
    pipe.setDestLayer = true; // back in the row after the pick-up's front layer
    pipe.destLayerName = layout.object(name).layer;
    pipe.destSortingOrder = layout.object(name).order;
    auto& slot = b.add<DragSlot>(name);
    slot.slotID = id;
    return pipe;
}

// The pan flute's puzzle over the location, opened by the loose pipes in the scene.
void buildPanPipes(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& flute = kit.findable<ItemDefClick>("PanFlute", 4, {.startsDisabled = true});
    flute.gameObject().setActive(false);
    auto& opener = kit.pictureItem<ItemDefClick>("PipesBundle");

    plat::GameObject& overlay = b.object(kPipes);
    auto& game = b.add<PanPipesMiniGame>(kPipes);
    game._blackBg = &kit.picture("PipesBg", kPipes);
    // PipesBg has two jobs: the game holds it as _blackBg, and it takes the click that closes the
    // overlay again.
    kit.opensAndCloses(opener, overlay, kit.clickTarget("PipesBg"));
    game._pipesParent = &b.object("PipesParent", kPipes);
    const std::vector<int> start = layout.tunableInts("pipesStartOrder");
    const int count = layout.numbered("Pipe");
    // Checked before any pipe is built: a start order of three entries for four pipes stops the
    // build here.
    if (static_cast<int>(start.size()) != count) {
        throw std::runtime_error("layout " + layout.source() + ": pipesStartOrder names every pipe once");
    }
    // Built in id order so that _pipes[id] is the pipe with that id; the start order below looks
    // pipes up that way.
    for (int id = 0; id < count; ++id) {
        game._pipes.emplace_back(&buildPipe(kit, id));
    }
    // _pipes stays sorted by id while _currentPipeOrder holds the row as it stands at the start. A
    // start order of 2, 0, 1 gives pipes 2, 0 and 1 there. The range check comes first because
    // operator[] on a vector does not check.
    for (int id : start) {
        if (id < 0 || id >= count) {
            throw std::runtime_error("layout " + layout.source() + ": pipesStartOrder names no pipe");
        }
        game._currentPipeOrder.push_back(game._pipes[static_cast<std::size_t>(id)]);
    }
    // A second pass over finished pipes, since each one lists the slots of all the others. Its own
    // slot is left out so that a pipe is no target for itself: with four pipes, each gets three
    // slots.
    for (const auto& a : game._pipes) {
        for (const auto& other : game._pipes) {
            if (other.get() != a.get()) {
                a->slots.emplace_back(other->gameObject().getComponent<DragSlot>());
            }
        }
    }
    game._winState = &b.object("PipesWinState", "PipesParent");
    for (int id = 0; id < count; ++id) {
        game._winstatePipes.emplace_back(&kit.picture(numbered("WinPipe", id), "PipesWinState"));
    }
    // The win pipes hang under this object, so switching it off hides them together and switching
    // it on shows them together.
    game._winState->setActive(false);
    game.FF_Pipes_SpriteRenderer = flute.gameObject().getComponent<plat::SpriteRenderer>();
    game._targetScale = layout.tunableVec2("pipesTargetScale");
    // The target is the place of the PanFlute findable itself, so moving the flute in the layout
    // moves the end point of the puzzle with it.
    game._targetPos = layout.object("PanFlute").pos;
    game._miniGameUi = &skipStrip(b, kPipes, kPipes, "pipes", "pipesStripPos");
    // Completion reaches the scene through this event alone: the overlay goes, the bundle goes too
    // so that the puzzle cannot be opened again, and the flute, inactive until now, can be
    // collected.
    hideOn(game.OnMiniGameComplete, overlay);
    hideOn(game.OnMiniGameComplete, opener.gameObject());
    enableOn(game.OnMiniGameComplete, flute);
}

// The stars puzzle on the sky board the telescope zooms onto.
void buildStars(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    // Made first, because the controller is added to it and the cells, stars, lines and buttons
    // below name it as their parent.
    b.object(kSky);
    auto& stars = b.add<StarsControl_GoingHome>(kSky);
    for (int i = 0; i < layout.numbered("StarCell"); ++i) {
        stars._grid.emplace_back(&kit.picture(numbered("StarCell", i), kSky));
    }
    // The numbers index the grid built just above, counted from 0, so 4 means the fifth cell.
    // _winGridSlots refers to the same cells as _grid, not to new pictures.
    for (int cell : layout.tunableInts("constellationCells")) {
        if (cell < 0 || cell >= static_cast<int>(stars._grid.size())) {
            throw std::runtime_error("layout " + layout.source() +
                                     ": a constellation cell lies off the grid");
        }
        stars._winGridSlots.push_back(stars._grid[static_cast<std::size_t>(cell)]);
    }
    b.object("StarsBorder", kSky);
    b.collider("StarsBorder");
    auto* border = b.find("StarsBorder").getComponent<plat::Collider2D>();
    border->setEnabled(false); // only measured, never touched
    for (int i = 0; i < layout.numbered("Star"); ++i) {
        auto& star = kit.pictureItem<StarMovement_GoingHome>(numbered("Star", i), kSky);
        star.disableInteractionAtStart = true;
        // Finishing one move leaves the star free to be moved again.
        star.disableInteractionAtFinish = false;
        star._boarder = border;
        stars._stars.emplace_back(&star);
    }
    // A constellation of five cells could never be filled by four stars, so such a layout is
    // refused. More stars than cells is allowed.
    if (stars._winGridSlots.size() > stars._stars.size()) {
        throw std::runtime_error("layout " + layout.source() +
                                 ": the constellation needs more stars than it has");
    }
    for (int i = 0; i < layout.numbered("StarLine"); ++i) {
        const std::string name = numbered("StarLine", i);
        b.object(name, kSky);
        const LocationLayout::ObjectLayout& l = layout.object(name);
        // A line has no picture to take its looks from, so colour, layer and order are copied from
        // its layout entry here.
        auto& line = b.add<plat::LineRenderer>(name);
        line.setWidth(layout.tunable("starLineWidth"));
        line.setColor(l.color);
        line.setSortingLayerName(l.layer);
        line.setSortingOrder(l.order);
        auto& controller = b.add<StarLineController>(name);
        // The two numbers index _stars, so the star loop has to run before this one: 0 and 3 join
        // the first star and the fourth.
        const std::vector<int> pair = layout.tunableInts(name + "_stars");
        // The size is tested first; the short circuit keeps pair[0] and pair[1] from being read
        // when the list is too short.
        if (pair.size() != 2 || pair[0] < 0 || pair[1] < 0 || pair[0] >= layout.numbered("Star") ||
            pair[1] >= layout.numbered("Star")) {
            throw std::runtime_error("layout " + layout.source() + ": " + name + " joins two stars");
        }
        controller._star_1 = stars._stars[static_cast<std::size_t>(pair[0])];
        controller._star_2 = stars._stars[static_cast<std::size_t>(pair[1])];
    }
    stars._shineFinalLine = &kit.hiddenPicture("StarsShine", kSky);
    // The one findable that lies under a puzzle's own board; the others in this location are given
    // no parent.
    auto& found = kit.findable<ItemDefClick>("Constellation", 5, {.parent = kSky, .startsDisabled = true});
    found.gameObject().setActive(false);
    stars.FF_Stars = &found;
    auto& telescope = kit.pictureItem<ItemDefClick>("Telescope");
    telescope.disableInteractionAtFinish = true; // the board wakes it again once the camera is back
    stars._miniGameStartCatcher = &telescope;
    auto& close = kit.pictureItem<ItemDefClick>("StarsClose", kSky);
    close.disableInteractionAtStart = true; // woken with the board's stars
    stars._miniGameCloseCatcher = &close;
    b.object("StarsBoardBox", kSky);
    b.collider("StarsBoardBox");
    auto* box = b.find("StarsBoardBox").getComponent<plat::Collider2D>();
    // Off like the border's collider, so it takes no touches while the controller keeps a handle
    // to it.
    box->setEnabled(false);
    stars._boardBox = box;
    stars._cameraTarget = &focusPoint(b, "StarsFocus");
    MiniGameUI& ui = skipStrip(b, kSky, kSky, "stars", "starsStripPos");
    const float stripScale = layout.tunable("starsStripScale");
    // One factor for x and y keeps the strip's proportions; z stays at 1.
    ui.transform().setLocalScale({stripScale, stripScale, 1.0f});
    // Has to follow skipStrip, which has just switched the strip on.
    ui.gameObject().setActive(false); // shown once the camera is on the board
    stars._miniGameUI = &ui;
}

// The pressed-flower book: the closed book opens it, its backdrop closes it.
void buildBook(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("Book");
    auto& closed = kit.clickTarget("Book");

    // On an object of its own that is always active: the closed book calls it before it opens.
    auto& book = kit.controller<BookControl_GoingHome>(kBookControl);
    plat::GameObject& overlay = b.object(kBook);
    book._book = &closed;
    book._miniGame = &overlay;
    book._blackBg = &kit.picture("BookBg", kBook);
    kit.clickTarget("BookBg", kBookControl, "CloseMiniGame");
    book._miniGameBook = &kit.picture("OpenBook", kBook);
    // A flower, its page and its waiting point are matched by index alone, so the layout must
    // number all three alike. The pages hang under the open book but the flowers start beside it,
    // under the overlay, and join the book only once they are placed.
    for (int i = 0; i < layout.numbered("Flower"); ++i) {
        const std::string page = numbered("FlowerPage", i);
        kit.picture(page, "OpenBook");
        auto& flower = kit.dragItem(numbered("Flower", i), page,
                                    {.parent = kBook, .area = LocationKit::Area::targetRadius});
        flower.disableInteractionAtStart = true; // they fall under the book first
        flower.changeDestParent = true;          // on its page it goes where the book goes
        flower.setDestLayer = true;
        flower.destLayerName = layout.object(numbered("Flower", i)).layer;
        flower.destSortingOrder = layout.object(numbered("Flower", i)).order;
        book._flowers.push_back({&flower, &b.object(numbered("FlowerWait", i), kBook)});
    }
    book._targetScale = glm::vec3(layout.tunableVec2("bookTargetScale"), 1.0f);
    // As with the flute, the end point is the findable's own place in the layout.
    book._targetPos = glm::vec3(layout.object("FlowerBook").pos, 0.0f);
    book._miniGameUI = &skipStrip(b, kBook, kBookControl, "book", "bookStripPos");
    b.bind(closed.OnClicked, kBookControl, "OpenMiniGame");
    overlay.setActive(false);

    auto& found = kit.findable<ItemDefClick>("FlowerBook", 6, {.startsDisabled = true});
    found.gameObject().setActive(false);
    // The controller gets the Findable component of the object, whereas the completion event below
    // enables its click item.
    book.FF_Book = found.gameObject().getComponent<Findable>();
    hideOn(book.OnMiniGameComplete, overlay);
    enableOn(book.OnMiniGameComplete, found);
}

// Builds the moon, its reflections and the two mirrors, and returns the controller because both
// Radad and the portal are given a handle to it; it has to run before either is wired.
ClueControl_GoingHome& buildClue(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& clue = b.add<ClueControl_GoingHome>("Controls");
    clue._moon = &kit.picture("Moon").gameObject();
    clue._moonTargetPos = glm::vec3(layout.tunableVec2("moonRisesTo"), 0.0f);
    // The order of the pictures matters on both sides: MirrorClue counts spots from 0 and wins on
    // 1, so the second picture is the one that meets the diamond.
    for (int i = 0; i < layout.numbered("LeftSpot"); ++i) {
        clue._leftMoonLights.emplace_back(&kit.hiddenPicture(numbered("LeftSpot", i)));
    }
    for (int i = 0; i < layout.numbered("RightSpot"); ++i) {
        clue._rightMoonLights.emplace_back(&kit.hiddenPicture(numbered("RightSpot", i)));
    }
    kit.picture("LeftMirror");
    clue._leftMirror = &kit.clickTarget("LeftMirror");
    kit.picture("RightMirror");
    clue._rightMirror = &kit.clickTarget("RightMirror");
    clue._dimondShine = &kit.hiddenPicture("DiamondShine");
    clue._dimondShineSound = clip(b, "goingHomeDiamondShine");
    return clue;
}

} // namespace

std::filesystem::path goingHomeLayoutPath() {
    return locationLayoutDir() / "part3" / "going_home" / "going_home.json";
}

plat::GameObject& buildGoingHome(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(goingHomeLayoutPath());
    // The layout is a local, as are the builder and the kit in the overload it is passed to, so
    // nothing that is built may keep a reference to them.
    return buildGoingHome(engine, layout);
}

plat::GameObject& buildGoingHome(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("GoingHome");
    auto& loc = root.addComponent<LocGoingHome>();
    loc._waterfall = b.sound("goingHomeWaterfall");
    LocationKit kit(b, loc);

    // Comes before the builders because the darts, sword, vase, sign, clue and Radad controllers
    // are all added to this one object.
    b.object("Controls");
    auto& waterfall = kit.controller<WaterfallGoingHome>("Waterfall", true);
    waterfall._waterfall = clip(b, "goingHomeWaterfall");
    waterfall._source = b.find("Waterfall").getComponent<plat::AudioSource>();
    kit.picture("Tolvan");
    loc.TolvanNarrativeCloud = &kit.touchCloud("TolvanCloud");

    buildDarts(kit);
    buildSword(kit);
    buildVase(kit);
    buildSign(kit);
    buildPanPipes(kit);
    buildStars(kit);
    buildBook(kit);
    ClueControl_GoingHome& clue = buildClue(kit);

    // Placed ahead of the diamond, which is dropped onto it further down.
    kit.picture("DiamondPlace");
    using Radad = RadadControl_GoingHome::RadadAnimNames;
    auto& radad = b.add<RadadControl_GoingHome>("Controls");
    b.object("Radad");
    radad._radad =
        &b.skeleton("Radad", {Radad::square_appear, Radad::square_idle, Radad::going_home_idle_key2});
    radad._radadTargetPos = glm::vec3(layout.tunableVec2("radadWalksTo"), 0.0f);
    radad._narrativeCloud = &kit.touchCloud("RadadCloud");
    radad._location = &loc;
    radad._clueControl = &clue;
    auto& diamond = toolOnto(kit, "Diamond", "DiamondPlace", false);
    // The diamond waits inactive with its handle in the Radad controller, whose EnableClue routine
    // is started by LastItem_GoingHome::activate.
    diamond.gameObject().setActive(false);
    radad._dimond = &diamond;

    using Portal = PortalControl_GoingHome::PortalAnimNames;
    // The controller and its sound source live on an object apart from Portal, because Portal
    // itself is switched off below.
    auto& portal = kit.controller<PortalControl_GoingHome>("PortalControl", true);
    b.object("Portal");
    portal._portal = &b.skeleton("Portal", {Portal::open_cyti, Portal::idle_cyti});
    auto& enter = b.item<ItemDefClick>("Portal");
    enter.disableInteractionAtStart = true; // after Radad's goodbye
    // Switched off only after its skeleton and click item have been added.
    b.find("Portal").setActive(false);
    portal._camFocusData = &focusPoint(b, "PortalFocus");
    portal._clue = &clue;
    portal._radad = &radad;
    portal._portalOpen = clip(b, "goingHomePortalOpen");
    portal._portalLoop = clip(b, "goingHomePortalLoop");
    portal._portalExit = clip(b, "goingHomePortalExit");
    portal._source = b.find("PortalControl").getComponent<plat::AudioSource>();

    // The goal shares Radad's object but is started through activate, not by a touch.
    auto& goal = b.item<LastItem_GoingHome>("Radad");
    goal.disableInteractionAtStart = true; // Radad himself is no touch target
    goal._radadControl = &radad;
    goal._portal = &portal;
    // Handed over last, with both handles set: with an empty _portal, activate would return
    // without listening for the portal and the goal could not complete.
    kit.goal(goal);
    return root;
}

} // namespace game
