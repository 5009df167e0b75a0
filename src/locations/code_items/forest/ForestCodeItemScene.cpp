#include "locations/code_items/forest/ForestCodeItemScene.h"

#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/codeitems/CI_ItemLastElementToFind.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemClickPlayAnim.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/code_items/forest/CI_BearControl.h"
#include "locations/code_items/forest/CI_BirdForest.h"
#include "locations/code_items/forest/CI_ControlForest.h"
#include "locations/code_items/forest/CI_Frog.h"
#include "locations/code_items/forest/CI_GamePlank.h"
#include "locations/code_items/forest/CI_GarbageRacoon.h"
#include "locations/code_items/forest/CI_HedgehogControl.h"
#include "locations/code_items/forest/CI_LampForest.h"
#include "locations/code_items/forest/CI_MiniGame.h"
#include "locations/code_items/forest/CI_Salamander.h"
#include "locations/code_items/forest/CI_Skunk.h"
#include "locations/code_items/forest/CI_WormControl.h"
#include "locations/code_items/forest/LocForest_CI.h"
#include "locations/kit/CodeItemBuilder.h"
#include "locations/kit/LocationKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"

#include <sstream>

namespace game {

namespace {

constexpr int kCodeItemIndex = 2; // the forest's bit among the five code items: never changes

void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<CI_ControlForest>("lampPlaced", &CI_ControlForest::lampPlaced);
        ops.add<CI_ControlForest>("chestSwipedDown", &CI_ControlForest::chestSwipedDown);
        ops.add<CI_ControlForest>("chestClicked", &CI_ControlForest::chestClicked);
        ops.add<CI_ControlForest>("openGame", &CI_ControlForest::openGame);
        ops.add<CI_ControlForest>("codeItemCollected", &CI_ControlForest::codeItemCollected);
        ops.add<CI_MiniGame>("closeGame", &CI_MiniGame::closeGame);
        ops.add<CI_BearControl>("clicked", &CI_BearControl::clicked);
        ops.add<CI_HedgehogControl>("hedgehogClicked", &CI_HedgehogControl::hedgehogClicked);
        ops.add<CI_HedgehogControl>("ringPlaced", &CI_HedgehogControl::ringPlaced);
        return true;
    }();
    (void)done;
}

// "0 0, 0 1, 1 0": (row, column) pairs.
std::vector<Pair> pairsOf(const LocationLayout& layout, const std::string& tunable) {
    std::vector<Pair> out;
    std::stringstream all(layout.tunableText(tunable));
    std::string item;
    while (std::getline(all, item, ',')) {
        std::stringstream one(item);
        Pair p;
        if (!(one >> p.i >> p.j)) {
            throw std::runtime_error(
                fmt::format("layout {}: tunable '{}' is not a list of cells", layout.source(), tunable));
        }
        out.push_back(p);
    }
    return out;
}

// A plank: the pivot cell is its own picture and first collider, every further cell a copy of the
// picture beside it and one more collider, so the plank is touched on any of its cells.
CI_GamePlank& plank(LocationKit& kit, const std::string& name, std::vector<Pair> cells, float cell) {
    LocationBuilder& b = kit.builder();
    plat::SpriteRenderer& own = kit.picture(name, "PlankBoard");
    CI_GamePlank& p = b.item<CI_GamePlank>(name);
    p.tilesCoordinates = std::move(cells);
    p.tileSprites.emplace_back(&own);
    const glm::vec2 size = b.layout().object(name).size;
    for (std::size_t k = 0; k < p.tilesCoordinates.size(); ++k) {
        const Pair c = p.tilesCoordinates[k];
        if (c == Pair{}) {
            continue;
        }
        const glm::vec2 at{static_cast<float>(c.j) * cell, -static_cast<float>(c.i) * cell};
        auto& tile = b.engine().createObject(name + "_cell" + std::to_string(k), &p.gameObject());
        tile.transform().setLocalPosition({at, 0.0f});
        plat::Sprite s = *own.sprite();
        s.name = tile.name();
        auto& sr = tile.addComponent<plat::SpriteRenderer>(s);
        sr.setSortingLayerName(own.sortingLayerName());
        sr.setSortingOrder(own.sortingOrder());
        p.tileSprites.emplace_back(&sr);
        auto& box = p.gameObject().addComponent<plat::BoxCollider2D>();
        box.setSize(size);
        box.setOffset(at);
    }
    return p;
}

// The hedgehog takes its clicks through a catcher; the ring in the grass, dropped on its spines,
// angers it.
// A dragged item leaves the drag layer once placed, back to its layout's layer and order.
void keepLayerWhenPlaced(LocationBuilder& b, ItemDefDrag_2& item, const std::string& name) {
    item.setDestLayer = true;
    item.destLayerName = b.layout().object(name).layer;
    item.destSortingOrder = b.layout().object(name).order;
}

void buildHedgehog(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("HedgehogControl");
    auto& hedgehog = b.add<CI_HedgehogControl>("HedgehogControl");
    b.object("Hedgehog");
    hedgehog.skAnim = &b.skeleton(
        "Hedgehog", {CI_HedgehogControl::IDLE, CI_HedgehogControl::CLICK, CI_HedgehogControl::ANGRY});
    kit.clickTarget("Hedgehog", "HedgehogControl", "hedgehogClicked");
    auto& ring = kit.dragItem("Ring", "RingPlace");
    keepLayerWhenPlaced(b, ring, "Ring"); // on the spines, not over the board
    b.bind(ring.actionFinishedEvent, "HedgehogControl", "ringPlaced");
}

// The worm's hole is what the finger holds; the worm itself, hidden until then, is a body with
// its pivot at the hole, so that scaling it draws it out to the left, and its head at the far end.
void buildWorm(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("WormHead").setEnabled(false); // drawn by the hole's skeleton while the worm peeks out
    b.object("WormHole");
    auto& worm = b.item<CI_WormControl>("WormHole");
    worm.skAnim = &b.skeleton(
        "WormHole", {CI_WormControl::IDLE, CI_WormControl::NO_WORM_IDLE, CI_WormControl::GETTING_BACK});
    kit.picture("Worm", "WormHole");
    kit.picture("WormPulledHead", "Worm");
    worm.worm = &b.find("Worm");
    worm.wormStretchedSound = b.sound("wormStretched").clip;
    worm.wormPulledOut = b.sound("wormPulledOut").clip;
}

} // namespace

std::filesystem::path forestCodeItemLayoutPath() {
    return locationLayoutDir() / "code_items" / "forest" / "ci_forest.json";
}

plat::GameObject& buildForestCodeItem(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(forestCodeItemLayoutPath());
    return buildForestCodeItem(engine, layout);
}

plat::GameObject& buildForestCodeItem(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("CI_Forest");
    auto& loc = root.addComponent<LocForest_CI>();
    LocationKit kit(b, loc);

    b.object("ForestControl");
    auto& control = b.add<CI_ControlForest>("ForestControl");
    control.chestFrontPos = layout.tunableVec2("chestFrontPos");

    // The box in the dark and the lamp that lights it.
    kit.picture("ChestBack");
    auto& chestBack = b.item<ItemDefSwipe_2>("ChestBack");
    chestBack.swipeDirection = {SwipeDirection::down};
    chestBack.disableInteractionAtStart = true;
    control.chestBack = &chestBack;
    b.bind(chestBack.actionFinishedEvent, "ForestControl", "chestSwipedDown");
    plat::SpriteRenderer& darkness = kit.picture("BoxDarkness");

    kit.picture("LampPlace");
    kit.picture("LampLit");
    kit.picture("LampUnlit");
    b.object("DarkFadePoint");
    b.object("PointOnRadius");
    auto& lamp = kit.dragItem<CI_LampForest>("Lamp", "LampPlace");
    keepLayerWhenPlaced(b, lamp, "Lamp");
    lamp.boxDarkness = &darkness;
    lamp.darkFadePoint = &b.find("DarkFadePoint");
    lamp.pointOnRadius = &b.find("PointOnRadius");
    lamp.fadeOutRadius = layout.tunable("fadeOutRadius");
    lamp.lightOn = &b.get<plat::SpriteRenderer>("LampLit");
    lamp.lightOff = &b.get<plat::SpriteRenderer>("LampUnlit");
    b.find("LampLit").transform().setParent(&lamp.transform(), true);
    b.find("LampUnlit").transform().setParent(&lamp.transform(), true);
    control.lamp = &lamp;
    b.bind(lamp.actionFinishedEvent, "ForestControl", "lampPlaced");

    kit.picture("ChestFront");
    ClickCatcher& chestFront = kit.clickTarget("ChestFront", "ForestControl", "chestClicked");
    chestFront.gameObject().setActive(false);
    control.chestFront = &chestFront;
    kit.picture("PuzzleClosed");
    ClickCatcher& closedPuzzle = kit.clickTarget("PuzzleClosed", "ForestControl", "openGame");
    closedPuzzle.gameObject().setActive(false);
    control.gameClosedScreen = &closedPuzzle.gameObject();

    // The plank board over the forest: a veil that takes the touches meant for the forest, the
    // board, its cells, its planks, its close button and the overlay's strip.
    b.object("PlankBoard");
    auto& game = b.add<CI_MiniGame>("PlankBoard");
    control.game = &game;
    kit.picture("BoardVeil", "PlankBoard");
    b.collider("BoardVeil");
    kit.picture("BoardBack", "PlankBoard");
    kit.picture("BgTileStart", "PlankBoard");
    kit.picture("BgTileEnd", "PlankBoard");
    game.bgTileStart = &b.find("BgTileStart");
    kit.picture("BoardCell", "PlankBoard");
    kit.picture("BoardBlock", "PlankBoard");
    game.boardCell = &b.find("BoardCell");
    game.boardBlock = &b.find("BoardBlock");
    game.bgTileEnd = &b.find("BgTileEnd");
    b.object("PlanksCenter", "PlankBoard");
    game.planksCenter = &b.find("PlanksCenter");
    const float cell = (layout.object("BgTileEnd").pos.x - layout.object("BgTileStart").pos.x) / 4.0f;
    for (int k = 0; k < layout.numbered("Plank"); ++k) {
        const std::string name = "Plank" + std::to_string(k);
        game.planks.emplace_back(&plank(kit, name, pairsOf(layout, name + "Tiles"), cell));
    }
    game.solution = layout.tunableInts("plankSolution");
    // The skip's flight: out past the start and back, then a smooth glide home.
    game.planksMove1 = layout.tunableCurve("planksMove1");
    game.planksMove2 = layout.tunableCurve("planksMove2");
    kit.picture("BoardCloser", "PlankBoard");
    game.gameCloser = &kit.clickTarget("BoardCloser", "PlankBoard", "closeGame");
    game.gameCloser->closesOnBack = true;
    game.miniGameUI = &MiniGameUIBuilder::build(engine, game.gameObject(), "plank_fill", LocName::CI_Forest,
                                                layout.tunableVec2("plankOverlayPos"));

    CI_Collectable& codeItem = CodeItemBuilder::build(b, loc, "CodeItem", kCodeItemIndex);
    codeItem.transform().setParent(&game.transform(), true);
    game.codeItem = &codeItem;
    control.codeItem = &codeItem;
    b.bind(b.get<ItemDefClick>("CodeItem").actionFinishedEvent, "ForestControl", "codeItemCollected");

    // Bears coming out of the wood, one at a time.
    b.object("BearControl");
    auto& bears = b.add<CI_BearControl>("BearControl");
    b.add<plat::AudioSource>("BearControl");
    bears.bearSound = b.sound("bearSound").clip;
    for (int i = 0; i < layout.numbered("Bear"); ++i) {
        const std::string name = "Bear" + std::to_string(i);
        b.object(name);
        auto& catcher = kit.clickTarget(name);
        bears.bears.emplace_back(&b.skeleton(name, {CI_BearControl::APPEAR, CI_BearControl::IDLE,
                                                    CI_BearControl::CLICK, CI_BearControl::DISAPPEAR}));
        catcher.OnClicked.bind(bears, "clicked", plat::OpArg{i});
    }
    game.bearControl = &bears;

    // The wood's small creatures, each with its own reaction. The bird by the bears sings for the
    // third of them; the one on the pine is the player's to startle.
    b.object("Bird");
    b.skeleton("Bird", {"idle", "click"});
    bears.birdForest = &b.item<ItemClickPlayAnim>("Bird");
    bears.birdForest->soundAnimStarted = b.sound("birdSings").clip;
    b.object("BirdForest");
    b.item<CI_BirdForest>("BirdForest").skAnim = &b.skeleton("BirdForest", {"idle", "click"});
    b.object("Frog");
    b.item<CI_Frog>("Frog").skAnim = &b.skeleton("Frog", {"idle", "click"});
    b.object("Salamander");
    auto& salamander = b.item<CI_Salamander>("Salamander");
    salamander.skAnim = &b.skeleton("Salamander", {"idle", "click"});
    salamander.lizardSound = b.sound("lizardSound").clip;
    b.object("Skunk");
    b.item<CI_Skunk>("Skunk").anim = &b.skeleton("Skunk", {"animation", "animation2"});
    buildHedgehog(kit);
    b.object("Racoon");
    b.skeleton("Racoon", {"idle", "click"});
    b.item<_items_elements::_interactables::_forest::CI_GarbageRacoon>("Racoon").soundAnimEnded =
        b.sound("racoonRummage").clip;
    buildWorm(kit);

    // The goal ends nothing here (the code item does); it is the moon over the wood.
    kit.picture("CodeItemGoal");
    kit.goal(b.item<CI_ItemLastElementToFind>("CodeItemGoal")).disableInteractionAtStart = true;
    return root;
}

} // namespace game
