/*
 * Builds the whole bedroom scene from a layout: objects, components, starting states and the event
 * links between them. Each build helper sets up one puzzle through a shared LocationKit and its
 * LocationBuilder, and buildBedRoomPreq runs them in turn under one root. Events reach their
 * handlers by object name and operation name, so the names registered at the top must match the
 * ones given to bind and clickTarget. Several objects that come into play later are created here
 * and switched off. Positions, swipe directions and counts come largely from the layout, while the
 * pairing of objects is fixed in code.
 */
#include "locations/prequel/bedroom/BedRoomPreqScene.h"

#include "interaction/anim/FrameAnimation.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/tvjump/ItemJoyStick.h"
#include "interaction/puzzles/tvjump/MiniGame.h"
#include "interaction/puzzles/tvjump/MiniPlayer.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/TvJumpBuilder.h"
#include "locations/prequel/bedroom/DiaryControl.h"
#include "locations/prequel/bedroom/FishControl.h"
#include "locations/prequel/bedroom/FlagControl.h"
#include "locations/prequel/bedroom/ItemLast_PreqBedroom.h"
#include "locations/prequel/bedroom/JumpPlayer.h"
#include "locations/prequel/bedroom/LocBedRoomPreq.h"
#include "locations/prequel/bedroom/MugShadowControl.h"
#include "locations/prequel/bedroom/PinataControl.h"
#include "locations/prequel/bedroom/Platform.h"
#include "locations/prequel/bedroom/PlatformsJumperGame.h"
#include "locations/prequel/bedroom/RubicControl.h"
#include "locations/prequel/bedroom/SoundIconControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"

namespace game {

namespace {

using CatAndFish = _items_elements::_interactables::_preq_bed_room::FishControl;

// Fills the name table that the event links rely on. The initializer of a static local runs once,
// so building the scene again does not register anything twice. A handler linked by name needs its
// entry here, spelled the same, as with the capital L in cassetteDroppedInPLayer.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<ItemLast_PreqBedroom>("posterSwiped", &ItemLast_PreqBedroom::posterSwiped);
        ops.add<ItemLast_PreqBedroom>("bookClicked", &ItemLast_PreqBedroom::bookClicked);
        ops.add<MugShadowControl>("lampClicked", &MugShadowControl::lampClicked);
        ops.add<PinataControl>("batSwiped", &PinataControl::batSwiped);
        ops.add<PinataControl>("dropConfetti", &PinataControl::dropConfetti);
        ops.add<SoundIconControl>("cassetteDroppedInPLayer", &SoundIconControl::cassetteDroppedInPLayer);
        ops.add<SoundIconControl>("onSoundCollected", &SoundIconControl::onSoundCollected);
        ops.add<CatAndFish>("foodPutToCatBowl", &CatAndFish::foodPutToCatBowl);
        ops.add<CatAndFish>("catClicked", &CatAndFish::catClicked);
        ops.add<FlagControl>("onCartridgePlaced", &FlagControl::onCartridgePlaced);
        return true;
    }();
    (void)done;
}

// The desk lamp's brightness and the mug's shadow on the wall.
void buildLamp(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = kit.controller<MugShadowControl>("MugShadowControl", true);
    kit.picture("Mug");
    control.light = &kit.picture("LampLight");
    kit.picture("DeskLamp");
    kit.clickTarget("DeskLamp", "MugShadowControl", "lampClicked");
    // The number differs for each findable in the scene: the shadow has 0, and the flag in the TV
    // has the last, 6.
    control.shadow = &kit.findable("Shadow", 0, {.startsDisabled = true});
    control.lampClickSound = b.sound("preqBedLampClick").clip;
    control.shadowReadySound = b.sound("preqBedShadowReady").clip;
}

// The pillow over the bat, the pinata and its confetti with the candy.
void buildPinata(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = kit.controller<PinataControl>("PinataControl");
    kit.picture("Pinata");
    auto& bat = kit.dragItem("Bat", "Pinata", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    // The bat lies under the pillow, so it can't be dragged at first; the pillow's swipe calls
    // batSwiped, and a finished drag to the pinata calls dropConfetti.
    bat.disableInteractionAtStart = true;
    control.bat = &bat;
    control.batSwipedTarget = b.layout().tunableVec2("batSwipedTarget");
    b.bind(bat.actionFinishedEvent, "PinataControl", "dropConfetti");
    kit.picture("Pillow");
    auto& pillow = b.item<ItemDefSwipe_2>("Pillow");
    pillow.swipeDirection = {b.swipeTunable("pillowSwipe")};
    b.bind(pillow.actionFinishedEvent, "PinataControl", "batSwiped");
    // Names count from 0: with three targets in the layout the loop takes ConfettiTarget0 to
    // ConfettiTarget2, and with none the list stays empty.
    for (int i = 0; i < b.layout().numbered("ConfettiTarget"); ++i) {
        control.confettiTargetPos.emplace_back(&b.object("ConfettiTarget" + std::to_string(i)));
    }
    control.confetti.emplace_back(&kit.picture("Confetti").gameObject());
    control.confetti.emplace_back(&kit.findable("Candy", 1).gameObject());
    // The candy sits in the same list, so it is hidden with the confetti and can't be found while
    // it is switched off.
    for (auto& c : control.confetti) {
        c->setActive(false);
    }
}

// The puzzle cube, found once solved.
void buildCube(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& cube = kit.findable<RubicControl>("Cube", 2, {.ownAudioSource = true});
    // The order of the looks is the order of the sprites in the cube, so CubeLook0 comes first.
    for (int i = 0; i < b.layout().numbered("CubeLook"); ++i) {
        cube.sprites.push_back(b.look("CubeLook" + std::to_string(i)));
    }
    cube.rubicCubeTurn = b.sound("preqBedCubeTurn").clip;
}

// The pile over the cassette, the player and its song.
void buildPile(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("Pile");
    // The pile is both a swipe item and the controller for the cassette and the song, so later
    // links name Pile as their target.
    auto& pile = b.item<SoundIconControl>("Pile");
    b.add<plat::AudioSource>("Pile");
    pile.swipeDirection = {SwipeDirection::left, SwipeDirection::right, SwipeDirection::up};
    // Left on after a finish, so the pile can take further swipes; three directions are listed
    // above.
    pile.disableInteractionAtFinish = false;
    pile.songClip = b.sound("preqBedSong").clip;
    auto& player = kit.shelf("PlayerClosed", "PlayerOpened");
    kit.picture("PlayerEject", "PlayerOpened");
    pile.cassetteSlot = &player;
    b.object("CassetteSpot", "PlayerOpened"); // a point: a drag item shows its target
    auto& cassette = kit.dragItem("Cassette", "CassetteSpot", {.usedUp = true});
    cassette.disableInteractionAtStart = true;
    pile.cassette = &cassette;
    b.bind(cassette.actionFinishedEvent, "Pile", "cassetteDroppedInPLayer");
    for (int i = 0; i < b.layout().numbered("PileItem"); ++i) {
        const std::string n = std::to_string(i);
        // Item and target are paired by index, and only the items are counted, so the layout needs
        // a PileTarget for each PileItem: two items need PileTarget0 and PileTarget1.
        pile.movingItems.emplace_back(&kit.picture("PileItem" + n).gameObject());
        pile.movingItemsTargets.emplace_back(&b.object("PileTarget" + n));
    }
    auto& note = kit.findable("SoundIcon", 3);
    pile.soundIcon = &note;
    b.bind(note.actionFinishedEvent, "Pile", "onSoundCollected");
}

// The sleeping cat by the fish bowl, its food and its own bowl.
void buildCat(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    auto& control = kit.controller<CatAndFish>("CatControl");
    control.fish = &kit.findable("Fish", 4, {.startsDisabled = true});
    b.object("Cat");
    control.catAnim = &b.skeleton(
        "Cat", {CatAndFish::IDLE_START, CatAndFish::JUMP, CatAndFish::IDLE_END, CatAndFish::CLICK});
    control.catClicker = &kit.clickTarget("Cat", "CatControl", "catClicked");
    control.catSitPosition = b.layout().tunableVec2("catSitPosition");
    control.meowSound = b.sound("preqBedMeow").clip;
    kit.picture("CatBowl");
    auto& food = kit.dragItem("Food", "CatBowl", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    b.bind(food.actionFinishedEvent, "CatControl", "foodPutToCatBowl");
}

// The diary on its box, and the pen in the box.
void buildDiary(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("DiaryBox");
    auto& box = b.item<ItemDefSwipe_2>("DiaryBox");
    box.swipeDirection = {b.swipeTunable("boxSwipe")};
    // The box is locked while the diary is on it; the diary gets a pointer to it below.
    box.disableInteractionAtStart = true;
    auto& pen = kit.findable("Pen", 5, {.parent = "DiaryBox"});
    pen.gameObject().setActive(false);
    // Captured by value: the listener outlives this function, and the handle tests empty if the
    // pen is gone.
    plat::Handle<ItemDefClick> penRef(&pen);
    box.actionFinishedEvent.addListener([penRef] {
        if (penRef) {
            penRef->gameObject().setActive(true); // the box opened
        }
    });
    kit.picture("Diary");
    auto& diary = b.item<DiaryControl>("Diary");
    diary.swipeDirection = {b.swipeTunable("diarySwipe")};
    diary.diaryBox = &box;
    diary.boxTargetPos = b.layout().tunableVec2("boxTargetPos");
}

// The platform jumper inside the TV: its course, figure, floor and flag, and its own overlay.
PlatformsJumperGame& buildJumper(LocationKit& kit, TvJumpParts& tvJump) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    // The mask keeps a sprite from showing outside the screen; the floor, platforms and figure are
    // all made through this helper.
    auto inScreen = [&](const std::string& name, const std::string& parent) -> plat::SpriteRenderer& {
        auto& sr = kit.picture(name, parent);
        sr.setMaskInteraction(plat::MaskInteraction::VisibleInsideMask);
        return sr;
    };
    b.object("Jumper", "TVScreen");
    auto& game = b.add<PlatformsJumperGame>("Jumper");
    game.joyStick = &tvJump.joyStick;
    game.miniGameUI = tvJump.game.ui; // the TV game's overlay, shown while the joystick is up
    game.playerSpeed = layout.tunable("playerSpeed");
    game.playerJumpForce = layout.tunable("playerJumpForce");
    inScreen("JumperFloor", "Jumper");
    b.collider("JumperFloor");
    // Three tags tell the parts of the course apart: Floor here, Block for platforms and Finish
    // for the flag.
    b.find("JumperFloor").setTag("Floor");
    // Platforms and flag hang under one container, so moving it shifts the course as a whole past
    // the figure, which is outside it.
    b.object("PlatformContainer", "Jumper");
    game.platformContainer = &b.find("PlatformContainer");
    for (int i = 0; i < layout.numbered("Platform"); ++i) {
        const std::string name = "Platform" + std::to_string(i);
        inScreen(name, "PlatformContainer");
        b.collider(name);
        b.find(name).setTag("Block");
        game.platforms.emplace_back(&b.add<Platform>(name));
    }
    auto& flag = kit.findable("Flag", 6, {.parent = "PlatformContainer", .startsDisabled = true});
    // The flag is made by findable and not by inScreen, so its mask has to be set here.
    b.get<plat::SpriteRenderer>("Flag").setMaskInteraction(plat::MaskInteraction::VisibleInsideMask);
    flag.gameObject().setTag("Finish");
    game.flag = &flag;
    inScreen("JumpFigure", "Jumper");
    b.collider("JumpFigure");
    // Only the figure's collider is made a trigger here; the floor and platforms keep what the
    // builder gives them.
    b.get<plat::Collider2D>("JumpFigure").setIsTrigger(true);
    auto& figure = b.add<JumpPlayer>("JumpFigure");
    auto& body = b.add<plat::Rigidbody2D>("JumpFigure");
    body.setGravityScale(layout.tunable("jumperGravityScale"));
    figure.rb = &body;
    game.player = &figure;
    // Switching off the parent hides the floor, course, flag and figure with it, so the game
    // starts unseen.
    b.find("Jumper").setActive(false);
    return game;
}

// The console, its cartridges, the TV with both its games and the titles between them.
void buildConsole(LocationKit& kit, LocName host) {
    LocationBuilder& b = kit.builder();
    b.object("TV");
    kit.picture("TVBody", "TV");
    kit.picture("TVScreen", "TV");
    // The first TV game is built before the jumper, which borrows its joystick and overlay.
    TvJumpParts parts = TvJumpBuilder::build(b, "TVScreen", host);
    TvJumpBuilder::fitTo(b, parts, b.layout().tunable("tvGameScale"));
    auto& titles = kit.picture("TitlesScreen", "TVScreen");
    titles.setMaskInteraction(plat::MaskInteraction::VisibleInsideMask);

    auto& control = kit.controller<FlagControl>("FlagControl");
    control.tv = &b.find("TV");
    control.miniGame = &parts.game;
    control.joyStick = &parts.joyStick;
    control.titlesScreen = &titles.gameObject();
    control.jumperGame = &buildJumper(kit, parts);
    // Taken from the finished jumper, so this must follow the call above; both controllers then
    // hold the same flag.
    control.flag = control.jumperGame->flag;
    kit.picture("Console");
    control.cartridgeOnConsole = &kit.picture("CartridgeOnConsole", "Console").gameObject();
    control.cartridgeOnConsole->setActive(false);
    plat::Handle<plat::GameObject> onConsole = control.cartridgeOnConsole;
    // Both cartridges share one handler and one picture on the console. The name picks the field
    // that stores each; it is wrapped in std::string because comparing two char pointers would
    // compare addresses.
    for (const char* name : {"Cartridge1", "Cartridge2"}) {
        auto& cart = kit.dragItem(name, "Console", {.usedUp = true, .area = LocationKit::Area::targetRadius});
        b.bind(cart.actionFinishedEvent, "FlagControl", "onCartridgePlaced");
        cart.actionFinishedEvent.addListener([onConsole] {
            if (onConsole) {
                onConsole->setActive(true);
            }
        });
        (std::string(name) == "Cartridge1" ? control.cartridge_1 : control.cartridge_2) = &cart;
    }
}

// The goal: the poster that comes alive, and the book behind it.
void buildPoster(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("BookOnWall");
    auto& book = kit.clickTarget("BookOnWall");
    kit.picture("Poster");
    auto& poster = b.item<ItemDefSwipe_2>("Poster");
    poster.swipeDirection = {b.swipeTunable("posterSwipe")};
    poster.disableInteractionAtFinish = false;
    auto& frames = b.add<FrameAnimation>("Poster");
    for (int i = 0; i < b.layout().numbered("PosterFrame"); ++i) {
        frames.frames.push_back(b.look("PosterFrame" + std::to_string(i)));
    }
    frames.isLooping = true;
    frames.timeInterval = b.layout().tunable("posterFrameSeconds");
    // Two poster objects exist: this animated one starts hidden, while PosterInit is left active
    // and carries the goal.
    b.find("Poster").setActive(false);
    kit.picture("PosterInit");
    auto& goal = kit.goal(b.item<ItemLast_PreqBedroom>("PosterInit"));
    goal.disableInteractionAtStart = true;
    goal.posterInit = &b.find("PosterInit");
    goal.frameAnimInter = &poster;
    goal.bookOnWall = &book;
    goal.sprite_1 = b.look("PosterLook1");
    goal.sprite_2 = b.look("PosterLook2");
    // Both links lead to PosterInit, since the goal component that has these handlers sits there.
    b.bind(poster.actionFinishedEvent, "PosterInit", "posterSwiped");
    b.bind(book.OnClicked, "PosterInit", "bookClicked");
}

} // namespace

std::filesystem::path bedRoomPreqLayoutPath() {
    return locationLayoutDir() / "prequel" / "bedroom" / "bedroom.json";
}

// Loads the layout from the default file and hands it to the overload below. The layout is a local
// that ends with this call, so nothing in the built scene may keep a reference to it.
plat::GameObject& buildBedRoomPreq(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(bedRoomPreqLayoutPath());
    return buildBedRoomPreq(engine, layout);
}

plat::GameObject& buildBedRoomPreq(plat::Engine& engine, const LocationLayout& layout) {
    // Comes first, so the names exist before any helper links an event to them.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Preq_BedRoom");
    // The kit needs the location, so the component is added before it and before the helpers run.
    auto& loc = root.addComponent<LocBedRoomPreq>();
    LocationKit kit(b, loc);
    buildLamp(kit);
    buildPinata(kit);
    buildCube(kit);
    buildPile(kit);
    buildCat(kit);
    buildDiary(kit);
    buildConsole(kit, loc.locName());
    buildPoster(kit);
    return root;
}

} // namespace game
