/*
 * Builds the whole room from a layout: a root with its location component, then the photo puzzle,
 * the train puzzle, the hosted Tetris, the small mechanisms and the goal scene. The builders share
 * one LocationKit, create objects by their layout names and fill the handles of the controllers
 * that run them later. Much of what they make starts hidden or untouchable and waits for a
 * controller or a finish callback to bring it out. Inside a builder the order matters: a parent is
 * made before the pieces placed under it, and an object before the handle that points to it.
 */
#include "locations/new_year/living_room/LivingroomScene.h"

#include "core/camera/CamFocusData.h"
#include "core/run/Findable.h"
#include "interaction/drag/DragSlot.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemDefShake.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/new_year/living_room/AngelControl_NYLivingroom.h"
#include "locations/new_year/living_room/ClueControl_NYLivingroom.h"
#include "locations/new_year/living_room/FireBagControl.h"
#include "locations/new_year/living_room/GirlControl_NYLivingroom.h"
#include "locations/new_year/living_room/LastItem_NY_Livingroom.h"
#include "locations/new_year/living_room/LocNY_Livingroom.h"
#include "locations/new_year/living_room/PhotoPuzzleControl.h"
#include "locations/new_year/living_room/PhotoPuzzleItem.h"
#include "locations/new_year/living_room/SnowGlobControl.h"
#include "locations/new_year/living_room/TetrisController.h"
#include "locations/new_year/living_room/TetrisStartScreen.h"
#include "locations/new_year/living_room/TrainMiniGame_Livingroom.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "playroom/tetris/TetrisBoard.h"
#include "playroom/tetris/TetrisGame.h"
#include "playroom/tetris/TetrisItem.h"
#include "playroom/tetris/TetrisScene.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

namespace {

// Findables: their bits in the stored progress never change.
constexpr int FRAME = 0;
// The number is passed along with each findable, so the order in which the builders run does not
// affect stored progress.
constexpr int SMOKE = 1;
constexpr int PRESENTS = 2;
constexpr int ANGEL = 3;
constexpr int GLOBE = 4;
constexpr int BELL = 5;

template <class T>
void onFinish(ItemInter& item, T fn) {
    // Added beside the callbacks already registered on the item, not in place of them.
    item.actionFinishedCallback.add(std::move(fn));
}

// Sets up the overlay with its scrambled tiles and the hidden frame that is its prize. The shrink
// target is the difference of two layout positions, so it is relative to the overlay and not to
// the room.
void buildPhoto(LocationKit& kit, LocNY_Livingroom& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& opener = kit.pictureItem<ItemDefClick>("PhotoPieces");
    auto& frame = kit.revealed<ItemDefClick>("FF_Frame", FRAME);
    frame.gameObject().setActive(false);

    plat::GameObject& overlay = b.object("PhotoGame");
    auto& game = b.add<PhotoPuzzleControl>("PhotoGame");
    kit.picture("PhotoBlackBg", "PhotoGame");
    ClickCatcher& bg = kit.clickTarget("PhotoBlackBg");
    game._blackBg = &bg;
    game._miniGameFrame = &kit.picture("PhotoFrame", "PhotoGame");
    game._framePhoto = &kit.hiddenPicture("PhotoWhole", "PhotoFrame");
    game._selectionColor = layout.object("PhotoSelection").color;
    game.FF_Frame = &frame;
    game._opener = &opener;
    // The frame shrinks onto the framed photo in the room.
    game._targetPos = layout.object("FF_Frame").pos - layout.object("PhotoGame").pos;
    game._targetScale = layout.tunableVec2("photoTargetScale");
    // Entry k is the cell where tile k lies at the start, and the length of the list is the number
    // of tiles. Each cell should appear once, or two tiles would lie on one spot.
    const std::vector<int> start = layout.tunableInts("photoStart");
    const int columns = static_cast<int>(layout.tunable("photoColumns"));
    // Cells are laid out from the corner, columns to the right and rows downwards: corner (-2, 2)
    // and pitch (1, 1) put row 2, column 1 at (-1, 0).
    const glm::vec2 pitch = layout.tunableVec2("photoPitch");
    const glm::vec2 corner = layout.tunableVec2("photoCorner");
    for (std::size_t k = 0; k < start.size(); ++k) {
        const std::string name = "PhotoTile" + std::to_string(k);
        auto& tile = kit.pictureItem<PhotoPuzzleItem>(name, "PhotoFrame");
        kit.picture(name + "Plate", name); // its patch of sky or snow
        // Cells are counted row by row. With 3 columns, tile 5 belongs in row 1, column 2, and a
        // start value of 7 puts it in row 2, column 1. The column count must be at least 1, since
        // it divides here.
        const int home = static_cast<int>(k);
        const int now = start[k];
        tile.TargetI = home / columns;
        tile.TargetJ = home % columns;
        tile.CurrentI = now / columns;
        tile.CurrentJ = now % columns;
        // The scrambled start: each tile drawn in the cell it lies in.
        tile.transform().setLocalPosition({corner.x + pitch.x * static_cast<float>(tile.CurrentJ),
                                           corner.y - pitch.y * static_cast<float>(tile.CurrentI), 0.0f});
        // A tile may have to move more than once, so finishing one action must leave it touchable.
        tile.disableInteractionAtFinish = false;
        game._photoPuzzleItems.emplace_back(&tile);
    }
    game._miniGameUI = &puzzleStrip(b, "PhotoGame", "photo_tiles", loc.locName(), "photoUiPos", false, false);
    kit.opensAndCloses(opener, overlay, bg);
}

// Sets up the board with its fixed track, the numbered gaps and the loose rails, and the hidden
// smoke that is its prize. _fixedRails gathers more than the track: the engine and the bars of the
// loose rails join it too.
void buildTrain(LocationKit& kit, LocNY_Livingroom& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& opener = kit.pictureItem<ItemDefClick>("ToyTrain");
    auto& done = kit.hiddenPicture("TrainRailsDone");
    auto& smoke = kit.revealed<ItemDefClick>("FF_Smoke", SMOKE);
    smoke.gameObject().setActive(false);

    plat::GameObject& overlay = b.object("TrainGame");
    auto& game = b.add<TrainMiniGame_Livingroom>("TrainGame");
    kit.picture("TrainBlackBg", "TrainGame");
    ClickCatcher& bg = kit.clickTarget("TrainBlackBg");
    game._blackBg = &bg;
    game._penoplast = &kit.picture("Penoplast", "TrainGame");
    game._wire = &kit.picture("TrainWire", "TrainGame");
    // The names are built from the index, so the layout has to number these rails from 0 without a
    // gap.
    for (int i = 0; i < layout.numbered("FixedRail"); ++i) {
        const std::string name = "FixedRail" + std::to_string(i);
        game._fixedRails.emplace_back(&kit.picture(name, "TrainGame"));
        kit.picture(name + "Look", name);
    }
    kit.picture("TrainEngine", "TrainGame");
    // The line before has just made this sprite; it is looked up again to join the list of track
    // pieces.
    game._fixedRails.emplace_back(b.find("TrainEngine").getComponent<plat::SpriteRenderer>());
    // Filled completely before the loose rails are made, because each rail is given the whole
    // list, not just the gap it fits.
    std::vector<plat::Handle<DragSlot>> gaps;
    for (int i = 0; i < layout.numbered("RailGap"); ++i) {
        const std::string name = "RailGap" + std::to_string(i);
        kit.picture(name, "TrainGame");
        auto& gap = b.add<DragSlot>(name);
        gap.slotID = i;
        gaps.emplace_back(&gap);
    }
    // One id per loose rail, matching a gap's slotID: {2, 0, 1} gives Rail0 the id of RailGap2.
    // The length of the list decides how many rails are made.
    const std::vector<int> ids = layout.tunableInts("railIds");
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const std::string name = "Rail" + std::to_string(k);
        auto& rail = kit.pictureItem<ItemDragToSlots>(name, "TrainGame");
        // Its sleeper tells its length, so the gap it fits; it fades with the track at the end.
        game._fixedRails.emplace_back(&kit.picture(name + "Bar", name));
        // A single layout entry colours the loose rails, so they cannot be told apart by tint.
        rail.gameObject().getComponent<plat::SpriteRenderer>()->setColor(layout.object("LooseRail").color);
        rail.itemID = ids[k];
        rail.slots = gaps;
        rail.placingAreaRadius = layout.tunable("railDropRadius");
        // A rail dropped in the wrong gap has to be picked up again, so a finished drop does not
        // lock it.
        rail.disableInteractionAtFinish = false;
        // A factor of 1 keeps the rail at its own size while dragged, so its length can be
        // compared with the gaps.
        rail.dragScaleFactor = 1.0f;
        game._rails.emplace_back(&rail);
    }
    game._trainReilsCompleted = &done;
    game.FF_Smoke = &smoke;
    game._opener = &opener;
    game._trainWhistle = clip(b, "trainWhistle");
    // The board shrinks onto the toy train in the room.
    game._targetPos = layout.object("ToyTrain").pos - layout.object("TrainGame").pos;
    game._targetScale = layout.tunableVec2("trainTargetScale");
    game._miniGameUI = &puzzleStrip(b, "TrainGame", "train_rails", loc.locName(), "trainUiPos", false, false);
    kit.opensAndCloses(opener, overlay, bg);
}

// Every sprite of the hosted game over the room.
void drawOnTop(plat::GameObject& go, int orderBase) {
    if (auto* sr = go.getComponent<plat::SpriteRenderer>()) {
        sr->setSortingLayerName(ItemInter::VERY_TOP_LAYER_NAME);
        // Adding the base keeps the sprites' order among themselves: with a base of 100, orders 1
        // and 4 become 101 and 104. A second call on the same tree would add the base again.
        sr->setSortingOrder(orderBase + sr->sortingOrder());
    }
    for (plat::Transform* child : go.transform().children()) {
        drawOnTop(child->gameObject(), orderBase);
    }
}

// Builds the game from its own layout file, then hangs the room's extra pieces on it and connects
// them to a TetrisController. That controller, not the kit, opens and closes the overlay.
void buildTetris(LocationKit& kit, LocNY_Livingroom& loc, plat::GameObject& root) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    TetrisGame& tetris =
        buildHostedTetrisGame(b.engine(), LocationLayout::fromFile(tetrisLayoutPath()), root);
    plat::GameObject& game = tetris.gameObject();
    // Runs before the room's pieces are put under the game, so the gift boxes, the close button
    // and the start screen are not shifted by this base.
    drawOnTop(game, static_cast<int>(layout.tunable("tetrisOrder")));
    // Its whole board above the gameplay bar.
    game.transform().setLocalPosition({layout.tunableVec2("tetrisPos"), 0.0f});
    // One factor for both axes keeps the tiles from being stretched.
    const float scale = layout.tunable("tetrisScale");
    game.transform().setLocalScale({scale, scale, 1.0f});

    kit.picture("ToyConsole");
    auto& opener = kit.clickTarget("ToyConsole");
    auto& presents = kit.revealed<ItemDefClick>("FF_Presents", PRESENTS);
    presents.gameObject().setActive(false);
    // The boxes shrink into the console as they jump onto it.
    const float into = layout.tunable("boxTargetScale");
    b.object("BoxTarget").transform().setLocalScale({into, into, 1.0f});

    // The host is not placed under the game's object, so hiding the game does not switch off the
    // controller that has to open it.
    b.object("TetrisHost");
    auto& host = b.add<TetrisController>("TetrisHost");
    host.tetrisGame = &tetris;
    host.tetrisBoard = tetris.tetrisBoard;
    host.tetrisFindable = &presents;
    host.tetrisOpenerClicker = &opener;
    host.boxTarget = &b.find("BoxTarget");
    host.loc = &loc;
    host.winSound = clip(b, "tetrisWin");

    // The room's own pieces of the game live under its object, so they show and hide with it.
    auto under = [&](const std::string& name) -> plat::GameObject& {
        plat::GameObject& go = b.object(name);
        go.transform().setParent(&game.transform(), false);
        return go;
    };
    // The helper makes a bare object under the game; the sprite and the touch are then added to it
    // by name.
    under("TetrisBlackBg");
    b.sprite("TetrisBlackBg");
    kit.clickTarget("TetrisBlackBg"); // takes the touches meant for the room below
    under("TetrisClose");
    b.sprite("TetrisClose");
    kit.clickTarget("TetrisClose").OnClicked.addListener([h = plat::Handle<TetrisController>(&host)] {
        if (h) {
            h->CloseGame();
        }
    });
    // Pairs each layout name with the host's handle for it, so the loops below fill boxRed and the
    // others through the pointer. A new colour needs a line here and a handle in the host.
    const std::pair<const char*, plat::Handle<plat::SpriteRenderer>*> boxes[] = {
        {"BoxRed", &host.boxRed},
        {"BoxGreen", &host.boxGreen},
        {"BoxBlue", &host.boxBlue},
        {"BoxPurple", &host.boxPurple}};
    for (const auto& [name, ref] : boxes) {
        under(name);
        *ref = &b.sprite(name);
        (*ref)->setColor(layout.object(name).color);    // the gift in its colour
        kit.picture(std::string(name) + "Plate", name); // and on a plate of it, for colours a tint hides
    }
    // The lit material is just prepared here, for the host and the start screen; the boxes
    // themselves begin with the unlit one set below.
    host.lightMaterialForBox = plat::Material("GiftLight");
    host.lightMaterialForBox.setFloat("_B", layout.tunable("boxLight"));
    for (const auto& [name, ref] : boxes) {
        plat::Material unlit("GiftUnlit");
        unlit.setFloat("_Alpha", layout.tunable("boxUnlitAlpha"));
        (*ref)->setMaterial(unlit);
    }

    plat::GameObject& screenGo = under("TetrisStart");
    auto& screen = b.add<TetrisStartScreen>("TetrisStart");
    kit.picture("TetrisStartPanel", "TetrisStart");
    screen.arrow = &kit.picture("StartArrow", "TetrisStart").gameObject();
    screen.shape = &b.object("StartShape", "TetrisStart");
    for (int i = 0; i < layout.numbered("StartShapeCell"); ++i) {
        kit.picture("StartShapeCell" + std::to_string(i), "StartShape");
    }
    for (int i = 0; i < layout.numbered("StartTile"); ++i) {
        const std::string name = "StartTile" + std::to_string(i);
        auto& sr = kit.picture(name, "TetrisStart");
        auto& item = b.add<TetrisItem>(name);
        item.sr = &sr;
        screen.tiles.emplace_back(&item);
    }
    screen.gift = &kit.picture("StartGift", "TetrisStart");
    screen.gift->setColor(layout.object("StartGift").color);
    // Taken after its light value is set, so the sample gift glows as brightly as the boxes in the
    // game.
    screen.giftLightMaterial = host.lightMaterialForBox;
    screen.arrowDownPos = layout.tunable("arrowDownPos");
    screen.shapeDownPos = layout.tunable("shapeDownPos");
    kit.picture("StartPlay", "TetrisStart");
    kit.clickTarget("StartPlay").OnClicked.addListener([h = plat::Handle<TetrisStartScreen>(&screen)] {
        if (h) {
            h->Close();
        }
    });
    screenGo.setActive(false);
    host.startScreen = &screen;

    under("TetrisStrip");
    host.miniGameUI =
        &puzzleStrip(b, "TetrisStrip", "gift_tetris", loc.locName(), "tetrisUiPos", false, false);
    // The console calls the controller directly, where the photo and the train go through
    // opensAndCloses.
    opener.OnClicked.addListener([h = plat::Handle<TetrisController>(&host)] {
        if (h) {
            h->OpenTetris();
        }
    });
    // Comes last and hides the game with the pieces hung under it, so the room starts with the
    // overlay closed.
    game.setActive(false);
}

// Wires the angel, the fire and the snow globe. Their steps after the start belong to the three
// controllers made here, apart from the box and the knife, whose results are the callbacks below.
void buildMechanisms(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    // The angel and her wings.
    auto& angel = kit.revealed<ItemDefClick>("FF_Angle", ANGEL);
    auto& angels = kit.controller<AngelControl_NYLivingroom>("AngelControl");
    angels.FF_Angle = &angel;
    // Both sides run through the same calls, with names such as LeftWing and LeftWingPlace that
    // the layout must hold. The first letter of the side chooses which handle of the controller is
    // filled.
    for (const char* side : {"Left", "Right"}) {
        const std::string wing = std::string(side) + "Wing";
        b.object(wing + "Place", "FF_Angle");
        auto& drag = kit.dragItem(wing, wing + "Place");
        drag.changeDestParent = true; // the wing goes with the angel when she is found
        (side[0] == 'L' ? angels._leftWing : angels._rightWing) = &drag;
    }

    // The fire, the box it hides and the red bag in the box.
    auto& fires = kit.controller<FireBagControl>("FireControl");
    b.object("Fire");
    fires._fire = &b.skeleton("Fire", {"burn"});
    fires._fire->setStartingAnimation("burn", true);
    auto& rod = kit.dragItem("Poker", "Fire", {.area = LocationKit::Area::targetRadius});
    fires._rod = &rod;
    b.object("FireSmoke", "Fire");
    auto& smoke = b.add<plat::ParticleSystem>("FireSmoke");
    smoke.setEmissionRate(layout.tunable("smokeRate"));
    smoke.setStartColor(plat::Color{0.55f, 0.55f, 0.58f, 0.8f});
    // Set up now but kept inactive; FireBagControl activates and plays it when the poker is used.
    smoke.gameObject().setActive(false);
    fires._smoke = &smoke;
    auto& box = kit.pictureItem<ItemDefClick>("HandBox");
    // Hidden and locked at the start: FireBagControl shows the box after the poker's shaking and
    // unlocks it when its slide ends.
    box.disableInteractionAtStart = true;
    box.gameObject().setActive(false);
    fires._handBox = &box;
    fires._handBoxTargetPos = layout.tunableVec2("handBoxTargetPos");
    auto& bag = kit.hiddenPicture("RedBag");
    fires._redBag = &bag.gameObject();
    auto& bell = kit.revealed<ItemDefClick>("FF_Bell", BELL);
    bell.gameObject().setActive(false);
    auto& knife = kit.dragItem("Knife", "RedBag", {.usedUp = true});
    knife.startDestTransformOn = false; // the bag shows only once its box is opened
    knife.endDestTransformOn = false;   // the cut bag is gone
    fires._kinfe = &knife;
    // These handles carry the chain from the box to the bell: opening the box shows the bag, and
    // cutting the bag shows the bell. They are copied into the callbacks, which run long after
    // this function's local references have ended.
    plat::Handle<plat::GameObject> bagRef(&bag.gameObject());
    plat::Handle<ItemDefClick> boxRef(&box);
    onFinish(box, [bagRef, boxRef] {
        if (boxRef) {
            boxRef->gameObject().setActive(false);
        }
        if (bagRef) {
            // This also lets the knife through, since FireBagControl accepts it just while the bag
            // is active.
            bagRef->setActive(true); // the box opens on the red bag
        }
    });
    plat::Handle<ItemDefClick> bellRef(&bell);
    onFinish(knife, [bagRef, bellRef] {
        if (bagRef) {
            // With the bag hidden, the knife's placing condition fails again.
            bagRef->setActive(false);
        }
        if (bellRef) {
            bellRef->gameObject().setActive(true);
            bellRef->enableInteraction(true);
        }
    });

    // The snow globe.
    auto& globes = kit.controller<SnowGlobControl>("GlobeControl");
    kit.picture("SnowGlobe");
    // Adds the shaking to the object that the picture call has just made.
    auto& globe = b.item<ItemDefShake>("SnowGlobe");
    // Cut down to a whole number, so 5.9 in the layout would ask for 5 shakes.
    globe._shakeTargetAmount = static_cast<int>(layout.tunable("globeShakes"));
    globe._minShakeInterval = layout.tunable("globeShakeInterval");
    globe._shakeStopThreshold = layout.tunable("globeShakeStop");
    globes._globe = &globe;
    b.object("GlobeSnow", "SnowGlobe");
    auto& snow = b.add<plat::ParticleSystem>("GlobeSnow");
    snow.setEmissionRate(layout.tunable("snowRate"));
    snow.setStartColor(plat::Color::white());
    snow.gameObject().setActive(false);
    globes._snowParticle = &snow;
    auto& found = kit.findable<ItemDefClick>("FF_Globe", GLOBE);
    found.gameObject().setActive(false);
    // The controller holds the Findable and not the click item, so it is fetched from the same
    // object.
    globes.FF_Globe = found.gameObject().getComponent<Findable>();
    globes._snowGlobe = clip(b, "snowGlobeSound");
}

// Builds from the inside out: the girl first, because the clue scene needs her, then the clue
// scene, because the goal on the tree starts it.
void buildGoal(LocationKit& kit, LocNY_Livingroom& loc) {
    LocationBuilder& b = kit.builder();
    kit.picture("Laura");
    auto& cloud = kit.touchCloud("LauraCloud");
    auto& girl = kit.controller<GirlControl_NYLivingroom>("LauraControl");
    girl._cloud = &cloud;
    // The link goes both ways: the girl takes her texts and her conversation from the location,
    // and the location can reach her.
    girl._location = &loc;
    loc._girl = &girl;

    auto& clue = kit.controller<ClueControl_NYLivingroom>("ClueControl");
    clue._girl = &girl;
    clue._treeLights = &kit.picture("TreeLights");
    auto& box = kit.pictureItem<ItemDefClick>("GiftBox");
    // EnableClue shows the box and unlocks it after it has grown and the girl has spoken; a click
    // before that would start the visit too early.
    box.disableInteractionAtStart = true;
    box.gameObject().setActive(false);
    clue._box = &box;
    b.object("OldMan");
    // The names come from nameOf, which OldManVisit also uses, so the animations loaded and those
    // played cannot drift apart.
    clue._oldMan = &b.skeleton(
        "OldMan", {ClueControl_NYLivingroom::nameOf(ClueControl_NYLivingroom::OldManAnimNames::happy_idle5),
                   ClueControl_NYLivingroom::nameOf(ClueControl_NYLivingroom::OldManAnimNames::happy_idle4),
                   ClueControl_NYLivingroom::nameOf(ClueControl_NYLivingroom::OldManAnimNames::happy_idle3)});
    b.find("OldMan").setActive(false);
    clue._cameraTargetInitial = &focusPoint(b, "CamTargetInitial");
    clue._cameraTargetForMan = &focusPoint(b, "CamTargetForMan");
    auto& room = kit.pictureItem<ItemDefClick>("LocBg");
    // A click on this background ends the location, so it stays hidden and locked until
    // OldManVisit shows it and, as its last step, unlocks it.
    room.disableInteractionAtStart = true;
    room.gameObject().setActive(false);
    clue._locBg = &room;
    clue._blackBg = &kit.hiddenPicture("BlackScreen");
    clue._boxAppearSound = clip(b, "boxAppearSound");
    clue._oldManHoHoHo = clip(b, "oldManHoHoHo");
    clue._christmasMusic = b.sound("christmasMusic");

    kit.picture("Tree");
    // The goal sits on the tree's own object, and its activation passes straight to the clue scene
    // set below.
    auto& goal = kit.goal(b.item<LastItem_NY_Livingroom>("Tree"));
    goal.disableInteractionAtStart = true;
    goal._clue = &clue;
}

} // namespace

std::filesystem::path nyLivingroomLayoutPath() {
    return locationLayoutDir() / "new_year" / "living_room" / "livingroom.json";
}

plat::GameObject& buildNYLivingroom(plat::Engine& engine) {
    // This layout ends when the call returns, so what the builders keep from it must be values and
    // not references.
    const LocationLayout layout = LocationLayout::fromFile(nyLivingroomLayoutPath());
    return buildNYLivingroom(engine, layout);
}

plat::GameObject& buildNYLivingroom(plat::Engine& engine, const LocationLayout& layout) {
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("NY_Livingroom");
    // Added before the kit, which takes the location as an argument.
    auto& loc = root.addComponent<LocNY_Livingroom>();
    LocationKit kit(b, loc);
    loc.bgMusic = b.sound("livingroomMusic");
    buildPhoto(kit, loc);
    buildTrain(kit, loc);
    buildTetris(kit, loc, root);
    buildMechanisms(kit);
    buildGoal(kit, loc);
    return root;
}

} // namespace game
