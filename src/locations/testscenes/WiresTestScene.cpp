/*
 * Builds the wires test panel from a layout: a goal on the panel, the puzzle under it, and three
 * wires with their sockets, rest points and targets. The goal holds the answer and passes it to
 * the puzzle when activated; the finished puzzle calls back to the goal by a named operation, and
 * so does the skip button. Those operations are therefore registered before any binding is made.
 */
#include "locations/testscenes/WiresTestScene.h"

#include "interaction/ClickCatcher.h"
#include "interaction/wires/Wire.h"
#include "interaction/wires/WiresGame.h"
#include "locations/kit/LocationBuilder.h"
#include "locations/LocationLayoutDir.h"
#include "locations/testscenes/ItemLastWiresTest.h"
#include "locations/testscenes/LocWiresTest.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"

#include <string>

namespace game {

namespace {

constexpr const char* kTable = "LocationTexts";
constexpr int kWires = 3;
// Wire i belongs on the target of its colour: red, blue and yellow from the top.
const std::vector<int> kAnswer{2, 0, 1};

void registerOperations() {
    // Runs once per process, however often the scene is built.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<ItemLastWiresTest>("OnWiresConnected", &ItemLastWiresTest::OnWiresConnected);
        ops.add<ItemLastWiresTest>("OnSkipClicked", &ItemLastWiresTest::OnSkipClicked);
        return true;
    }();
    (void)done;
}

// Adds an object with a picture but no collider; the parts meant to be touched get theirs
// separately.
plat::GameObject& shown(LocationBuilder& b, const std::string& name, const std::string& parent) {
    plat::GameObject& go = b.object(name, parent);
    b.sprite(name);
    return go;
}

} // namespace

std::filesystem::path wiresTestLayoutPath() {
    return locationLayoutDir() / "testscenes" / "wires_test.json";
}

plat::GameObject& buildWiresTest(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(wiresTestLayoutPath());
    return buildWiresTest(engine, layout);
}

plat::GameObject& buildWiresTest(plat::Engine& engine, const LocationLayout& layout) {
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
    // The index is the wire and the value its target: {2, 0, 1} puts wire 0 on Target2, wire 1 on
    // Target0 and wire 2 on Target1.
    goal.answer = kAnswer;
    goal.endDelay = layout.tunable("endDelay");
    loc.lastElementToFindItem = &goal;

    b.object("Wires", "Panel");
    auto& game = b.add<WiresGame>("Wires");
    game.radius = layout.tunable("radius");
    game.shiftUp = layout.tunable("shiftUp");
    b.bind(game.OnGameFinished, "Panel", "OnWiresConnected");
    goal.wiresGame = &game;

    // Targets are added in number order because the answer refers to them by index.
    for (int i = 0; i < kWires; ++i) {
        const std::string n = std::to_string(i);
        game.targetWires.emplace_back(&shown(b, "Target" + n, "Wires"));
    }
    for (int i = 0; i < kWires; ++i) {
        const std::string n = std::to_string(i);
        shown(b, "Socket" + n, "Wires");
        // The rest point has no sprite: it only gives the wire a place for its right end.
        b.object("Rest" + n, "Wires");
        shown(b, "Wire" + n, "Wires");
        b.collider("Wire" + n);
        auto& wire = b.add<Wire>("Wire" + n);
        wire.leftDefPos = &b.find("Socket" + n);
        wire.rightDefPos = &b.find("Rest" + n);
        wire.endCup = &shown(b, "Cap" + n, "Wire" + n);
        // The line sits on the wire's own object and takes its colour from that wire's layout
        // entry; the width is shared by all three.
        auto& line = b.add<plat::LineRenderer>("Wire" + n);
        line.setWidth(layout.tunable("lineWidth"));
        line.setColor(layout.object("Wire" + n).color);
        line.setSortingLayerName("Items");
        line.setSortingOrder(4);
        wire.line = &line;
        // The position in this list is the index into the answer, so the wires must be added in
        // order as well.
        game.wires.emplace_back(&wire);
    }
    // The puzzle waits switched off until the goal's activate() hands it the answer and starts it.
    game.gameObject().setActive(false);

    shown(b, "SkipButton", {});
    b.collider("SkipButton");
    // The click goes to the goal, which passes the skip on to the puzzle. The button is not placed
    // under Wires, so it is not tied to the puzzle being switched on.
    b.bind(b.add<ClickCatcher>("SkipButton").OnClicked, "Panel", "OnSkipClicked");
    return root;
}

} // namespace game
