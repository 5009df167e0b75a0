/*
 * Plays the wires puzzle in its booted test room with real drags and overlay taps, then reads the
 * result from the wire states, the plug positions and the count of finishes. The fixture boots the
 * room and finds the puzzle, but each test calls show() itself, which leaves room to change the
 * answer, the targets or the debug flag before the panel appears. The answer of the room is {2, 0,
 * 1}: wire 0 belongs on target 2, wire 1 on target 0 and wire 2 on target 1.
 */
#include "interaction/puzzles/wires/WiresGame.h"

#include "core/progress/DataManager.h"
#include "core/progress/ResourceManager.h"
#include "core/run/DebugDataContainer.h"
#include "devtools/testscenes/ItemLastWiresTest.h"
#include "devtools/testscenes/LocWiresTest.h"
#include "devtools/testscenes/TestScenes.h"
#include "interaction/puzzles/wires/Wire.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/ContentDriver.h"
#include "support/MainSceneBoot.h"
#include "support/ScreenChecks.h"
#include "support/SpeechDriver.h"
#include "support/TestSceneRun.h"
#include "ui/narrative/CharacterNarrativeController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::Wire;
using game::WiresGame;
constexpr int L = game::WiresBoard::LOOSE;

// The wires test panel booted as the game boots, its opening line closed and the puzzle shown.
class WiresGameTest : public ::testing::Test {
protected:
    // Stays above the engine and the driver, because members are initialized in the order of
    // declaration and both are made from it.
    test::GameHarness h;
    plat::Engine& e = h.engine();
    test::ContentDriver driver{h};
    WiresGame* wires = nullptr;
    game::ItemLastWiresTest* goal = nullptr;
    game::CharacterNarrativeController* speech = nullptr;
    game::LocWiresTest* panel = nullptr;
    // Counts the calls of OnGameFinished, so that a second finish shows up as 2 and not just as
    // finished.
    int finished = 0;

    void SetUp() override {
        panel = dynamic_cast<game::LocWiresTest*>(test::openTestScene(h, game::TestScenes::WIRES));
        ASSERT_NE(panel, nullptr);
        speech = e.findObjectOfType<game::CharacterNarrativeController>(true);
        wires = panel->gameObject().getComponentInChildren<WiresGame>(true);
        goal = panel->gameObject().getComponentInChildren<game::ItemLastWiresTest>(true);
        ASSERT_TRUE(wires && goal);
        wires->OnGameFinished.addListener([this] { ++finished; });
    }
    // The flag is static and outlives the fixture, so it is cleared after every test, also after
    // one that failed halfway.
    void TearDown() override { game::DebugDataContainer::IsDebugEnabled = false; }

    // Closes the opening line and waits for the panel to show its wires.
    void show() {
        ASSERT_TRUE(test::SpeechDriver(h).closeSpeech());
        // Waiting for the puzzle to be active in the hierarchy, not just for the speech to close,
        // keeps a drag from starting before the wires are there.
        ASSERT_TRUE(h.runUntil([&] { return wires->gameObject().activeInHierarchy(); }));
        h.step();
    }

    Wire& wire(int i) { return *wires->wires[static_cast<std::size_t>(i)]; }
    glm::vec2 end(int i) { return glm::vec2(wire(i).transform().position()); }
    // Read from the scene at each call, so a target that a test has moved gives its new place.
    glm::vec2 at(const std::string& name) { return glm::vec2(e.findObject(name)->transform().position()); }
    // Drags wire i's plug and lets go over a target, as the player does.
    void plug(int i, int target) {
        // Scene objects are found by name: wire 1 is "Wire1", and the same number ends the names
        // of its rest and its socket.
        const std::string name = "Wire" + std::to_string(i);
        // An empty text means the plug can be touched. Checked before the drag, so a covered plug
        // is reported as such and not only as a wrong state afterwards.
        EXPECT_EQ(test::touchProblem(h, *e.findObject(name)), "");
        // The finger lets go on the target's centre while the end is held shiftUp above it. The
        // drop still counts because that point lies in the drop area, and the end then snaps to
        // the centre.
        driver.pointer().dragObject(name, at("Target" + std::to_string(target)),
                                    test::ContentDriver::kDragFrames);
    }

    bool locationEnds() { return test::locationEndsToTheMap(h, *speech, *panel); }
};

TEST_F(WiresGameTest, PluggingEveryWireIntoItsColourSolvesThePanelAndEndsTheLocation) {
    show();
    EXPECT_SCREEN_OK(h);
    // The line starts at the socket, point 0, and its other end, point 1, goes with the plug.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(end(i), at("Rest" + std::to_string(i)));
        EXPECT_EQ(glm::vec2(wire(i).line->position(0)), at("Socket" + std::to_string(i)));
    }

    // Target 0 is the answer of wire 1, so wire 1 is turned away until wire 0 moves on. The states
    // go {0, L, L}, {2, L, L}, {2, 0, L} and at last {2, 0, 1}, and only that one finishes.
    plug(0, 0); // a wrong target first
    EXPECT_EQ(wires->wiresState, (std::vector<int>{0, L, L}));
    EXPECT_EQ(end(0), at("Target0"));
    EXPECT_FALSE(wire(0).endCup->activeSelf());

    plug(1, 0); // taken: back to rest, loose
    EXPECT_EQ(wires->wiresState, (std::vector<int>{0, L, L}));
    EXPECT_EQ(end(1), at("Rest1"));
    EXPECT_TRUE(wire(1).endCup->activeSelf());

    plug(0, 2); // moving frees the old target
    plug(1, 0);
    EXPECT_EQ(wires->wiresState, (std::vector<int>{2, 0, L}));
    EXPECT_EQ(finished, 0);
    EXPECT_SCREEN_OK(h);

    plug(2, 1);
    EXPECT_EQ(wires->wiresState, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(glm::vec2(wire(2).line->position(1)), at("Target1"));

    plug(2, 1); // dropped back where it sits: no second finish
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(wires->wiresState, (std::vector<int>{2, 0, 1}));

    ASSERT_TRUE(locationEnds());
    EXPECT_TRUE(game::DataManager::IsLocationCompleted(game::LocName::Arcade));
}

TEST_F(WiresGameTest, TheEndSitsUnderTheFingerAtTheTouchThenShiftedUpWhileDraggedAndAtTheDrop) {
    show();
    test::PointerDriver& p = driver.pointer();
    // Off the plug's centre on purpose: the end must jump to the finger, not keep its distance
    // from it.
    const glm::vec2 start = p.centreOf("Wire1") + glm::vec2(0.1f, 0.05f);
    p.press(start);
    EXPECT_NEAR(end(1).x, start.x, 1e-3f);
    EXPECT_NEAR(end(1).y, start.y, 1e-3f);
    // The finger stops shiftUp below the target, which puts the shifted end right on the target's
    // centre.
    const glm::vec2 over = at("Target0") - glm::vec2(0.0f, wires->shiftUp); // the end lands on it
    p.moveTo(over);
    EXPECT_NEAR(end(1).y, over.y + wires->shiftUp, 1e-3f);
    p.release(over);
    EXPECT_EQ(wires->wiresState[1], 0);
    EXPECT_EQ(end(1), at("Target0"));
}

TEST_F(WiresGameTest, ADropInTwoAreasGoesToTheLowerTargetEvenWhenOnlyTheOtherIsFree) {
    // Target 1 moved beside target 0, so their drop areas overlap.
    plat::Transform& t0 = wires->targetWires[0]->transform();
    // Lower in the test's name means the smaller index. In the scene it is target 1 that now hangs
    // 0.8 below target 0.
    wires->targetWires[1]->transform().setPosition(t0.position() + glm::vec3(0.0f, -0.8f, 0.0f));
    show();
    plug(1, 0);
    ASSERT_EQ(wires->wiresState[1], 0);
    // Halfway, 0.4 from either centre, so both areas hold the point. Target 0 is chosen first and
    // only then found taken by wire 1. The free target 1 is not tried, and wire 0 goes back to
    // rest.
    const glm::vec2 between = at("Target0") + glm::vec2(0.0f, -0.4f);
    // Called directly with the place of the end, so no shift is added as it would be in a drag.
    wire(0).placedOn(between.x, between.y);
    EXPECT_EQ(wires->wiresState[0], L);
    EXPECT_EQ(end(0), at("Rest0"));
}

TEST_F(WiresGameTest, TheSkipPlugsEveryWireIntoItsAnswerOnceAndLocksThem) {
    show();
    // The skip starts from {1, 0, L}. Wire 0 has to leave target 1 for 2, wire 1 stays, and wire 2
    // needs the target that wire 0 held.
    plug(0, 1); // wrong
    plug(1, 0); // right
    game::ResourceManager& counts = game::ResourceManager::shared();
    const int skips = counts.SkipsCount();
    driver.tap("MiniGameSkipButton");
    EXPECT_EQ(counts.SkipsCount(), skips - 1); // the overlay pays, the puzzle does not
    EXPECT_EQ(wires->wiresState, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(finished, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(end(i),
                  at("Target" + std::to_string(wires->trueConnectPositions[static_cast<std::size_t>(i)])));
        // A disabled collider is what locks a wire: it can no longer be picked up after the skip.
        EXPECT_FALSE(wire(i).col->enabled());
        EXPECT_FALSE(wire(i).endCup->activeSelf());
    }
    goal->OnSkipClicked(); // once more: nothing more
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(locationEnds());
}

TEST_F(WiresGameTest, ABadAnswerIsALogLineThePanelStaysPlayableAndTheSkipStillSolvesIt) {
    // The panel has targets 0 to 2, so 7 names none of them. It is set before show(), so the
    // puzzle starts with the bad answer.
    goal->answer = {2, 0, 7};
    // Lines logged while the room was booting are dropped, so the search below sees only what came
    // after the change.
    plat::Log::clearRecent();
    show();
    h.step();
    // The drops that would solve the usual answer give {2, 0, 1}, which cannot equal {2, 0, 7}.
    plug(0, 2);
    plug(1, 0);
    plug(2, 1);
    EXPECT_EQ(finished, 0); // nothing can meet it
    bool logged = false;
    for (const auto& line : plat::Log::recent()) {
        logged = logged ||
                 (line.find("WIRES__") != std::string::npos && line.find("target 7") != std::string::npos);
    }
    EXPECT_TRUE(logged);
    driver.tap("MiniGameSkipButton");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(wire(0).col->enabled());
    ASSERT_TRUE(locationEnds());
}

TEST_F(WiresGameTest, InDebugModeARedCircleOfTheDropRadiusIsDrawnAboutEveryTarget) {
    // Set before the panel is shown, and cleared again by TearDown().
    game::DebugDataContainer::IsDebugEnabled = true;
    show();
    for (int t = 0; t < 3; ++t) {
        const plat::GameObject* target = e.findObject("Target" + std::to_string(t));
        const auto lines = target->getComponentsInChildren<plat::LineRenderer>();
        ASSERT_EQ(lines.size(), 1u) << t;
        EXPECT_EQ(lines[0]->startColor(), (plat::Color{1, 0, 0, 1}));
        // One point of the circle is measured: its distance from the target's centre must be the
        // radius used for drops.
        EXPECT_NEAR(glm::distance(glm::vec2(lines[0]->position(0)), at("Target" + std::to_string(t))),
                    wires->radius, 1e-3f);
    }
}

} // namespace
