/*
 * Checks the developer components, first one by one in a bare harness and then together in the
 * test room opened from the map. The first fixture steps frames and compares times, material
 * parameters and log lines with what each component should have produced by then. The second opens
 * the room, closes its speech and drives it with swipes, taps and a held pointer. Much is read
 * from the recent log, so tests clear it wherever an earlier line could satisfy a later check.
 */
#include "core/run/Location.h"
#include "devtools/GraphTest.h"
#include "devtools/MousePosGrabber.h"
#include "devtools/MyScroller.h"
#include "devtools/ObjectsCounter.h"
#include "devtools/ScrollCell.h"
#include "devtools/TEST_Swipe.h"
#include "devtools/TestExtension.h"
#include "devtools/testscenes/DevToolsTestScene.h"
#include "devtools/testscenes/TestScenes.h"
#include "devtools/testttt.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/ui/DragScroll.h"
#include "platform/ui/TextMesh.h"
#include "support/ContentDriver.h"
#include "support/Harness.h"
#include "support/SceneLookup.h"
#include "support/ScreenChecks.h"
#include "support/SpeechDriver.h"
#include "support/TestSceneRun.h"
#include "ui/narrative/NarrativeCloud.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::GraphTest;
using game::MousePosGrabber;

// A developer component on its own, stepped through the frame loop with a fixed frame time.
class DevComponentTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();

    void SetUp() override { plat::Log::clearRecent(); }
    // The scaled time at which the predicate first holds.
    float timeUntil(const std::function<bool()>& done) {
        const double t0 = e.time().time();
        // If the predicate never holds, this records a failure but the method still returns the
        // time that has passed.
        EXPECT_TRUE(h.runUntil(done));
        return static_cast<float>(e.time().time() - t0);
    }
    plat::GameObject& at(const std::string& name, glm::vec2 p) {
        auto& go = e.createObject(name);
        go.transform().setPosition({p, 0.0f});
        return go;
    }
};

TEST_F(DevComponentTest, TestExtensionRevealsTheRedGreetingLetterByLetterThenLogsCompletedAndEnds) {
    auto& go = e.createObject("Hello");
    auto& text = go.addComponent<plat::TextMesh>();
    auto& ext = go.addComponent<game::TestExtension>();
    ext.text = &text;
    const double t0 = e.time().time();
    auto now = [&] { return static_cast<float>(e.time().time() - t0); };
    std::vector<std::string> seen;
    float firstLetter = -1.0f;
    float completed = -1.0f;
    // At about 16 ms a frame, 200 frames are over 3 s, roughly twice what the greeting needs.
    for (int i = 0; i < 200 && !ext.isEnded(); ++i) {
        h.step();
        // Stores a text only when it differs from the last one stored, so the list holds each
        // stage of the reveal once, however many frames it stayed.
        if (text.text() != (seen.empty() ? "" : seen.back())) {
            seen.push_back(text.text());
            if (firstLetter < 0.0f) {
                firstLetter = now();
            }
        }
        if (completed < 0.0f && plat::Log::contains("Completed")) {
            completed = now();
        }
    }
    ASSERT_TRUE(ext.isEnded());
    const float ended = now();
    // The tag comes with the space after it; 15 visible letters, one each 0.05 s.
    ASSERT_EQ(seen.size(), 16u);
    EXPECT_EQ(seen.front(), "<color=red> ");
    EXPECT_EQ(seen[1], "<color=red> H");
    EXPECT_EQ(seen[14], "<color=red> Hello World!!!");
    EXPECT_EQ(seen.back(), "<color=red> Hello World!!!</color>");
    EXPECT_NEAR(firstLetter, 0.3f, 0.02f);
    // The first entry appears at 0.3 s and the 15 others follow 0.05 s apart, so the last one, and
    // with it the log line, comes at 1.05 s. The component ends half a second later.
    EXPECT_NEAR(completed, 0.3f + 15 * 0.05f, 0.05f);
    EXPECT_NEAR(ended - completed, 0.5f, 0.02f);
}

TEST_F(DevComponentTest, MousePosGrabberNormalisesIntoTheCornersRectangle) {
    const glm::vec2 lb{-2.0f, 1.0f};
    const glm::vec2 rt{2.0f, 3.0f};
    const struct {
        glm::vec2 p, lb, rt, expected;
    } cases[] = {
        {{0.0f, 2.0f}, lb, rt, {0.5f, 0.5f}},
        {{-2.0f, 3.0f}, lb, rt, {0.0f, 1.0f}},
        {{-5.0f, 0.0f}, lb, rt, {0.0f, 0.0f}},                    // clamped below
        {{9.0f, 7.0f}, lb, rt, {1.0f, 1.0f}},                     // clamped above
        {{1.0f, 2.0f}, {1.0f, 1.0f}, {1.0f, 3.0f}, {0.0f, 0.5f}}, // an empty side gives 0
        {{4.0f, 4.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {{1.0f, 2.0f}, rt, lb, {0.25f, 0.5f}}, // corners given the other way round
    };
    for (const auto& c : cases) {
        // Each axis is the distance from the first corner divided by the side, held within 0 and
        // 1. For (0, 2) between (-2, 1) and (2, 3) that is 2/4 and 1/2. With the corners swapped,
        // (1, 2) gives -1/-4 = 0.25 and -1/-2 = 0.5: the signs cancel, and the result is measured
        // from the corner given first.
        const glm::vec2 n = MousePosGrabber::Normalised(c.p, c.lb, c.rt);
        EXPECT_FLOAT_EQ(n.x, c.expected.x) << c.p.x << "," << c.p.y;
        EXPECT_FLOAT_EQ(n.y, c.expected.y) << c.p.x << "," << c.p.y;
    }
}

TEST_F(DevComponentTest, MousePosGrabberWalksThePolylineAfterASecondAndStopsAtItsEnd) {
    auto& quad = at("Quad", {0.0f, 0.0f});
    auto& sr = quad.addComponent<plat::SpriteRenderer>(plat::Sprite::placeholder("Quad", {400, 200}));
    auto& grabber = quad.addComponent<MousePosGrabber>();
    // The path runs 2 units to the right and then 1 up; at speed 1 it takes 3 s.
    for (glm::vec2 p : {glm::vec2{0.0f, 0.0f}, glm::vec2{2.0f, 0.0f}, glm::vec2{2.0f, 1.0f}}) {
        grabber.pointsObjects.emplace_back(&at("P", p));
    }
    // The rectangle is 4 by 2, so the material receives x/4 and y/2 of the walking position.
    grabber.leftBottom = &at("LB", {0.0f, 0.0f});
    grabber.rightTop = &at("RT", {4.0f, 2.0f});
    plat::GameObject& marker = at("Circle", {3.0f, 3.0f});
    grabber.circle = &marker;
    grabber.movingSpeed = 1.0f;
    auto mp = [&] { return sr.material().getVector(MousePosGrabber::POSITION_PARAM); };

    // Still within the first second: the marker is at rest and the material has no position yet.
    h.runFor(0.9f);
    EXPECT_EQ(marker.transform().position(), MousePosGrabber::MARKER_REST);
    EXPECT_FALSE(sr.material().hasVector(MousePosGrabber::POSITION_PARAM));
    const float started = timeUntil([&] { return sr.material().hasVector(MousePosGrabber::POSITION_PARAM); });
    EXPECT_NEAR(0.9f + started, 1.0f, 0.02f);
    EXPECT_EQ(glm::vec2(marker.transform().position()), glm::vec2(0.0f, 0.0f));

    h.runFor(1.0f); // a unit along the first side
    EXPECT_NEAR(grabber.curPosition().x, 1.0f, 0.02f);
    // One unit along, the position is (1, 0), and 1/4 gives 0.25.
    EXPECT_NEAR(mp().x, 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(mp().y, 0.0f);
    const float rest = timeUntil([&] { return !grabber.isMoving(); });
    EXPECT_NEAR(rest, 2.0f, 0.05f); // one more unit along, then one up
    EXPECT_EQ(glm::vec2(marker.transform().position()), glm::vec2(2.0f, 1.0f));
    EXPECT_FLOAT_EQ(mp().x, 0.5f);
    EXPECT_FLOAT_EQ(mp().y, 0.5f);
    // Another second must change nothing: the walk neither starts over nor runs past the last
    // point.
    h.runFor(1.0f);
    EXPECT_EQ(glm::vec2(grabber.curPosition()), glm::vec2(2.0f, 1.0f));
}

// A later value has to be strictly larger to win, so 0.7, 0.2, 0.7 gives index 0. An empty window
// gives 0 as well, which is then not a valid index.
TEST_F(DevComponentTest, GraphTestFirstLargestTakesTheFirstOfEqualMaxima) {
    const struct {
        std::vector<float> window;
        int expected;
    } cases[] = {
        {{}, 0}, {{0.2f}, 0}, {{0.1f, 0.9f, 0.3f}, 1}, {{0.7f, 0.2f, 0.7f}, 0}, {{0.1f, 0.5f, 0.5f, 0.4f}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GraphTest::FirstLargest(c.window), c.expected) << c.window.size();
    }
}

TEST_F(DevComponentTest, GraphTestSlidesItsWindowEveryTwoSecondsAndWrapsBeforeRunningOut) {
    auto& go = e.createObject("Graph");
    auto& sr = go.addComponent<plat::SpriteRenderer>(plat::Sprite::placeholder("Graph", {400, 100}));
    auto& graph = go.addComponent<GraphTest>();
    h.step();
    const std::vector<float> values = graph.values();
    ASSERT_EQ(values.size(), 100u);
    for (float v : values) {
        EXPECT_TRUE(v >= 0.0f && v <= 1.0f);
    }
    // The start may be at most 84, since a window that begins there already ends on the last of
    // the 100 values.
    auto windowAt = [&](int start) {
        return std::vector<float>(values.begin() + start, values.begin() + start + GraphTest::WINDOW);
    };
    auto expectShown = [&](int start) {
        EXPECT_EQ(sr.material().getFloatArray(GraphTest::POINTS_PARAM), windowAt(start)) << start;
        // The fallback of -1 is no possible index, so a parameter that was never set fails the
        // check.
        EXPECT_EQ(sr.material().getInt(GraphTest::MAX_INDEX_PARAM, -1),
                  GraphTest::FirstLargest(windowAt(start)))
            << start;
    };
    expectShown(0);
    // 1.9 s and then 0.2 s put the check 0.1 s past the first change at 2 s. The steps of 2 s that
    // follow keep this distance, so rounding of frame times cannot move a check onto a change.
    h.runFor(1.9f);
    expectShown(0);
    h.runFor(0.2f);
    expectShown(1);
    // Windows 0 to 84 (the last that ends on the last value), then 0 again.
    for (int start = 2; start <= 84; ++start) {
        h.runFor(2.0f);
        expectShown(start);
    }
    // A window starting at 85 would need a 101st value, so the start goes back to 0.
    h.runFor(2.0f);
    expectShown(0);
}

TEST_F(DevComponentTest, GraphTestTakesItsValuesFromTheEnginesSeededRandom) {
    // The seed has to be set before the component starts, as it draws its values then.
    e.random().setSeed(77);
    auto& graph = e.createObject("Graph").addComponent<GraphTest>();
    h.step();
    // A second generator with the same seed repeats the sequence. The match also shows that
    // nothing else drew from the engine's generator before the graph did.
    plat::Random same(77);
    std::vector<float> expected;
    for (int i = 0; i < GraphTest::VALUES_COUNT; ++i) {
        expected.push_back(same.value());
    }
    EXPECT_EQ(graph.values(), expected);
}

TEST_F(DevComponentTest, TestttLogsEveryFrameAndItsEndOfFrameRoutineWaitsWhilePaused) {
    auto& timing = e.createObject("FrameTiming").addComponent<game::testttt>();
    h.step(3);
    auto count = [](const std::string& prefix) {
        int n = 0;
        for (const auto& l : plat::Log::recent()) {
            // Searching backwards from position 0 can only match at the start of the line, so this
            // counts lines that begin with the prefix.
            n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    };
    EXPECT_TRUE(plat::Log::contains("Time endOfFrame: 16"));
    EXPECT_TRUE(plat::Log::contains("Time endOfFrame:, deltaT = 0.016"));
    EXPECT_TRUE(plat::Log::contains("Time NULL: 16"));
    EXPECT_TRUE(plat::Log::contains("Time NULL:, deltaT = 0.016"));
    EXPECT_TRUE(plat::Log::contains(game::testttt::SEPARATOR));
    EXPECT_GE(count("Update, deltaT = "), 3);

    timing.isPaused = true;
    h.step(2); // the wait already under way still reports once
    // Cleared only after the two frames, so the last report of the wait under way is not counted
    // below.
    plat::Log::clearRecent();
    h.step(5);
    EXPECT_EQ(count("Time endOfFrame: "), 0);
    // The pause holds back only the end of frame routine; the other routine and the update still
    // log once in each of the 5 frames.
    EXPECT_EQ(count("Time NULL: "), 5);
    EXPECT_EQ(count("Update, deltaT = "), 5);
    timing.isPaused = false;
    // Lifting the pause is enough for the routine to report again; nothing restarts it.
    h.step(3);
    EXPECT_GE(count("Time endOfFrame: "), 1);
}

// The developer test room opened from the map as `game --test-scene DevToolsTest` does.
class DevToolsSceneTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    test::ContentDriver driver{h};
    game::Location* room = nullptr;

    void SetUp() override {
        room = test::openTestScene(h, game::TestScenes::DEV_TOOLS);
        ASSERT_NE(room, nullptr);
        // The opening speech is closed first, so the tests start with the room free for input.
        ASSERT_TRUE(test::SpeechDriver(h).closeSpeech());
        // Gives the room's components time to get going: the marker starts to walk only after a
        // second, and the greeting must be over for the first test.
        h.runFor(1.5f);
    }
    template <class T>
    T& in(const std::string& name) {
        return test::componentNamed<T>(room->gameObject(), name);
    }
};

TEST_F(DevToolsSceneTest, TheRoomShowsItsTestsAndTheScrollListHoldsTwentyNumberedRows) {
    EXPECT_SCREEN_OK(h);
    EXPECT_TRUE(plat::Log::contains("itemsSource.Count: 20"));
    auto& list = in<game::MyScroller>("MyScroller");
    EXPECT_EQ(list.scroller->totalCount(), 20);
    ASSERT_EQ(list.ItemsSource.size(), 20u);
    std::vector<std::string> shown;
    // The pool may hold empty slots and cells that are out of view; only visible ones count as
    // shown. The cast relies on this list using ScrollCell for its rows.
    for (const auto& cell : list.pool()) {
        if (cell && cell->IsVisible()) {
            shown.push_back(static_cast<game::ScrollCell*>(cell.get())->label->text());
        }
    }
    // The list has 20 rows, but only the first five are in view before any scrolling.
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_TRUE(in<MousePosGrabber>("ShaderQuad").isMoving());
    EXPECT_TRUE(in<game::TestExtension>("HelloText").isEnded());
}

TEST_F(DevComponentTest, ObjectsCounterLogsTheSizeOfEachHierarchyAddedUp) {
    auto& a = e.createObject("A");
    e.createObject("A1", &a);
    e.createObject("A11", e.findObject("A1")).setActive(false); // inactive ones count too
    auto& b = e.createObject("B");
    auto& counter = e.createObject("Counter").addComponent<game::ObjectsCounter>();
    // A with A1 and A11 makes 3 and B makes 1, so the total is 4. The counter's own object is in
    // neither hierarchy and is not counted.
    counter.locations = {&a, &b};
    h.step();
    EXPECT_TRUE(plat::Log::contains("Total objects count = 4"));
}

TEST_F(DevToolsSceneTest, SwipesOnThePadLogTheirDirections) {
    const std::pair<game::SwipeDirection, const char*> cases[] = {
        {game::SwipeDirection::up, "dir: up"},
        {game::SwipeDirection::down, "dir: down"},
        {game::SwipeDirection::left, "dir: left"},
        {game::SwipeDirection::right, "dir: right"},
    };
    for (const auto& [dir, line] : cases) {
        // Cleared for each direction, so a line from an earlier swipe cannot pass for the present
        // one.
        plat::Log::clearRecent();
        driver.swipe("SwipePad", dir);
        h.runFor(0.2f);
        EXPECT_TRUE(plat::Log::contains(line)) << line;
    }
}

TEST_F(DevToolsSceneTest, TheHeldBallRidesUnderTheOtherShelfUntilLetGo) {
    plat::GameObject& ball = *e.findObject("DragBall");
    plat::GameObject& origin = *e.findObject("ShelfOrigin");
    plat::GameObject& dest = *e.findObject("ShelfDest");
    ASSERT_EQ(ball.transform().parent(), &origin.transform());
    auto& pointer = driver.pointer();
    const glm::vec2 p = pointer.centreOf("DragBall");
    pointer.press(p);
    // The ball changes its parent on the press itself, before the pointer has moved, and keeps it
    // throughout the drag.
    EXPECT_EQ(ball.transform().parent(), &dest.transform());
    pointer.moveTo(p + glm::vec2(1.0f, 0.5f));
    EXPECT_EQ(ball.transform().parent(), &dest.transform());
    pointer.release(p + glm::vec2(1.0f, 0.5f));
    // The ball is back under its first shelf as soon as the pointer lets go, without a frame in
    // between; the check a second later shows that it stays there.
    EXPECT_EQ(ball.transform().parent(), &origin.transform());
    h.runFor(1.0f);
    EXPECT_EQ(ball.transform().parent(), &origin.transform());
}

TEST_F(DevToolsSceneTest, TheSpeakerShowsItsLineInTheVoicedCloudOfTheLocation) {
    auto& cloud = in<game::NarrativeCloud>("SpeakerCloud");
    driver.tap("Speaker");
    ASSERT_TRUE(cloud.isOpened());
    // The cloud has to pick its scrollable narrative, whose voice source is the one tested below.
    EXPECT_EQ(cloud.currentNarrative(), cloud._narrativeCloudScrollable.get());
    plat::AudioSource* voice = cloud._narrativeCloudScrollable->voiceOverSource();
    // The source may be null, so the pointer is tested before it is asked whether it plays.
    EXPECT_TRUE(voice && voice->isPlaying());
    h.runFor(4.0f);
    // The layout is checked 4 s into the line, not at the moment the cloud opens.
    EXPECT_SCREEN_OK(h);
}

} // namespace
