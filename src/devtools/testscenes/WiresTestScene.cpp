/*
 * Builds the fuse panel room: a location, a panel that acts as the goal, and under it the wires
 * puzzle with its overlay. The goal and the puzzle know each other in two ways: the goal holds a
 * handle to the game, and the game's finish event reaches the goal by object and operation name.
 * The puzzle is left inactive until the goal activates it.
 */
#include "devtools/testscenes/WiresTestScene.h"

#include "devtools/testscenes/ItemLastWiresTest.h"
#include "devtools/testscenes/LocWiresTest.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "interaction/puzzles/wires/WiresGame.h"
#include "locations/kit/WiresBuilder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"

#include <string>

namespace game {

namespace {

constexpr const char* kTable = "LocationTexts";
// Wire i belongs on the target of its colour: red, blue and yellow from the top.
const std::vector<int> kAnswer{2, 0, 1};

void registerOperations() {
    // The static's initialiser runs once per process, so building the scene again does not add the
    // operation twice.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<ItemLastWiresTest>("OnWiresConnected", &ItemLastWiresTest::OnWiresConnected);
        return true;
    }();
    (void)done;
}

plat::GameObject& shown(LocationBuilder& b, const std::string& name, const std::string& parent) {
    plat::GameObject& go = b.object(name, parent);
    b.sprite(name);
    return go;
}

} // namespace

std::filesystem::path wiresTestLayoutPath() {
    return layoutDir() / "devtools" / "testscenes" / "wires_test.json";
}

plat::GameObject& buildWiresTest(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(wiresTestLayoutPath());
    return buildWiresTest(engine, layout);
}

plat::GameObject& buildWiresTest(plat::Engine& engine, const LocationLayout& layout) {
    // Comes first so that the operation's name is known before the finish event is bound to it.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("WiresTest");
    auto& loc = root.addComponent<LocWiresTest>();
    loc.locTextsData.sheriffSpeechAtStart = {kTable, "WiresTest_sheriffSpeechAtStart"};
    loc.locTextsData.sheriffSpeechAtEnd = {kTable, "WiresTest_sheriffSpeechAtEnd"};
    loc.locTextsData.hintsData.push_back({"Panel", {kTable, "WiresTest_hint_Panel"}});

    // The panel is the goal: it shows the puzzle once the location has started.
    shown(b, "Panel", {});
    auto& goal = b.item<ItemLastWiresTest>("Panel");
    goal.disableInteractionAtStart = true;
    goal.answer = kAnswer;
    // Replaces the default in the goal's class with the layout's value.
    goal.endDelay = layout.tunable("endDelay");
    loc.lastElementToFindItem = &goal;

    b.object("Wires", "Panel");
    auto& game = b.add<WiresGame>("Wires");
    game.radius = layout.tunable("radius");
    game.shiftUp = layout.tunable("shiftUp");
    // Both strings are lookups: the first must match the goal's object, the second the name given
    // in registerOperations.
    b.bind(game.OnGameFinished, "Panel", "OnWiresConnected");
    goal.wiresGame = &game;

    WiresBuilder::build(b, game, "Wires", layout.tunable("lineWidth"), "Items");
    // The overlay shows with the puzzle.
    goal.ui = &MiniGameUIBuilder::build(engine, game.gameObject(), "wires", loc.locName(),
                                        layout.tunableVec2("overlayPos"));
    // Switched off last, once wires and overlay are in place; the overlay is built on the same
    // object and so stays hidden with it.
    game.gameObject().setActive(false);
    return root;
}

} // namespace game
