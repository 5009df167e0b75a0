/*
 * Builds the festival scene from its layout: named objects are created, given components, and
 * their handles and clips are filled in. Events reach the controllers by name, an object name plus
 * an operation name, so the strings in the bind calls must match those put into the operation
 * registry first. One CI_GameFestControl is created early and passed to the squirrel and puzzle
 * builders, which fill its fields and bind their events to it. The wheel and the items of
 * buildProps have their own components and don't touch that control.
 */
#include "locations/code_items/festival/FestivalCodeItemScene.h"

#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/codeitems/CI_ItemLastElementToFind.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemClickPlayAnim.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemDefDoubleClicked.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayout.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "locations/code_items/festival/CI_ClownFest.h"
#include "locations/code_items/festival/CI_FoxControlFest.h"
#include "locations/code_items/festival/CI_GameFest.h"
#include "locations/code_items/festival/CI_GameFestControl.h"
#include "locations/code_items/festival/CI_HatControl.h"
#include "locations/code_items/festival/CI_JackBoxFest.h"
#include "locations/code_items/festival/CI_SeatWithClown.h"
#include "locations/code_items/festival/CI_SnakeTile.h"
#include "locations/code_items/festival/LocFestival_CI.h"
#include "locations/kit/CodeItemBuilder.h"
#include "locations/kit/FerrisWheelBuilder.h"
#include "locations/kit/LocationKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"

#include <cmath>
#include <sstream>
#include <string>

namespace game {

namespace {

constexpr int kCodeItemIndex = 3; // the festival's bit among the five code items: never changes

// The static initialiser runs the lambda once per process, so building the scene a second time
// doesn't add the operations again. Each string here is the name a bind or clickTarget call uses;
// renaming one means renaming both.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<CI_GameFestControl>("squirrelDoubleClicked", &CI_GameFestControl::squirrelDoubleClicked);
        ops.add<CI_GameFestControl>("coinPlaced", &CI_GameFestControl::coinPlaced);
        ops.add<CI_GameFestControl>("ticketHalfClicked", &CI_GameFestControl::ticketHalfClicked);
        ops.add<CI_GameFestControl>("codeItemCollected", &CI_GameFestControl::codeItemCollected);
        ops.add<CI_HatControl>("hatClicked", &CI_HatControl::hatClicked);
        ops.add<CI_FoxControlFest>("hotDogGiven", &CI_FoxControlFest::hotDogGiven);
        ops.add<CI_ClownFest>("startedRotating", &CI_ClownFest::startedRotating);
        ops.add<CI_ClownFest>("stopRotating", &CI_ClownFest::stopRotating);
        return true;
    }();
    (void)done;
}

// The clown riding the wheel's second seat.
void buildWheel(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    // FerrisWheelBuilder asks this callback for the component of a seat. Only Seat1 gets
    // CI_SeatWithClown, which carries the rotation events; the get<CI_SeatWithClown> call further
    // down depends on that choice.
    FerrisWheelBuilder::build(b, [&b](const std::string& seat) -> Seat& {
        return seat == "Seat1" ? static_cast<Seat&>(b.add<CI_SeatWithClown>(seat)) : b.add<Seat>(seat);
    });
    // Parented to Seat1, so the wheel has to be built before the clown.
    b.object("Clown", "Seat1");
    b.skeleton("Clown", {"idle", "click", CI_ClownFest::ROTATE});
    auto& clown = b.item<CI_ClownFest>("Clown");
    clown.soundAnimStarted = b.sound("clownStart").clip;
    auto& seat = b.get<CI_SeatWithClown>("Seat1");
    b.bind(seat.OnRotatedStarted, "Clown", "startedRotating");
    b.bind(seat.OnRotatedStopped, "Clown", "stopRotating");
}

// One board: its background, its playable area, the looks of its snakes and its collider.
CI_GameFest& buildBoard(LocationKit& kit, const std::string& name, const std::string& looks) {
    // looks is the key of a tunable, not the list itself. WallTile and TargetTile must already
    // exist, since the board takes its samples from them by name.
    LocationBuilder& b = kit.builder();
    b.object(name, "SnakeGame");
    b.collider(name);
    auto& board = b.add<CI_GameFest>(name);
    board.BG = &kit.picture(name + "Bg", name);
    board.playableArea = &kit.picture(name + "Area", name);
    board.wallSample = &b.get<plat::SpriteRenderer>("WallTile");
    board.targetSample = &b.get<plat::SpriteRenderer>("TargetTile");
    // Splits the tunable on whitespace, one word per snake look, in order. A text of "a b" would
    // push SnakeBody_a with SnakeEnd_a, then SnakeBody_b with SnakeEnd_b; a blank text leaves
    // tileSprites empty.
    std::stringstream all(b.layout().tunableText(looks));
    std::string look;
    while (all >> look) {
        board.tileSprites.push_back({kit.spriteOf("SnakeBody_" + look), kit.spriteOf("SnakeEnd_" + look)});
    }
    return board;
}

// Fills the control's puzzle fields. Templates come first because both boards look them up, and
// the parent object is switched off at the end.
void buildSnakePuzzle(LocationKit& kit, LocFestival_CI& loc, CI_GameFestControl& control) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    plat::GameObject& game = b.object("SnakeGame");
    control.snakeGameParent = &game;

    // The templates every board copies, kept out of sight.
    plat::GameObject& tile = b.object("SnakeTile", "SnakeGame");
    b.sprite("SnakeTile");
    auto& sample = b.add<CI_SnakeTile>("SnakeTile");
    sample.tileSr = &kit.picture("SnakeTileLook", "SnakeTile");
    sample._arrows = &kit.picture("SnakeTileArrows", "SnakeTile");
    tile.setActive(false);
    control.tileSample = &sample;
    for (const char* templ : {"WallTile", "TargetTile"}) {
        kit.picture(templ, "SnakeGame");
        b.find(templ).setActive(false);
    }

    control.game1 = &buildBoard(kit, "Board1", "board1SnakeLooks");
    control.game2 = &buildBoard(kit, "Board2", "board2SnakeLooks");
    control.level1 = festivalSnakeLevel(layout, 1);
    control.level2 = festivalSnakeLevel(layout, 2);

    MiniGameUI& ui = MiniGameUIBuilder::build(b.engine(), game, "snake_puzzle", LocName::CI_Festival,
                                              layout.tunableVec2("overlayPos"));
    // The snakes have no hint to give: the strip offers skip and restart only.
    for (plat::Transform* t : ui.transform().children()) {
        // The button is found by its object name among the strip's direct children, so a rename in
        // the strip's builder would let it show again.
        if (t->gameObject().name() == "MiniGameHintButton") {
            t->gameObject().setActive(false);
        }
    }
    ui.gameObject().setActive(true);
    control.miniUI = &ui;

    kit.picture("TicketHalf", "SnakeGame");
    auto& ticket = kit.clickTarget("TicketHalf", "FestControl", "ticketHalfClicked");
    control.ticketHalf = &ticket;

    CI_Collectable& codeItem = CodeItemBuilder::build(b, loc, "CodeItem", kCodeItemIndex);
    // Built hidden: the handle and the click binding below are in place before it is ever shown.
    codeItem.gameObject().setActive(false);
    control.codeItem = &codeItem;
    b.bind(b.get<ItemDefClick>("CodeItem").actionFinishedEvent, "FestControl", "codeItemCollected");
    game.setActive(false); // until the coin is in the slot
}

// Lays out the way into the puzzle: a double click on the squirrel calls squirrelDoubleClicked,
// and the coin dropped into CoinSlot calls coinPlaced. FestControl must already exist under that
// name.
void buildSquirrel(LocationKit& kit, CI_GameFestControl& control) {
    LocationBuilder& b = kit.builder();
    b.object("Squirrel");
    auto& squirrel = b.item<ItemDefDoubleClicked>("Squirrel");
    kit.picture("SquirrelCoin", "Squirrel").setEnabled(false); // held in its paws: drawn by its clips
    control.squirrelAnim =
        &b.skeleton("Squirrel", {CI_GameFestControl::CLICK, CI_GameFestControl::IDLE_COIN,
                                 CI_GameFestControl::IDLE_NO_COIN, CI_GameFestControl::SHAKE});
    b.bind(squirrel.actionFinishedEvent, "FestControl", "squirrelDoubleClicked");
    // The falling coin is a skeleton of its own, separate from the squirrel and from the draggable
    // Coin. SHAKE is given to both skeletons, so one constant names the clip on each.
    b.object("CoinFall");
    control.coinAnim = &b.skeleton("CoinFall", {CI_GameFestControl::SHAKE});
    kit.picture("GameBooth");
    b.object("CoinSlot");
    auto& coin = kit.dragItem("Coin", "CoinSlot", {.usedUp = true});
    control.coin = &coin;
    b.bind(coin.actionFinishedEvent, "FestControl", "coinPlaced");
}

// Three set pieces that share nothing with each other or with the puzzle: the box, the hat with
// its confetti, and the two foxes. Hat and fox each have a plain controller object that the
// clicked or dropped item reports to.
void buildProps(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("JackBox");
    auto& jack = b.item<CI_JackBoxFest>("JackBox");
    b.add<plat::AudioSource>("JackBox");
    kit.picture("Jack", "JackBox").setEnabled(false); // drawn by the box's clips once it springs
    b.skeleton("JackBox",
               {CI_JackBoxFest::CLICKED, CI_JackBoxFest::CLOSED, CI_JackBoxFest::IDLE, CI_JackBoxFest::OPEN});
    jack.scarySound = b.sound("jackScary").clip;
    jack.madLoughSound = b.sound("jackLaugh").clip;

    b.object("HatControl");
    auto& hat = b.add<CI_HatControl>("HatControl");
    // Confetti pieces are numbered from 0: a count of 3 builds Confetti0, Confetti1 and Confetti2.
    // With a count of 0 the loop is skipped and hat.confetti gets no entries.
    for (int i = 0, n = b.layout().numbered("Confetti"); i < n; ++i) {
        const std::string name = "Confetti" + std::to_string(i);
        kit.picture(name);
        hat.confetti.emplace_back(&b.find(name));
    }
    kit.picture("MagicHat");
    kit.clickTarget("MagicHat", "HatControl", "hatClicked");
    hat.hat = &b.find("MagicHat");
    b.object("ConfettiTarget");
    hat.targetPos = &b.find("ConfettiTarget");

    b.object("FoxControl");
    auto& fox = b.add<CI_FoxControlFest>("FoxControl");
    b.object("FoxSitting");
    fox.foxSitting = &b.skeleton("FoxSitting", {"idle"});
    b.object("FoxHappy");
    b.skeleton("FoxHappy", {"idle", "click"});
    fox.foxHappy = &b.item<ItemClickPlayAnim>("FoxHappy");
    b.object("FoxPlace"); // a mark: the drop shows its target, and the sitting fox goes away
    b.bind(kit.dragItem("FoxHotDog", "FoxPlace", {.usedUp = true}).actionFinishedEvent, "FoxControl",
           "hotDogGiven");
}

} // namespace

std::filesystem::path festivalCodeItemLayoutPath() {
    return locationLayoutDir() / "code_items" / "festival" / "ci_festival.json";
}

// Level 1 reads level1Board, level1Snakes, level1Target and level1TargetCells. The values fill
// Text by position, so their order must follow its fields. The target is rounded instead of cut,
// so a stored 6.9999 gives 7, not 6. The level number just becomes part of the key.
CI_LevelDescriptorFest::Text festivalSnakeLevel(const LocationLayout& layout, int level) {
    const std::string key = "level" + std::to_string(level);
    return {layout.tunableText(key + "Board"), layout.tunableText(key + "Snakes"),
            static_cast<int>(std::lround(layout.tunable(key + "Target"))),
            layout.tunableText(key + "TargetCells")};
}

// layout is a local that dies on return, so nothing in the built scene may hold on to a reference
// into it.
plat::GameObject& buildFestivalCodeItem(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(festivalCodeItemLayoutPath());
    return buildFestivalCodeItem(engine, layout);
}

plat::GameObject& buildFestivalCodeItem(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("CI_Festival");
    auto& loc = root.addComponent<LocFestival_CI>();
    LocationKit kit(b, loc);

    b.object("FestControl");
    auto& control = b.add<CI_GameFestControl>("FestControl");
    b.add<plat::AudioSource>("FestControl");
    control.snakeMoveClip = b.sound("snakeMove").clip;
    control.gameWinSound = b.sound("snakeWin").clip;
    control.ticketSound = b.sound("ticketSound").clip;
    control.coinSound = b.sound("coinSound").clip;

    buildWheel(kit);
    buildSquirrel(kit, control);
    buildSnakePuzzle(kit, loc, control);
    b.object("Wizard");
    b.skeleton("Wizard", {"idle", "click"});
    control.wizzard = &b.item<ItemClickPlayAnim>("Wizard");
    buildProps(kit);

    // The goal ends nothing here (the code item does); it is the fireworks over the fair.
    kit.picture("CodeItemGoal");
    kit.goal(b.item<CI_ItemLastElementToFind>("CodeItemGoal")).disableInteractionAtStart = true;
    return root;
}

} // namespace game
