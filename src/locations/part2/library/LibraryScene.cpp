/*
 * Builds the library from a layout: each build function creates one group of objects through the
 * kit and the builder, gives their components handles to one another and binds finished events and
 * clicks to operations by name. buildLibrary registers the operation names, makes the root with
 * its LocLibrary, runs the groups and passes the Desk's goal to the kit. Objects are found by
 * name, so the string given to find or bind must be the one the object was created with. The codes
 * written in the scene come from the same password arrays the locks use.
 */
#include "locations/part2/library/LibraryScene.h"

#include "core/texts/LocalExtension.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ObjectSwitch.h"
#include "locations/kit/ScenePieces.h"
#include "locations/part2/library/BookAboveProjector.h"
#include "locations/part2/library/BookControl.h"
#include "locations/part2/library/BooksStack.h"
#include "locations/part2/library/BooksStackControl.h"
#include "locations/part2/library/CameraControl.h"
#include "locations/part2/library/CandleControl.h"
#include "locations/part2/library/CoinControl.h"
#include "locations/part2/library/ItemBrush.h"
#include "locations/part2/library/ItemKeyLib.h"
#include "locations/part2/library/ItemLast_Library.h"
#include "locations/part2/library/ItemLibChair.h"
#include "locations/part2/library/ItemMatch.h"
#include "locations/part2/library/ItemPicLib.h"
#include "locations/part2/library/ItemSafeLib.h"
#include "locations/part2/library/ItemSafeOldBook.h"
#include "locations/part2/library/LocLibrary.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/ui/TextMesh.h"

#include <string>

namespace game {

namespace {

constexpr const char* kTexts = "LocationTexts";

// Ties the operation names used in the bind calls to member functions, so a name must be spelled
// alike in both places. The static's initializer runs on the first call alone; building the
// library again does not add the names twice.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<BookAboveProjector>("ladderMoved", &BookAboveProjector::ladderMoved);
        ops.add<BookAboveProjector>("bookMoved", &BookAboveProjector::bookMoved);
        ops.add<BookControl>("itemCollected", &BookControl::itemCollected);
        ops.add<BooksStackControl>("posterCollected", &BooksStackControl::posterCollected);
        ops.add<CameraControl>("rock1Moved", &CameraControl::rock1Moved);
        ops.add<CameraControl>("rock2Moved", &CameraControl::rock2Moved);
        ops.add<CameraControl>("hummerAboveHummerMoved", &CameraControl::hummerAboveHummerMoved);
        ops.add<CameraControl>("hummerAboveBrushMoved", &CameraControl::hummerAboveBrushMoved);
        ops.add<CameraControl>("hammerPlaced", &CameraControl::hammerPlaced);
        ops.add<CameraControl>("brushPlaced", &CameraControl::brushPlaced);
        ops.add<CameraControl>("brushAnimFinished", &CameraControl::brushAnimFinished);
        ops.add<CandleControl>("matchPlaced", &CandleControl::matchPlaced);
        ops.add<CoinControl>("sculptureMoved", &CoinControl::sculptureMoved);
        ops.add<CoinControl>("pictureMoved", &CoinControl::pictureMoved);
        ops.add<ItemLast_Library>("keyInsertedToDeck", &ItemLast_Library::keyInsertedToDeck);
        ops.add<ItemLast_Library>("oldBookOpened", &ItemLast_Library::oldBookOpened);
        ops.add<ItemLast_Library>("gridPlaced", &ItemLast_Library::gridPlaced);
        ops.add<ItemLast_Library>("gridClicked", &ItemLast_Library::gridClicked);
        ops.add<ItemKeyLib>("activateKey", &ItemKeyLib::activateKey);
        ops.add<ItemSafeOldBook>("safeHandClicked", &ItemSafeOldBook::safeHandClicked);
        return true;
    }();
    (void)done;
}

// The findables in the order of their stored bits.
constexpr const char* kFindables[] = {"RocketPoster", "Clover", "Camera", "Newspaper", "Medal", "Projector"};

// The place in kFindables is the item's stored bit: "Camera" gives 2. An unknown name throws, so a
// misspelling stops the build instead of taking another item's bit. Reordering the array would
// change what the stored bits mean.
int indexOf(const std::string& name) {
    for (int i = 0; i < static_cast<int>(std::size(kFindables)); ++i) {
        if (name == kFindables[i]) {
            return i;
        }
    }
    throw std::runtime_error("'" + name + "' is no findable of the library");
}

// startDisabled is for findables that must first be freed: Camera, Newspaper and Projector pass
// true, while RocketPoster, Clover and Medal pass false.
ItemDefClick& findableItem(LocationKit& kit, const std::string& name, bool startDisabled,
                           const std::string& parent = {}) {
    auto& item = kit.findable(name, indexOf(name), {.parent = parent});
    item.disableInteractionAtStart = startDisabled;
    return item;
}

// A prop swiped out of the way to a local point of its tunable.
ItemMovedAfterSwiped& movedAside(LocationKit& kit, const std::string& name, SwipeDirection dir,
                                 const glm::vec2& dest) {
    LocationBuilder& b = kit.builder();
    kit.picture(name);
    auto& item = b.item<ItemMovedAfterSwiped>(name);
    item.swipeDirection = {dir};
    item.destPoint = dest;
    // One tunable times Rock1, BookAboveProj and Ladder alike.
    item.dur = b.layout().tunable("moveDur");
    return item;
}

// A cover moved off the thing under it, by the offset of its tunable.
ItemMovedAfterSwiped& cover(LocationKit& kit, const std::string& name, SwipeDirection dir,
                            const std::string& offset) {
    LocationBuilder& b = kit.builder();
    // movedAside wants a destination, but this tunable is an offset, so the object's layout
    // position is added: from (2, 1), an offset of (3, 0) leads to (5, 1).
    return movedAside(kit, name, dir, b.layout().object(name).pos + b.layout().tunableVec2(offset));
}

// Joins the digits without separators, so {4, 0, 8} becomes "408". Converting each digit alone
// keeps zeros, a leading one included.
std::string digitsOf(const auto& code) {
    std::string digits;
    for (int d : code) {
        digits += std::to_string(d);
    }
    return digits;
}

// The digit is a text object named after its button, "SafeBtn0" getting "SafeBtn0Digit". The
// button keeps a handle to it in numTextMesh, through which the old book's lock colours the
// digits.
ItemSafeNumBtn& digitButton(LocationKit& kit, const std::string& name, const std::string& parent,
                            float size) {
    LocationBuilder& b = kit.builder();
    kit.picture(name, parent);
    auto& btn = b.item<ItemSafeNumBtn>(name);
    btn.numTextMesh = &kit.text(name + "Digit", name, size);
    return btn;
}

// The books, the poster and both stacks are all made under Piles. Parentage therefore says nothing
// about which stack a book starts in; the initialSetOfBooks lists decide that.
void buildPiles(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("Piles");
    auto& control = b.item<BooksStackControl>("Piles");
    control.disableInteractionAtFinish = false;
    // Both piles share the size limit, the starting sort order and the landing sound; only the
    // lower and upper positions differ.
    auto pile = [&](const char* name, const char* lower, const char* upper) -> BooksStack& {
        b.object(name, "Piles");
        auto& stack = b.add<BooksStack>(name);
        // The cast drops any fraction, so a tunable of 5.9 would set a limit of 5.
        stack.maxAmount = static_cast<int>(layout.tunable("pileMax"));
        stack.startSortOrder = static_cast<int>(layout.tunable("pileStartOrder"));
        stack.lowerPos = layout.tunableVec2(lower);
        stack.upperPos = layout.tunableVec2(upper);
        stack.swipeClip = clip(b, "bookLand");
        return stack;
    };
    BooksStack& left = pile("PileLeft", "leftLower", "leftUpper");
    BooksStack& right = pile("PileRight", "rightLower", "rightUpper");
    control.stackLeft = &left;
    control.stackRight = &right;
    for (const char* book : {"Book0", "Book1", "Book2", "Book3", "Book4"}) {
        kit.picture(book, "Piles");
    }
    // The poster is a findable and also an entry of the left stack, so it has to exist before the
    // list below looks it up.
    auto& poster = findableItem(kit, "RocketPoster", false, "Piles");
    control.rocketPoster = &poster.gameObject();
    b.bind(poster.actionFinishedEvent, "Piles", "posterCollected");
    // The poster lies under two books on the left.
    for (const char* book : {"Book0", "RocketPoster", "Book1", "Book2"}) {
        // The list runs from the bottom up: Book0 lies lowest, the poster next, then Book1 and
        // Book2 on top.
        left.initialSetOfBooks.emplace_back(&b.find(book));
    }
    for (const char* book : {"Book3", "Book4"}) {
        right.initialSetOfBooks.emplace_back(&b.find(book));
    }
}

void buildPages(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("OpenBook");
    // The clip names are BookControl's own constants, which keeps the skeleton and the control in
    // step when a clip is renamed.
    plat::SkeletonAnimation& sk = b.skeleton(
        "OpenBook", {BookControl::START_ANIM_NAME, BookControl::animNames[0], BookControl::animNames[1],
                     BookControl::animNames[2], BookControl::FINAL_ANIM_NAME});
    auto& book = b.item<BookControl>("OpenBook");
    book.skAnim = &sk;
    book.browseBookSound = clip(b, "bookPageTurn");
    auto& clover = findableItem(kit, "Clover", false, "OpenBook");
    // Only the renderer is switched off; the object stays active along with its findable
    // component.
    b.find("Clover").getComponent<plat::SpriteRenderer>()->setEnabled(false); // the last page shows it
    book.itemToCollect = &clover;
    b.bind(clover.actionFinishedEvent, "OpenBook", "itemCollected");
}

// Camera, brush and hammer start disabled, and the control gets handles to all three. It hears of
// progress through bound operations: the rock swiped away, then the hammer and the brush placed.
// Both tools are dropped on the same VaseSpot.
void buildCamera(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    // The control lives beside the vase, which breaks.
    b.object("VaseControl");
    auto& control = b.add<CameraControl>("VaseControl");
    b.add<plat::AudioSource>("VaseControl");
    control.vase = &kit.picture("Vase").gameObject();
    control.vaseBroken = &kit.picture("VaseBroken").gameObject();
    control.cam = &findableItem(kit, "Camera", true);
    control.cameraDust = &kit.picture("CameraDust");
    control.brushAnimated = &kit.picture("BrushScrub").gameObject();
    control.dustCleaningSound = clip(b, "dustCleaningSound");

    // The rock lies on the hammer, and the hammer on the brush.
    auto& brush = kit.dragItem<ItemBrush>("Brush", "VaseSpot", {.area = LocationKit::Area::targetRadius});
    brush.disableInteractionAtStart = true;
    brush.hideAfterInteraction = true;
    control.brush = &brush;
    b.bind(brush.actionFinishedEvent, "VaseControl", "brushPlaced");
    auto& hammer = kit.dragItem("Hammer", "VaseSpot", {.area = LocationKit::Area::targetRadius});
    hammer.disableInteractionAtStart = true;
    hammer.hideAfterInteraction = true;
    control.hammer = &hammer;
    b.bind(hammer.actionFinishedEvent, "VaseControl", "hammerPlaced");
    // The hammer's finished event is bound a second time because using the hammer also takes it
    // off the brush beneath.
    b.bind(hammer.actionFinishedEvent, "VaseControl", "hummerAboveBrushMoved");
    b.bind(cover(kit, "Rock1", SwipeDirection::right, "rockDest").actionFinishedEvent, "VaseControl",
           "rock1Moved");
}

void buildCandle(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Candle");
    auto& control = b.add<CandleControl>("Candle");
    control.candleAnim = &b.skeleton("Candle", {CandleControl::BURNING});
    control.newspaper = &findableItem(kit, "Newspaper", true);
    control.newspaperDark = &kit.picture("NewspaperDark").gameObject();
    auto& match = kit.dragItem<ItemMatch>("Match", "CandleWick", {.area = LocationKit::Area::targetRadius});
    match.hideAfterInteraction = true;
    // The head and the flame are children of the match, so they travel with it during the drag.
    kit.picture("MatchHead", "Match");
    b.object("MatchFlame", "Match");
    match.fireAnim = &b.skeleton("MatchFlame", {ItemMatch::FIRE_START, ItemMatch::FIRE_IDLE});
    // ItemMatch::touchDown shows the flame when the match is picked up.
    b.find("MatchFlame").setActive(false);
    b.bind(match.actionFinishedEvent, "Candle", "matchPlaced");
}

// Two chains meet in the CoinControl on the Owl. Swiping the chair uncovers the coin, which is
// dropped on OwlSlot and reports sculptureMoved; swiping WallPicture reports pictureMoved. The
// control also holds the sliding shelf and the wall safe, whose code is found separately behind
// SunPicture.
void buildSafe(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    b.object("Owl");
    b.sprite("Owl");
    auto& coin = b.add<CoinControl>("Owl");
    coin.sculpture = &b.find("Owl");
    coin.sculptureTargetRot = layout.tunable("sculptureTargetRot");
    coin.shelfMoveSound = clip(b, "shelfMoveSound");
    coin.shelTargetPos = layout.tunableVec2("shelTargetPos");
    coin.picTargetRot = layout.tunable("picTargetRot");
    auto& fed = kit.dragItem("Coin", "OwlSlot", {.area = LocationKit::Area::targetRadius});
    fed.hideAfterInteraction = true;
    b.find("Coin").setActive(false); // under the chair
    b.bind(fed.actionFinishedEvent, "Owl", "sculptureMoved");
    kit.picture("Chair");
    auto& chair = b.item<ItemLibChair>("Chair");
    chair.swipeDirection = {SwipeDirection::right};
    chair.targetPos = layout.tunableVec2("chairTargetPos");
    // The coin was made inactive above; the chair's finished event runs this switch to bring it
    // out.
    objectSwitch(b, "Chair", {"Coin"}, {});
    b.bind(chair.actionFinishedEvent, "Chair", "apply");

    b.object("SafeOpen").setActive(false); // until the safe opens
    b.sprite("SafeOpen");
    // As a child of the inactive SafeOpen, the medal needs no disabled start: it appears together
    // with the opened door.
    findableItem(kit, "Medal", false, "SafeOpen");
    kit.picture("WallSafe");
    auto& safe = b.add<ItemSafeLib>("WallSafe");
    // One button for each digit of the password, added in code order, because the lock compares
    // the row with the code: SafeBtn0 has to show 4, SafeBtn1 0 and SafeBtn2 8.
    for (int i = 0; i < static_cast<int>(ItemSafeLib::password.size()); ++i) {
        safe.btns.emplace_back(
            &digitButton(kit, "SafeBtn" + std::to_string(i), "WallSafe", layout.tunable("safeDigitSize")));
    }
    safe.openedDoor = &b.find("SafeOpen");
    coin.safe = &b.find("WallSafe");
    kit.picture("WallPicture");
    auto& wallPicture = b.item<ItemDefSwipe_2>("WallPicture");
    wallPicture.swipeDirection = {SwipeDirection::left, SwipeDirection::right};
    coin.picture = &wallPicture;
    b.bind(wallPicture.actionFinishedEvent, "Owl", "pictureMoved");
    coin.bookShelf = &kit.picture("SlidingShelf").gameObject();

    // The safe's code is written on the wall behind the sunrise picture.
    kit.text("SafeCode", {}, layout.tunable("safeCodeSize")).setText(digitsOf(ItemSafeLib::password));
    // The writing is made from the array the lock checks, so a changed password changes both. It
    // stays hidden until the picture's swipe applies the switch below.
    b.find("SafeCode").setActive(false);
    kit.picture("SunPicture");
    auto& sun = b.item<ItemPicLib>("SunPicture");
    sun.swipeDirection = {SwipeDirection::left, SwipeDirection::right};
    sun.targetRot = layout.tunable("sunPicTargetRot");
    objectSwitch(b, "SunPicture", {"SafeCode"}, {});
    b.bind(sun.actionFinishedEvent, "SunPicture", "apply");
}

// The findable and its control share the Projector object. Projector and book start disabled,
// while the ladder is not given that flag here; ladderMoved and bookMoved both report to the
// control, which holds the handles to the book and the projector.
void buildProjector(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    auto& projector = findableItem(kit, "Projector", true);
    auto& control = b.add<BookAboveProjector>("Projector");
    control.projector = &projector;
    // bookDest and ladderDest are destinations in themselves, not offsets like the one cover
    // takes.
    auto& book = movedAside(kit, "BookAboveProj", SwipeDirection::left, layout.tunableVec2("bookDest"));
    book.disableInteractionAtStart = true;
    control.bookAboveProj = &book;
    b.bind(book.actionFinishedEvent, "Projector", "bookMoved");
    auto& ladder = movedAside(kit, "Ladder", SwipeDirection::right, layout.tunableVec2("ladderDest"));
    b.bind(ladder.actionFinishedEvent, "Projector", "ladderMoved");
}

// The letters of the page sit where the grille's holes come to lie, laid on and after each
// quarter turn; each carries the letter of the name's slot it flies to.
void placeLetters(LocationKit& kit, ItemLast_Library& goal) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    const std::string name = layout.tunableText("grilleName");
    // The name is read by slot index, 0 to 13, so its length has to equal LETTERS. A shorter one
    // would fail at an index past its end, and a longer one would never be shown whole.
    if (name.size() != static_cast<std::size_t>(ItemLast_Library::LETTERS)) {
        throw std::runtime_error("layout " + layout.source() + ": 'grilleName' is not " +
                                 std::to_string(ItemLast_Library::LETTERS) + " letters long");
    }
    const auto& placements = ItemLast_Library::placements();
    for (std::size_t turn = 0; turn < placements.size(); ++turn) {
        const auto& p = placements[turn];
        // Entries i of table and name belong together: the page letter table[i] lies under hole i
        // and carries the name's letter at slot name[i]. Both lists must be equally long, and the
        // layout needs a Hole entry for each index.
        for (std::size_t i = 0; i < p.table.size(); ++i) {
            glm::vec2 at = layout.object("Hole" + std::to_string(i)).pos;
            // The turn count is the placement's index, so the first placement keeps the hole's
            // position. A hole at (2, 1) moves to (1, -2), then (-2, -1), then (-1, 2). The turns
            // go round the origin, so the hole positions must be measured from the grille's
            // centre.
            for (std::size_t q = 0; q < turn; ++q) {
                at = {at.y, -at.x}; // a quarter turn clockwise
            }
            // at() throws on an index outside the letters, so a wrong placement stops the build
            // instead of writing past the list.
            plat::GameObject& letter = *goal.lettersTable.at(p.table[i]);
            letter.transform().setLocalPosition({at, 0.0f});
            letter.getComponentInChildren<plat::TextMesh>(true)->setText(std::string(1, name.at(p.name[i])));
        }
    }
}

// Follows the goal's steps in order: web and key, the drawer with the book and its note, the
// closed book with its lock, then the opened book with grille, letters and slots. The goal sits on
// the Desk, so its own operations are bound with "Desk" as their target.
void buildGoal(LocationKit& kit, LocLibrary& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("Desk");
    auto& goal = b.item<ItemLast_Library>("Desk");
    goal.disableInteractionAtStart = true; // worked through its key, book and grille
    goal.keyDropSound = clip(b, "keyDropSound");
    goal.keyDeckPos = layout.tunableVec2("keyDeckPos");
    goal.keyLibMaterial = plat::Material("KeyLib");
    goal.keyLibMaterial.setColor("_Color", layout.tunableColor("keyColor"));

    kit.picture("Web");
    auto& key = kit.dragItem<ItemKeyLib>("Key", "DrawerLock", {.area = LocationKit::Area::targetRadius});
    key.hideAfterInteraction = true;
    // The web is made before the key because find looks up an object that already exists.
    key.web = &b.find("Web");
    goal.key = &key;
    b.bind(key.actionFinishedEvent, "Desk", "keyInsertedToDeck");

    b.object("Drawer", "Desk");
    // The drawer has one picture for each state. They are children of the Desk, beside the Drawer
    // object and not under it, and the shelf reaches them through its two handles.
    auto& drawer = b.add<ItemShelf_2>("Drawer");
    kit.picture("DrawerClosed", "Desk");
    b.collider("DrawerClosed");
    kit.picture("DrawerOpened", "Desk");
    b.collider("DrawerOpened");
    drawer.closedState = &b.find("DrawerClosed");
    drawer.openedState = &b.find("DrawerOpened");
    goal.midDeck = &drawer;
    // The book and the note hang under DrawerOpened, so they are seen only while that picture is
    // active.
    kit.picture("OldBookInDrawer", "DrawerOpened");
    b.collider("OldBookInDrawer");
    auto& bookInDeck = b.add<ClickCatcher>("OldBookInDrawer");
    goal.bookInDeck = &bookInDeck.gameObject();
    kit.picture("BookNote", "DrawerOpened");
    kit.text("BookNoteTitle", "BookNote", layout.tunable("noteTitleSize"))
        .setText(LocalExtension::value({kTexts, "Library_oldBookNote"}));
    // The note spells out the lock's own password, 2929, and follows it if the array changes.
    kit.text("BookNoteDigits", "BookNote", layout.tunable("noteDigitsSize"))
        .setText(digitsOf(ItemSafeOldBook::password));

    // The old book and its lock.
    b.object("BookClosed").setActive(false);
    b.sprite("BookClosed");
    goal.bookClosed = &b.find("BookClosed");
    // BookClosed starts inactive; a click on the book in the drawer runs this switch and brings it
    // up, together with the lock that is its child.
    objectSwitch(b, "OldBookInDrawer", {"BookClosed"}, {});
    b.bind(bookInDeck.OnClicked, "OldBookInDrawer", "apply");
    kit.picture("BookLock", "BookClosed");
    auto& lock = b.add<ItemSafeOldBook>("BookLock");
    for (int i = 0; i < static_cast<int>(ItemSafeOldBook::password.size()); ++i) {
        lock.btns.emplace_back(
            &digitButton(kit, "LockBtn" + std::to_string(i), "BookLock", layout.tunable("lockDigitSize")));
    }
    clickTarget(kit, "LockHandle", "BookLock", "safeHandClicked", "BookLock");
    // ItemSafeOldBook disables this collider at its start and enables it once the digits match.
    lock.safeHand = b.find("LockHandle").getComponent<plat::Collider2D>();
    // This object is both the lock's openedDoor and the click target that calls oldBookOpened. It
    // hangs under BookClosed and not under BookLock because the lock deactivates its own object
    // just after showing this one, and would hide a child with it.
    lock.openedDoor = &clickTarget(kit, "BookUnlocked", "Desk", "oldBookOpened", "BookClosed").gameObject();

    // The opened book on the desk top, the page of letters and the grille.
    goal.desktopDeck = &kit.picture("DesktopDeck").gameObject();
    // There are two grille objects: this one is dragged from the desktop and hidden once placed,
    // while GrilleOnBook, under the opened book, is the one clicked to turn.
    auto& grille = kit.dragItem("Grille", "GrilleSpot",
                                {.parent = "DesktopDeck", .area = LocationKit::Area::targetRadius});
    grille.hideAfterInteraction = true;
    b.bind(grille.actionFinishedEvent, "Desk", "gridPlaced");
    goal.bookOpened = &kit.picture("BookOpened").gameObject();
    // Letter i and Slot i are added in the same pass, so an index in either list matches the
    // number in the object's name. Which letter fills which slot is set by placements(), not by
    // equal numbers.
    for (int i = 0; i < ItemLast_Library::LETTERS; ++i) {
        const std::string n = std::to_string(i);
        kit.picture("Letter" + n, "BookOpened");
        kit.text("Letter" + n + "Text", "Letter" + n, layout.tunable("letterSize"));
        goal.lettersTable.emplace_back(&b.find("Letter" + n));
        goal.lettersName.emplace_back(&kit.picture("Slot" + n).gameObject());
    }
    // Needs lettersTable filled and each letter's text made, so it runs after the loop.
    placeLetters(kit, goal);
    clickTarget(kit, "GrilleOnBook", "Desk", "gridClicked", "BookOpened");
    // As children of GrilleOnBook the holes turn with it. placeLetters reads the same Hole entries
    // from the layout, so moving a hole there moves its letters too.
    for (int i = 0; i < 4; ++i) {
        kit.picture("Hole" + std::to_string(i), "GrilleOnBook");
    }
    goal.gridOnBook = b.find("GrilleOnBook").getComponent<plat::Collider2D>();
    loc.lastElementToFindItem = &goal;
}

} // namespace

std::filesystem::path libraryLayoutPath() {
    return locationLayoutDir() / "part2" / "library" / "library.json";
}

plat::GameObject& buildLibrary(plat::Engine& engine) {
    // The layout is a local that ends with this call, so nothing built from it may keep a
    // reference to it.
    const LocationLayout layout = LocationLayout::fromFile(libraryLayoutPath());
    return buildLibrary(engine, layout);
}

plat::GameObject& buildLibrary(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Library");
    auto& loc = root.addComponent<LocLibrary>();
    LocationKit kit(b, loc);

    // No group uses find or bind on another group's objects. The kit.goal call below does rely on
    // buildGoal, which adds the goal to the Desk.
    buildPiles(kit);
    buildPages(kit);
    buildCamera(kit);
    buildCandle(kit);
    buildSafe(kit);
    buildProjector(kit);
    buildGoal(kit, loc);

    kit.goal(b.get<ItemLast_Library>("Desk"));
    return root;
}

} // namespace game
