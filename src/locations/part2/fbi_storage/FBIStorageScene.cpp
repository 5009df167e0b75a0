/*
 * Builds the FBI storage location from a JSON layout: an entrance with a gear puzzle and a locked
 * door, and a storage room that starts hidden. The build steps create pictures and items by name,
 * hand them to controller components and bind item events to those controllers' operations, so the
 * play itself runs in the controllers. Nodes, tunables and operations are tied together by
 * strings. Operations are registered before the first binding, and some steps need nodes that an
 * earlier step made, such as the shape slots on the safe's door.
 */
#include "locations/part2/fbi_storage/FBIStorageScene.h"

#include "core/camera/CamFocusData.h"
#include "core/run/LocationResizerV2.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/goals/ItemSafeBase.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part2/fbi_storage/BooksInteractor.h"
#include "locations/part2/fbi_storage/DocsControl.h"
#include "locations/part2/fbi_storage/FBI_LastElement.h"
#include "locations/part2/fbi_storage/FirstItemControl.h"
#include "locations/part2/fbi_storage/Gear.h"
#include "locations/part2/fbi_storage/GearGame.h"
#include "locations/part2/fbi_storage/GunInBoxControl.h"
#include "locations/part2/fbi_storage/ItemMug.h"
#include "locations/part2/fbi_storage/LocFBIStorage.h"
#include "locations/part2/fbi_storage/SafeAndFingerControl.h"
#include "locations/part2/fbi_storage/SafeCodeControl.h"
#include "locations/part2/fbi_storage/StampControl.h"
#include "locations/part2/fbi_storage/TeabagControl.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/ui/TextMesh.h"

#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace game {

namespace {

// Parents and lookups in several build steps use these names; kEntrance is also the node that
// receives the entrance's events.
constexpr const char* kEntrance = "MainFirstContainer";
constexpr const char* kStorage = "StorageBg";
constexpr const char* kRoom = "Room";

// Gives the controllers' methods the names under which the build steps bind them. A name here must
// equal the string passed to bind or clickTarget: the gear strip's skip event, for example, is
// bound to "GearGame" and "skipGame". A renamed operation has to change in both places.
void registerOperations() {
    // The initialiser of a static local runs once per process, so building the location again does
    // not register the operations twice.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<FirstItemControl>("gameClicked", &FirstItemControl::gameClicked);
        ops.add<FirstItemControl>("lampCollected", &FirstItemControl::lampCollected);
        ops.add<FirstItemControl>("doorClosedClicked", &FirstItemControl::doorClosedClicked);
        ops.add<FirstItemControl>("doorOpenedClicked", &FirstItemControl::doorOpenedClicked);
        ops.add<Gear>("clicked", &Gear::clicked);
        ops.add<GearGame>("skipGame", &GearGame::skipGame);
        ops.add<GunInBoxControl>("boxMoved", &GunInBoxControl::boxMoved);
        ops.add<TeabagControl>("womenClicked", &TeabagControl::womenClicked);
        ops.add<TeabagControl>("mugSwiped", &TeabagControl::mugSwiped);
        ops.add<SafeAndFingerControl>("magnifierPlaced", &SafeAndFingerControl::magnifierPlaced);
        ops.add<SafeCodeControl>("safeClicked", &SafeCodeControl::safeClicked);
        ops.add<SafeCodeControl>("safeOutsideClicked", &SafeCodeControl::safeOutsideClicked);
        ops.add<SafeCodeControl>("safeUnlocked", &SafeCodeControl::safeUnlocked);
        ops.add<SafeCodeControl>("trianglePlaced", &SafeCodeControl::trianglePlaced);
        ops.add<SafeCodeControl>("hexagonPlaced", &SafeCodeControl::hexagonPlaced);
        ops.add<StampControl>("paperRollSwiped", &StampControl::paperRollSwiped);
        ops.add<StampControl>("knifePlaced", &StampControl::knifePlaced);
        ops.add<FBI_LastElement>("paperPlacedIntoFolder", &FBI_LastElement::paperPlacedIntoFolder);
        ops.add<FBI_LastElement>("documentMerged", &FBI_LastElement::documentMerged);
        return true;
    }();
    (void)done;
}

// The findables in the order of their stored bits.
constexpr const char* kFindables[] = {"Lamp", "Photo", "Gun", "Teabag", "Fingerprint", "Badge", "Envelope"};

// A findable's index is its place in the table: "Lamp" gives 0, "Gun" gives 2 and "Envelope" gives
// 6. Moving an entry would therefore tie its findable to another stored bit.
int indexOf(const std::string& name) {
    for (int i = 0; i < static_cast<int>(std::size(kFindables)); ++i) {
        if (name == kFindables[i]) {
            return i;
        }
    }
    // A misspelt name stops the build here instead of passing on an index that belongs to another
    // findable.
    throw std::runtime_error("'" + name + "' is no findable of the FBI storage");
}

ItemDefClick& findableItem(LocationKit& kit, const std::string& name, const std::string& parent,
                           bool startsDisabled = false) {
    return kit.findable(name, indexOf(name), {.parent = parent, .startsDisabled = startsDisabled});
}

// Hands back the object it hides, so a picture can be made, hidden and given to a controller in
// one expression.
plat::GameObject& hidden(plat::GameObject& go) {
    go.setActive(false);
    return go;
}

// A background fitted by code, never by itself: it is fitted at the moments the scene chooses.
LocationResizerV2& resizer(LocationBuilder& b, const std::string& name, const std::string& tunable) {
    auto& r = b.add<LocationResizerV2>(name);
    // The renderer is looked up on the named node, so callers make the picture before they ask for
    // its resizer.
    r.setBgSr(&b.get<plat::SpriteRenderer>(name));
    // One tunable carries both limits: x goes to playableAreaX and y to texMaxH.
    const glm::vec2 share = b.layout().tunableVec2(tunable);
    r.playableAreaX = share.x;
    r.texMaxH = share.y;
    r.setEnabled(false);
    return r;
}

// Builds the gear puzzle inside the entrance and hands it to the entrance's controller. The gears
// are made in one pass and linked in a second, because a gear may depend on one with a higher
// number. With three gears and dependents 1, 2, 0, gear 0 needs gear 1, which does not exist yet
// when gear 0 is made.
void buildGears(LocationKit& kit, FirstItemControl& first) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("GearGame", kEntrance);
    // The click on the puzzle goes to the FirstItemControl on the entrance node, not to GearGame,
    // which receives only the skip.
    first.openGameClicker = &kit.clickTarget("GearGame", kEntrance, "gameClicked");
    auto& game = b.add<GearGame>("GearGame");
    const int count = layout.numbered("Gear");
    const std::vector<int> dependents = layout.tunableInts("gearDependents");
    const std::vector<int> clockwise = layout.tunableInts("gearClockwise");
    // Checked before the loops, because both lists are indexed by gear number there without a
    // further test.
    if (static_cast<int>(dependents.size()) != count || static_cast<int>(clockwise.size()) != count) {
        throw std::runtime_error("the gears' tunables do not name every gear of the layout");
    }
    for (int i = 0; i < count; ++i) {
        kit.picture(numbered("GearHome", i), "GearGame");
        const std::string name = numbered("Gear", i);
        kit.picture(name, "GearGame");
        kit.picture(numbered("GearMark", i), name);
        auto& gear = b.add<Gear>(name);
        // The gear is its own receiver: its node is both the click target and the owner of
        // "clicked".
        kit.clickTarget(name, name, "clicked");
        // Fetched after the picture and the click target are in place, since getComponent finds
        // only what the node already has.
        gear.col = b.find(name).getComponent<plat::Collider2D>();
        gear.gearSound = clip(b, "gearTurn");
        gear.clockwiseDirection = clockwise[static_cast<std::size_t>(i)] != 0;
        game.gears.emplace_back(&gear);
    }
    for (int i = 0; i < count; ++i) {
        const int d = dependents[static_cast<std::size_t>(i)];
        // With four gears the valid numbers are 0 to 3, so -1 or 4 stops the build before it is
        // used as an index.
        if (d < 0 || d >= count) {
            throw std::runtime_error("gear " + std::to_string(i) + " depends on no gear of the layout");
        }
        game.gears[static_cast<std::size_t>(i)]->dependentGear = game.gears[static_cast<std::size_t>(d)];
    }
    first.gearGame = &game;
    first.camFocusData = &focusPoint(b, "GearFocus", kEntrance);
    MiniGameUI& ui = puzzleStrip(b, "GearGame", "fbi_gears", LocName::FBIStorage, "gearStrip", false, false);
    const float stripScale = layout.tunable("gearStripScale");
    // Only width and height are scaled; z keeps its 1.
    ui.transform().setLocalScale({stripScale, stripScale, 1.0f});
    b.bind(ui.onSkipClickedEvent, "GearGame", "skipGame");
    first.skipButton = &ui;
}

// Builds the first view: the background, the door in its closed and opened states, the lock, the
// lamp and the gear puzzle. All of it hangs under one container whose FirstItemControl receives
// the events. That component is added first because buildGears fills in more of its fields.
void buildEntrance(LocationKit& kit, LocFBIStorage& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    b.object(kEntrance);
    auto& first = b.add<FirstItemControl>(kEntrance);
    first.mainFirstContainer = &b.find(kEntrance);
    first.firstBg = &kit.picture("FirstBg", kEntrance);
    loc.setFirstBgResizer(&resizer(b, "FirstBg", "firstBgShare"));
    kit.picture("Doorway", kEntrance);

    kit.picture("DoorClosed", kEntrance);
    first.doorClosed = &kit.clickTarget("DoorClosed", kEntrance, "doorClosedClicked");
    first.doorHandle = &kit.picture("DoorHandle", "DoorClosed").gameObject();
    b.object("DoorOpened", kEntrance);
    kit.picture("DoorLeaf", "DoorOpened");
    // DoorOpened is a bare object whose picture is its child, so its collider and click catcher
    // are added by hand.
    b.collider("DoorOpened");
    first.doorOpened = &b.add<ClickCatcher>("DoorOpened");
    b.bind(first.doorOpened->OnClicked, kEntrance, "doorOpenedClicked");
    // The entrance starts with the closed door; the opened one is fully wired but inactive.
    b.find("DoorOpened").setActive(false);

    first.lockOn = &kit.picture("LockOn", kEntrance).gameObject();
    first.lockOff = &kit.picture("LockOff", kEntrance).gameObject();
    first.lockKernel = &kit.picture("LockKernel", kEntrance);

    first.lampOff = &kit.picture("LampOff", kEntrance).gameObject();
    auto& lamp = findableItem(kit, "Lamp", kEntrance);
    first.lampItem = &lamp;
    // Collecting the lamp is also reported to FirstItemControl, beside its count as a findable.
    b.bind(lamp.actionFinishedEvent, kEntrance, "lampCollected");

    buildGears(kit, first);

    first.unlockSound = clip(b, "doorUnlock");
    first.doorHandleSound = clip(b, "doorHandleTurn");
    first.doorOpenSound = clip(b, "storageDoorOpen");
    first.focusMainLocPos = layout.tunableVec2("focusMainLocPos");
    first.focusMainLocZoom = layout.tunable("focusMainLocZoom");
    first.mainSceneInitPos = layout.tunableVec2("mainSceneInitPos");
    first.mainSceneInitScale = layout.tunable("mainSceneInitScale");
    // The flash covers the change of scene; it waits, hidden, over everything.
    first.enterFX = &kit.picture("EnterFX", kEntrance);
    hidden(b.find("EnterFX"));
}

// Builds the drawer, its documents and the controller that slides them. Swipes land on the Drawer
// item, whose OnSwiped action DocsControl listens to.
void buildDrawer(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& control = kit.controller<DocsControl>("DocsControl", true);
    control.swipeClip = clip(b, "documentSlide");
    control.moveShiftX = layout.tunable("moveShiftX");
    for (int i = 0; i < layout.numbered("Doc"); ++i) {
        // Added in number order, which is the order they come out in: DocsControl starts at index
        // 0, so the first swipe brings out Doc0 and the second Doc1.
        control.books.emplace_back(&kit.picture(numbered("Doc", i), kRoom).gameObject());
    }
    // The safe's code, scribbled on the first document of the drawer.
    const auto& code = SafeCodeControl::PASSWORD;
    // The digits come from the password constant itself, so the note follows when the code
    // changes. The format prints its first three entries.
    kit.text("CodeNote", "Doc0", layout.tunable("codeNoteSize"))
        .setText(fmt::format("{} {} {}", code[0], code[1], code[2]));
    // Starts disabled because its document lies in the drawer. DocsControl::move enables the item
    // on a document's first child when it slides out, so nothing may be put on Doc1 ahead of the
    // photo.
    findableItem(kit, "Photo", "Doc1", true);
    kit.picture("Drawer", kRoom);
    // DocsControl subscribes to this item in onStarted, so the handle has to be set while the
    // scene is being built.
    control.booksInteractor = &b.item<BooksInteractor>("Drawer");
}

// Builds the crate on its table with the gun and the hexagon inside. Swiping the crate to the
// right reports boxMoved, and the crowbar dropped on it reveals both things. The hexagon's target
// is a slot on the safe's door, so buildSafe has to run before this.
void buildCrate(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& control = kit.controller<GunInBoxControl>("GunInBoxControl");
    kit.picture("TableTop", kRoom);
    for (int i = 0; i < layout.numbered("TableLeg"); ++i) {
        kit.picture(numbered("TableLeg", i), kRoom);
    }
    auto& crate = kit.swipeItem<ItemMovedAfterSwiped>("Crate", {SwipeDirection::right}, kRoom);
    crate.destPoint = layout.tunableVec2("crateDest");
    crate.dur = layout.tunable("crateMoveDur");
    b.bind(crate.actionFinishedEvent, "GunInBoxControl", "boxMoved");
    auto& gun = findableItem(kit, "Gun", "Crate", true);
    // The gun starts both disabled and hidden, and so does the hexagon below; the crowbar's
    // finished action is what reveals them.
    hidden(gun.gameObject());
    auto& hexagon =
        kit.dragItem("Hexagon", "HexagonSlot", {.parent = "Crate", .area = LocationKit::Area::targetRadius});
    hexagon.disableInteractionAtStart = true;
    hidden(hexagon.gameObject());
    auto& bar = kit.dragItem("Crowbar", "Crate",
                             {.parent = kRoom, .usedUp = true, .area = LocationKit::Area::targetRadius});
    control.crowBar = &bar;
    revealOn(bar.actionFinishedEvent, gun);
    revealOn(bar.actionFinishedEvent, hexagon);
}

// Builds the woman at the desk, her mug and the teabag. The full mug is dragged onto the woman, a
// second mug, MugToSwipe, is there to be swiped, and MugEmpty is a plain picture. TeabagControl
// gets all three and the events that move the scene from one to the next.
void buildTea(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& tea = kit.controller<TeabagControl>("TeabagControl");
    kit.picture("Desk", kRoom);
    b.object("Woman", kRoom);
    // The skeleton is created with the list of animations by name, in which the idle and
    // empty-click names come from TeabagControl's own constants.
    tea.womenAnim = &b.skeleton("Woman", {TeabagControl::IDLE, "drink_1", "drink_2", "drink_3", "click_1",
                                          "click_2", "click_3", TeabagControl::CLICK_EMPTY});
    b.collider("Woman");
    b.bind(b.add<ClickCatcher>("Woman").OnClicked, "TeabagControl", "womenClicked");
    auto& mug =
        kit.dragItem<ItemMug>("Mug", "Woman", {.parent = kRoom, .area = LocationKit::Area::targetRadius});
    tea.mug = &mug;
    const plat::Sprite full = kit.spriteOf("Mug");
    // Entry 0 is the full mug and entry i the mug after sip i, so the list ends up with SIPS + 1
    // pictures.
    tea.mugSprites.push_back(full);
    for (int i = 1; i <= TeabagControl::SIPS; ++i) {
        // Copied from the full mug, so that only the name and the picture differ between the sips.
        plat::Sprite s = full;
        s.name = numbered("Mug_sip", i);
        s.picture = layout.tunableText(numbered("mugSip", i)); // less tea after each sip
        tea.mugSprites.push_back(s);
    }
    auto& tipped = kit.swipeItem("MugToSwipe", {b.swipeTunable("mugSwipe")}, kRoom);
    tea.mugToSwipe = &tipped;
    b.bind(tipped.actionFinishedEvent, "TeabagControl", "mugSwiped");
    tea.mugEmpty = &kit.picture("MugEmpty", kRoom).gameObject();
    tea.teabag = &findableItem(kit, "Teabag", kRoom);
    tea.womenWowSound = clip(b, "womanWow");
    tea.sippingTeaSound_1 = clip(b, "teaSipLast");
    tea.sippingTeaSound_2 = clip(b, "teaSip");
}

// Builds the shelf in its two states, each with its own use. The closed front carries the
// fingerprint and the spot for the magnifier, while the opened side holds the triangle for the
// safe. The player therefore has to be able to shut the shelf again after opening it.
void buildShelf(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = kit.controller<SafeAndFingerControl>("SafeAndFingerControl");
    auto& shelf = kit.shelf("ShelfClosed", "ShelfOpened", kRoom);
    // Shut again by a click on it, for the magnifier.
    plat::Handle<ItemShelf_2> ref(&shelf);
    // The listener holds a handle and tests it at the click, so a shelf that is gone is left
    // alone.
    b.add<ClickCatcher>("ShelfOpened").OnClicked.addListener([ref] {
        if (ref) {
            ref->openShelf(false);
        }
    });
    control.boxShelf = &shelf;
    auto& print = findableItem(kit, "Fingerprint", "ShelfClosed", true);
    print.gameObject().getComponent<plat::SpriteRenderer>()->setMaskInteraction(
        plat::MaskInteraction::VisibleInsideMask); // nothing shows it until the magnifier does
    control.fingerprint = &print;
    // A bare object without a picture, there only as the magnifier's drop target.
    b.object("FingerprintSpot", "ShelfClosed");
    auto& magnifier = kit.dragItem("Magnifier", "FingerprintSpot",
                                   {.parent = kRoom, .area = LocationKit::Area::targetRadius});
    control.magnifier = &magnifier;
    b.bind(magnifier.actionFinishedEvent, "SafeAndFingerControl", "magnifierPlaced");
    // Its slot is on the safe's door, in another branch of the room; bindShapes adds the rest of
    // its wiring later.
    kit.dragItem("Triangle", "TriangleSlot",
                 {.parent = "ShelfOpened", .area = LocationKit::Area::targetRadius});
}

// A shape that stays where it is put, drawn on the safe's door.
void shapeInSlot(LocationBuilder& b, ItemDefDrag_2& shape) {
    // Needs destPosTransform to be set already, because the layer and order are read from the
    // layout entry of the slot it points to. The shape goes one step above its slot: a slot drawn
    // at order 12 puts the shape at 13.
    shape.changeDestParent = true;
    shape.setDestLayer = true;
    shape.destLayerName = b.layout().object(shape.destPosTransform->name()).layer;
    shape.destSortingOrder = b.layout().object(shape.destPosTransform->name()).order + 1;
}

// Builds the safe with its door, number buttons, lock and two shape slots. Buttons and slots are
// children of SafeDoor, and the badge is a child of SafeOpen, so each set shows and hides with its
// side of the door.
void buildSafe(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& control = kit.controller<SafeCodeControl>("SafeCodeControl");
    // A click on this background, beside the safe, is reported as safeOutsideClicked.
    auto& zoomBg = clickTarget(kit, "SafeZoomBg", "SafeCodeControl", "safeOutsideClicked", kRoom);
    control.outsideClicker = &zoomBg;
    kit.picture("Safe", kRoom);
    auto& safe = b.item<ItemSafeBase>("Safe");
    safe.disableInteractionAtStart = true; // until both shapes are in
    control.safe = &safe;
    safe.doorClosed = &kit.picture("SafeDoor", "Safe").gameObject();
    // The badge below stays out of sight with this node until the safe is opened.
    safe.doorOpened = &hidden(kit.picture("SafeOpen", "Safe").gameObject());
    findableItem(kit, "Badge", "SafeOpen");
    control.safeLock = &kit.picture("SafeLock", "SafeDoor").gameObject();
    for (int i = 0; i < layout.numbered("SafeBtn"); ++i) {
        const std::string name = numbered("SafeBtn", i);
        kit.picture(name, "SafeDoor");
        auto& btn = b.item<ItemSafeNumBtn>(name);
        // The buttons start disabled like the safe itself, so no digit can be changed at the
        // start.
        btn.disableInteractionAtStart = true;
        // The digit is a child of its button and named after it, which keeps the names distinct:
        // SafeBtn0 gets SafeBtn0Digit.
        btn.numTextMesh = &kit.text(name + "Digit", name, layout.tunable("safeDigitSize"));
        // Added in number order, so a button's place in the list matches its number in the layout.
        safe.btns.emplace_back(&btn);
    }
    kit.picture("TriangleSlot", "SafeDoor");
    kit.picture("HexagonSlot", "SafeDoor");
    control.camFocusData = &focusPoint(b, "SafeFocus", kRoom);
    b.bind(safe.OnSafeClicked, "SafeCodeControl", "safeClicked");
    b.bind(safe.OnSafeUnlocked, "SafeCodeControl", "safeUnlocked");
}

// Finishes the two shapes in a step of its own, because the hexagon is made with the crate and the
// triangle with the shelf. It looks both up by name and so must run after both of those steps.
void bindShapes(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& triangle = b.get<ItemDefDrag_2>("Triangle");
    auto& hexagon = b.get<ItemDefDrag_2>("Hexagon");
    shapeInSlot(b, triangle);
    shapeInSlot(b, hexagon);
    b.bind(triangle.actionFinishedEvent, "SafeCodeControl", "trianglePlaced");
    b.bind(hexagon.actionFinishedEvent, "SafeCodeControl", "hexagonPlaced");
}

// Builds the parcel, the paper roll and the knife. Swiping the roll and dropping the knife on the
// closed parcel are both reported to StampControl, which also gets the positions for the roll and
// the cut.
void buildParcel(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& stamp = kit.controller<StampControl>("StampControl");
    stamp.boxOpened = &kit.picture("ParcelOpened", kRoom).gameObject();
    // A child of the opened parcel, so it shows and hides together with it.
    findableItem(kit, "Envelope", "ParcelOpened");
    stamp.boxClosed = &kit.picture("ParcelClosed", kRoom).gameObject();
    auto& roll = kit.swipeItem("PaperRoll", {b.swipeTunable("paperRollSwipe")}, kRoom);
    stamp.paperRollToSwipe = &roll;
    b.bind(roll.actionFinishedEvent, "StampControl", "paperRollSwiped");
    auto& knife = kit.dragItem("Knife", "ParcelClosed",
                               {.parent = kRoom, .usedUp = true, .area = LocationKit::Area::targetRadius});
    stamp.knife = &knife;
    b.bind(knife.actionFinishedEvent, "StampControl", "knifePlaced");
    // The cut has a picture of its own, apart from the knife the player drags, and it stays hidden
    // until it is needed.
    stamp.knifeToAnimate = &hidden(kit.picture("KnifeCut", kRoom).gameObject());
    stamp.paperCutSound = clip(b, "parcelCut");
    stamp.paperRollTargetPos = layout.tunableVec2("paperRollTargetPos");
    stamp.cutStartPos = layout.tunableVec2("cutStartPos");
    stamp.cutEndPos = layout.tunableVec2("cutEndPos");
}

// Builds the location's last item, the locker with its folder. The chain runs through two views:
// the paper half is dropped on the small folder on the opened deck, and in the zoomed folder the
// pieces are joined. Clicks on the small folder open the zoomed one, and clicks on the zoomed one
// close it.
FBI_LastElement& buildGoal(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("Locker", kRoom);
    auto& goal = b.item<FBI_LastElement>("Locker");
    goal.disableInteractionAtStart = true; // its chain is touched through its parts
    goal.deckClosed = &kit.picture("DeckClosed", "Locker").gameObject();
    goal.deckOpened = &hidden(kit.picture("DeckOpened", "Locker").gameObject());
    kit.picture("Folder", "DeckOpened");
    goal.zoomedClicker = &kit.clickTarget("Folder");
    // Both folder listeners copy this handle and test it when clicked, so they do nothing once the
    // goal is gone.
    plat::Handle<FBI_LastElement> ref(&goal);
    goal.zoomedClicker->OnClicked.addListener([ref] {
        if (ref) {
            ref->openFolder(true);
        }
    });
    auto& half =
        kit.dragItem("PaperHalf", "Folder",
                     {.parent = "DeckOpened", .usedUp = true, .area = LocationKit::Area::targetRadius});
    half.endDestTransformOn = false; // the folder is opened, no longer lying shut
    // The receiver is "Locker" because the goal component sits on the item itself and has no
    // separate controller node.
    b.bind(half.actionFinishedEvent, "Locker", "paperPlacedIntoFolder");

    goal.folderZoomed = &hidden(kit.picture("FolderZoomed", kRoom).gameObject());
    kit.clickTarget("FolderZoomed").OnClicked.addListener([ref] {
        if (ref) {
            ref->openFolder(false);
        }
    });
    kit.picture("FolderBig", "FolderZoomed");
    goal.paperStatic = &kit.picture("PaperStatic", "FolderZoomed");
    auto& toDrag = kit.dragItem("PaperToDrag", "PaperJoin",
                                {.parent = "FolderZoomed", .area = LocationKit::Area::targetRadius});
    goal.paperToDrag = &b.get<plat::SpriteRenderer>("PaperToDrag");
    b.bind(toDrag.actionFinishedEvent, "Locker", "documentMerged");
    goal.paperWhole = &kit.picture("PaperWhole", "FolderZoomed");
    // The joined document waits hidden beside the static part and the one to drag.
    hidden(goal.paperWhole->gameObject());
    goal.loackerOpenedSound = clip(b, "lockerOpenFBI");
    return goal;
}

} // namespace

std::filesystem::path fbiStorageLayoutPath() {
    return locationLayoutDir() / "part2" / "fbi_storage" / "fbi_storage.json";
}

// Loads the layout from its file and leaves the building to the overload below, which also takes a
// layout the caller already has.
plat::GameObject& buildFBIStorage(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(fbiStorageLayoutPath());
    return buildFBIStorage(engine, layout);
}

// Runs the build steps in an order they depend on: the entrance first, then the storage background
// and the room under it, then the contents of the room. The goal comes last and is registered with
// both the location and the kit.
plat::GameObject& buildFBIStorage(plat::Engine& engine, const LocationLayout& layout) {
    // Comes before the builders, since they bind events to these operations by name.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("FBIStorage");
    auto& loc = root.addComponent<LocFBIStorage>();
    LocationKit kit(b, loc);

    buildEntrance(kit, loc);
    kit.picture(kStorage);
    // Looked up again because the storage background and the room are made only after the
    // entrance, while its controller needs handles to both.
    auto& first = b.get<FirstItemControl>(kEntrance);
    first.mainBg = &resizer(b, kStorage, "storageBgShare");
    kit.picture("RoomFloor", kStorage);
    b.object(kRoom, kStorage);
    first.roomContent = &b.find(kRoom);
    // The room hangs under this node, so what the steps below add to it stays out of sight until
    // the storage is switched on.
    hidden(b.find(kStorage));

    buildDrawer(kit);
    buildSafe(kit); // its slots are the shapes' targets
    buildCrate(kit);
    buildTea(kit);
    buildShelf(kit);
    // Must follow buildCrate and buildShelf, which make the hexagon and the triangle.
    bindShapes(kit);
    buildParcel(kit);
    auto& goal = buildGoal(kit);
    loc.lastElementToFindItem = &goal;
    kit.goal(goal);
    return root;
}

} // namespace game
