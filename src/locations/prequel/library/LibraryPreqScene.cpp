/*
 * Builds the whole library scene from a layout: one function for each puzzle creates its objects,
 * fills the handles of its controller and connects the events. Events reach controllers in two
 * ways, by object and operation name through b.bind, or by listeners that hold handles. The
 * operation names are registered before anything is built. Several objects start hidden or locked,
 * and the events wired here or the controllers release them later.
 */
#include "locations/prequel/library/LibraryPreqScene.h"

#include "interaction/drag/DragSlot.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "locations/kit/LocationKit.h"
#include "locations/prequel/library/BookPhotoControl.h"
#include "locations/prequel/library/CactusControl.h"
#include "locations/prequel/library/Feather.h"
#include "locations/prequel/library/ItemLast_PreqLibrary.h"
#include "locations/prequel/library/LampPreqLibrary.h"
#include "locations/prequel/library/LocLibraryPreq.h"
#include "locations/prequel/library/NoseControl.h"
#include "locations/prequel/library/NotebookControll.h"
#include "locations/prequel/library/NotebookGame.h"
#include "locations/prequel/library/ScarfControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"

namespace game {

namespace {

// Each name here is the one that a b.bind or kit.clickTarget call below passes as a string, so
// renaming one means changing both places. The compiler checks the method pointers but not the
// strings.
void registerOperations() {
    // A function-local static is initialised once, so building the scene again does not add the
    // operations a second time.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<ItemLast_PreqLibrary>("parrotClicked", &ItemLast_PreqLibrary::parrotClicked);
        ops.add<ItemLast_PreqLibrary>("bookClicked", &ItemLast_PreqLibrary::bookClicked);
        ops.add<CactusControl>("seedPlaced", &CactusControl::seedPlaced);
        ops.add<CactusControl>("carafeDropped", &CactusControl::carafeDropped);
        ops.add<NoseControl>("gluePlaced", &NoseControl::gluePlaced);
        ops.add<ScarfControl>("knifePlaced", &ScarfControl::knifePlaced);
        ops.add<ScarfControl>("threadBallPlaced", &ScarfControl::threadBallPlaced);
        ops.add<ScarfControl>("womenTouched", &ScarfControl::womenTouched);
        ops.add<NotebookGame>("clicked", &NotebookGame::clicked);
        ops.add<NotebookGame>("itemPlacedInSlot", &NotebookGame::itemPlacedInSlot);
        return true;
    }();
    (void)done;
}

// The lamp that slides to the bust, the glue and the nose that is found only in its light.
void buildBust(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("Bust");
    b.object("NoseSpot", "Bust");
    auto& glueOnBust = kit.picture("GlueOnBust", "Bust");
    auto& bust = kit.revealed("BustWithNose", 4);
    // The mended bust waits hidden until the nose is placed; the listener at the end of this
    // function swaps it in.
    bust.gameObject().setActive(false);

    kit.picture("Lamp");
    auto& lamp = b.item<LampPreqLibrary>("Lamp");
    lamp.swipeDirection = {SwipeDirection::left, SwipeDirection::right};
    // The lamp has to go on sliding both ways, so one finished swipe must not lock it.
    lamp.disableInteractionAtFinish = false;
    // This is the left end only; the lamp takes its right end from its own position in Initialize.
    lamp.targetPos = layout.tunableVec2("lampTargetPos");
    lamp.lightOn = &kit.picture("LightOn", "Lamp").gameObject();
    lamp.lightOff = &kit.picture("LightOff", "Lamp").gameObject();

    auto& control = kit.controller<NoseControl>("NoseControl");
    control.lamp = &lamp;
    control.glueOnBust = &glueOnBust;
    control.glueStartPos = layout.tunableVec2("glueStartPos");
    control.glueEndPos = layout.tunableVec2("glueEndPos");
    auto& glue = kit.dragItem("Glue", "NoseSpot");
    control.glue = &glue;
    b.bind(glue.actionFinishedEvent, "NoseControl", "gluePlaced");
    auto& nose = kit.dragItem("Nose", "NoseSpot", {.usedUp = true});
    nose.disableInteractionAtStart = true;
    control.nose = &nose;
    // The nose back on the bust: the whole bust is there to be found.
    plat::Handle<ItemDefClick> bustRef(&bust);
    plat::Handle<plat::GameObject> bustOld(&b.find("Bust"));
    // The captured handles are tested before use, so the listener does nothing for a bust that no
    // longer exists.
    nose.actionFinishedEvent.addListener([bustRef, bustOld] {
        if (bustOld) {
            bustOld->setActive(false);
        }
        if (bustRef) {
            bustRef->gameObject().setActive(true);
            bustRef->enableInteraction(true);
        }
    });
}

// The seed grows a cactus in the pot, the carafe waters it and it flowers.
void buildCactus(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("Pot");
    auto& control = kit.controller<CactusControl>("CactusControl", true);
    control.cactus = &kit.picture("Cactus").gameObject();
    // Cactus, flower and water line are all built switched off, and the controller keeps a handle
    // to each.
    control.cactus->setActive(false);
    auto& flower = kit.revealed("Flower", 0);
    flower.gameObject().setActive(false);
    control.flower = &flower;
    control.waterLine = &kit.picture("WaterLine").gameObject();
    control.waterLine->setActive(false);
    control.spillWaterCarafePos = b.layout().tunableVec2("spillWaterCarafePos");
    control.waterSound = b.sound("preqLibWater").clip;
    control.flowerAppearSound = b.sound("preqLibFlowerAppear").clip;
    auto& seed = kit.dragItem("Seed", "Pot", {.usedUp = true});
    // The first string must match the name given to the controller above, and the second an
    // operation from registerOperations().
    b.bind(seed.actionFinishedEvent, "CactusControl", "seedPlaced");
    auto& carafe = kit.dragItem("Carafe", "Pot");
    control.carafe = &carafe;
    b.bind(carafe.actionFinishedEvent, "CactusControl", "carafeDropped");
}

// The sleeping girl, woken by the feather; she lets go of her teddy.
void buildGirl(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Girl");
    // The clip list uses the same WAKE_UP constant that Feather::tickle() plays, so the two cannot
    // drift apart.
    auto& girl = b.skeleton("Girl", {"sleep", Feather::WAKE_UP});
    girl.setStartingAnimation("sleep", true);
    auto& teddy = kit.revealed("Teddy", 5);
    auto& feather = kit.dragItem<Feather>("Feather", "Girl");
    // Feather looks for the audio source on its own object in onStarted, so it has to be added to
    // the feather and not to the girl.
    b.add<plat::AudioSource>("Feather");
    feather.girl = &girl;
    feather.girlSound = b.sound("preqLibGirl").clip;
    feather.featherAnim = &kit.picture("FeatherAnim").gameObject();
    // Stays hidden until tickle() shows it in place of the feather's own sprite.
    feather.featherAnim->setActive(false);
    plat::Handle<ItemDefClick> teddyRef(&teddy);
    feather.actionFinishedEvent.addListener([teddyRef] {
        if (teddyRef) {
            teddyRef->enableInteraction(true);
        }
    });
}

// The knitting woman, her ball of thread and the bag the knife cuts open.
void buildWoman(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = kit.controller<ScarfControl>("ScarfControl", true);
    b.object("Woman");
    // The clip names come from ScarfControl's constants, which keeps the skeleton and its
    // controller in step.
    control.womenAnim =
        &b.skeleton("Woman", {ScarfControl::IDLE, ScarfControl::CLICK, ScarfControl::SCARFING});
    kit.clickTarget("Woman", "ScarfControl", "womenTouched");
    control.womenSound = b.sound("preqLibWoman").clip;
    control.scarf = &kit.findable("Scarf", 1);
    auto& ball = kit.dragItem("ThreadBall", "Woman", {.usedUp = true});
    b.bind(ball.actionFinishedEvent, "ScarfControl", "threadBallPlaced");

    kit.picture("Bag");
    control.openedFlap = &kit.picture("OpenedFlap").gameObject();
    // As a child of the flap, the ticket is shown and hidden together with it.
    kit.findable("Ticket", 2, {.parent = "OpenedFlap"});
    auto& knife = kit.dragItem("Knife", "Bag");
    knife.dropSound = b.sound("preqLibKnife").clip;
    control.knife = &knife.gameObject();
    control.knifeStartPos = b.layout().tunableVec2("knifeStartPos");
    control.knifeEndPos = b.layout().tunableVec2("knifeEndPos");
    b.bind(knife.actionFinishedEvent, "ScarfControl", "knifePlaced");
}

// The photo book turned by swipes.
void buildPhotoBook(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("PhotoBook");
    auto& book = b.item<BookPhotoControl>("PhotoBook");
    book.swipeDirection = {SwipeDirection::left, SwipeDirection::right};
    book.page_1 = &kit.picture("Page1", "PhotoBook").gameObject();
    book.page_2 = &kit.picture("Page2", "PhotoBook").gameObject();
    book.photo = &kit.findable("Photo", 3, {.parent = "PhotoBook"}).gameObject();
}

// The notebook whose torn pieces go back into their places.
void buildNotebook(LocationKit& kit, const Location& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    // NotebookGame switches this blocker on while the notebook is open and off again once it has
    // zoomed back.
    auto& blocker = kit.picture("NotebookBlocker");
    b.collider("NotebookBlocker");
    kit.picture("Notebook");
    auto& game = b.add<NotebookGame>("Notebook");
    // The notebook's object carries the game itself, so its name serves as both the click target
    // and the receiver. NotebookGame fetches the click catcher from this same object to lock it
    // after the win.
    kit.clickTarget("Notebook", "Notebook", "clicked");
    game.blocker = &blocker.gameObject();
    game.zoomedPos = glm::vec3(layout.tunableVec2("notebookZoomedPos"), 0.0f);
    game.zoomedScale = layout.tunable("notebookZoomedScale");
    // The layout position doubles as the place to return to: onStarted and close() both use it.
    game.originPos = glm::vec3(layout.object("Notebook").pos, 0.0f);
    game.originScale = layout.tunable("notebookOriginScale");
    game.hintMoveDuration = layout.tunable("hintMoveDuration");
    const std::vector<int> ids = layout.tunableInts("notebookSlotIds");
    for (int i = 0; i < layout.numbered("Slot"); ++i) {
        const std::string slot = "Slot" + std::to_string(i);
        kit.picture(slot, "Notebook");
        auto& s = b.add<DragSlot>(slot);
        // at() throws std::out_of_range if the layout numbers more slots than notebookSlotIds has
        // entries, instead of reading past the end.
        s.slotID = ids.at(static_cast<std::size_t>(i));
        game.slots.emplace_back(&s);
    }
    // The slots have to be complete before this loop, because each piece is given the whole list.
    // The index i is both the number in the object's name and the itemID, so Piece3 has itemID 3.
    for (int i = 0; i < layout.numbered("Piece"); ++i) {
        const std::string piece = "Piece" + std::to_string(i);
        auto& p = kit.dragItem<ItemDragToSlots>(piece, "Slot0", {.parent = "Notebook"});
        p.itemID = i;
        b.get<plat::SpriteRenderer>(piece).setColor({1.0f, 1.0f, 1.0f, 0.0f}); // faded in as it opens
        // The pieces are locked while the notebook is closed; fadePieces() unlocks them when it
        // opens.
        p.disableInteractionAtStart = true;
        // A piece in a wrong slot must stay movable, so a finished drop does not lock it.
        // NotebookGame sets this to true for all pieces once the page is solved.
        p.disableInteractionAtFinish = false;
        p.slots = game.slots;
        game.items.emplace_back(&p);
        b.bind(p.actionFinishedEvent, "Notebook", "itemPlacedInSlot");
    }
    game.miniUi = &MiniGameUIBuilder::build(b.engine(), b.find("Notebook"), "preq_library_notebook",
                                            loc.locName(), layout.tunableVec2("notebookUiPos"));

    auto& control = kit.controller<NotebookControll>("NotebookControll");
    control.game = &game;
    control.fullText = &kit.picture("FullText", "Notebook");
    control.magicOpeningSound = b.sound("preqLibMagicOpening").clip;
    // Built like the other findables, but NotebookControll hides it at the start and shows it
    // after the solved notebook has zoomed back.
    control.notebookClosed = &kit.findable("NotebookClosed", 6);
}

// The goal: the parrot on the key, the key and the book it opens.
void buildGoal(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Parrot");
    // The goal component sits on the parrot's object, which is why the book's click below is also
    // bound to "Parrot".
    auto& goal = kit.goal(b.item<ItemLast_PreqLibrary>("Parrot"));
    // Initialize fetches the audio source from this object, so it has to be in place before that
    // runs.
    b.add<plat::AudioSource>("Parrot");
    goal.parrot = &b.skeleton(
        "Parrot", {ItemLast_PreqLibrary::IDLE, ItemLast_PreqLibrary::CLICK, ItemLast_PreqLibrary::FLY});
    // activate() looks for this catcher on the parrot's object to stop clicks during the flight.
    b.add<ClickCatcher>("Parrot");
    b.bind(b.get<ClickCatcher>("Parrot").OnClicked, "Parrot", "parrotClicked");
    goal.parrotClickSound = b.sound("preqLibParrot").clip;
    kit.picture("Book");
    auto& book = kit.clickTarget("Book", "Parrot", "bookClicked");
    // The end is a chain of locks: activate() unlocks the key, the placed key unlocks the book,
    // and a click on the book completes the location.
    book.enableInteraction(false);
    auto& key = kit.dragItem("Key", "Book", {.usedUp = true});
    key.disableInteractionAtStart = true;
    goal.key = &key;
    // The key turned in the book's lock: the book opens to a click.
    plat::Handle<ClickCatcher> bookRef(&book);
    key.actionFinishedEvent.addListener([bookRef] {
        if (bookRef) {
            bookRef->enableInteraction(true);
        }
    });
    // The book takes one click and then locks itself, in addition to the ended_ check in
    // bookClicked().
    book.OnClicked.addListener([bookRef] {
        if (bookRef) {
            bookRef->enableInteraction(false);
        }
    });
}

} // namespace

std::filesystem::path libraryPreqLayoutPath() {
    return locationLayoutDir() / "prequel" / "library" / "library.json";
}

// The layout is a local that is gone when this call returns, so the built objects must copy what
// they need from it and keep no reference.
plat::GameObject& buildLibraryPreq(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(libraryPreqLayoutPath());
    return buildLibraryPreq(engine, layout);
}

plat::GameObject& buildLibraryPreq(plat::Engine& engine, const LocationLayout& layout) {
    // Comes first because the builders below bind events by these operation names.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Preq_Library");
    auto& loc = root.addComponent<LocLibraryPreq>();
    LocationKit kit(b, loc);
    // Each builder looks up only objects it made itself. The findable and revealed objects share
    // one numbering across the builders, 0 for the flower up to 6 for the closed notebook, with
    // each number used once; a new object should not reuse one.
    buildCactus(kit);
    buildWoman(kit);
    buildPhotoBook(kit);
    buildBust(kit);
    buildGirl(kit);
    buildNotebook(kit, loc);
    buildGoal(kit);
    return root;
}

} // namespace game
