/*
 * Tests how a pointer press picks a scene object and how that object then receives the down, drag
 * and up hooks. The fixture sets up a camera and items whose recorder writes every hook it gets to
 * a shared log, so a test compares the whole log and also notices hooks sent to the wrong object.
 * The target is chosen at the press and kept until the release. PointerDriver turns world points
 * into screen events, while some tests feed the input directly to control what falls into one
 * frame.
 */
#include "platform/input/PointerInput.h"

#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/Harness.h"
#include "support/PointerDriver.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using plat::GameObject;

// Draws nothing and has empty bounds; it is there to give an item a sorting layer and order, which
// the picking rules compare.
struct Sprite : plat::Renderer {
    void draw(plat::RenderContext&) override {}
    plat::Bounds bounds() const override { return {}; }
};

// Writes "name:hook" for each pointer hook its object receives.
struct Recorder : plat::Component {
    // The log is borrowed from the fixture, so several recorders write into one list and their
    // hooks keep their relative order.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void onPointerDown() override { log_->push_back(gameObject().name() + ":down"); }
    void onPointerDrag() override { log_->push_back(gameObject().name() + ":drag"); }
    void onPointerUp() override { log_->push_back(gameObject().name() + ":up"); }
    std::vector<std::string>* log_;
};

class PointerInputTest : public ::testing::Test {
public:
    // The camera sits at z = -10 looking towards the items, so a smaller z is nearer. It is never
    // marked as main here, yet the tests reach it through Camera::main().
    PointerInputTest() : driver(h) {
        GameObject& cam = h.engine().createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<plat::Camera>();
    }

    // The box is centred on pos, so the default size covers one unit to each side. An item at x =
    // 0 therefore contains the point (0, 0) and one at x = 5 does not.
    GameObject& item(const std::string& name, glm::vec3 pos, glm::vec2 size = {2, 2}) {
        GameObject& go = h.engine().createObject(name);
        go.transform().setPosition(pos);
        go.addComponent<plat::BoxCollider2D>().setSize(size);
        go.addComponent<Recorder>(&log);
        return go;
    }
    static Sprite& sprite(GameObject& go, const std::string& layer, int order) {
        auto& s = go.addComponent<Sprite>();
        s.setSortingLayerName(layer);
        s.setSortingOrder(order);
        return s;
    }

    test::Harness h;
    // Declared after the harness because its constructor takes the harness, and members are built
    // in declaration order.
    test::PointerDriver driver;
    std::vector<std::string> log;
};

struct HitCase {
    const char* what;
    std::function<void(PointerInputTest&)> build; // builds objects overlapping (0, 0)
    const char* expected;                         // "" for no hit
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of HitCase.
// Failures then show the label instead of raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.what;
}

// Adds the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in Test a second time.
class HitTable : public PointerInputTest, public ::testing::WithParamInterface<HitCase> {};

// The log must equal exactly one "down" entry, so a press that also reached an object behind the
// expected one would fail. An empty expected name means that no hook ran and nothing is held as
// pressed.
TEST_P(HitTable, PressGoesToTheExpectedObject) {
    GetParam().build(*this);
    h.step();
    driver.press(glm::vec2(0.0f));
    const std::string expected = GetParam().expected;
    if (expected.empty()) {
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(driver.input().pressedObject(), nullptr);
    } else {
        EXPECT_EQ(log, std::vector<std::string>{expected + ":down"});
    }
    driver.release();
}

// Helpers for the table: fixture access through a derived class is verbose, so plain lambdas.
#define BUILD [](PointerInputTest & t)

// The first rows give the order of the picking rules: nearer z, then sorting layer, then sorting
// order, then the later created. With items at z = 1, -1 and 0 the camera is 11, 9 and 10 units
// away, so "Near" wins. In the circle row the centre (0.6, 0.6) is about 0.85 from the origin,
// inside the radius of 1, while the corner box starts at 0.6 and misses it. The other rows take a
// collider out of the running and expect the one behind it.
INSTANTIATE_TEST_SUITE_P(
    Picking, HitTable,
    ::testing::Values(
        HitCase{"nearer z wins", BUILD{ t.item("Far", {0, 0, 1}); t.item("Near", {0.5f, 0, -1}); t.item("Mid", {0, 0, 0});
} // namespace
, "Near"
}
, HitCase{"nearer z beats a higher sorting layer",
          BUILD{PointerInputTest::sprite(t.item("Top", {0, 0, 0}), "VeryTop", 50);
PointerInputTest::sprite(t.item("Near", {0, 0, -0.5f}), "Default", 0);
}
, "Near"
}
, HitCase{"same z: higher sorting layer",
          BUILD{PointerInputTest::sprite(t.item("Top", {0, 0, 0}), "VeryTop", 0);
PointerInputTest::sprite(t.item("Low", {0, 0, 0}), "Default", 99);
}
, "Top"
}
, HitCase{"same layer: higher order", BUILD{PointerInputTest::sprite(t.item("A", {0, 0, 0}), "Default", 3);
PointerInputTest::sprite(t.item("B", {0, 0, 0}), "Default", 1);
}
, "A"
}
, HitCase{"a tie goes to the later created", BUILD{t.item("First", {0, 0, 0});
t.item("Second", {0, 0, 0});
}
, "Second"
}
, HitCase{"disabled collider is never hit", BUILD{t.item("Back", {0, 0, 1});
t.item("Front", {0, 0, 0}).getComponent<plat::Collider2D>()->setEnabled(false);
}
, "Back"
}
, HitCase{"inactive object is never hit", BUILD{t.item("Back", {0, 0, 1});
t.item("Front", {0, 0, 0}).setActive(false);
}
, "Back"
}
, HitCase{"inactive parent hides the child's collider", BUILD{t.item("Back", {0, 0, 1});
GameObject& parent = t.h.engine().createObject("Parent");
t.item("Child", {0, 0, 0}).transform().setParent(&parent.transform());
parent.setActive(false);
}
, "Back"
}
, HitCase{"triggers are hit", BUILD{t.item("Back", {0, 0, 1});
t.item("Trigger", {0, 0, 0}).getComponent<plat::Collider2D>()->setIsTrigger(true);
}
, "Trigger"
}
, HitCase{"triggers skipped when turned off", BUILD{t.driver.input().setHitsTriggers(false);
t.item("Back", {0, 0, 1});
t.item("Trigger", {0, 0, 0}).getComponent<plat::Collider2D>()->setIsTrigger(true);
}
, "Back"
}
, HitCase{"layer outside the camera's culling mask", BUILD{t.item("Back", {0, 0, 1});
t.item("Hidden", {0, 0, 0}).setLayer(5);
plat::Camera::main()->setCullingMask(~(1u << 5));
}
, "Back"
}
, HitCase{"nothing under the point", BUILD{t.item("Aside", {5, 0, 0});
}
, ""
}
, HitCase{"circle collider", BUILD{GameObject& c = t.h.engine().createObject("Circle");
c.transform().setPosition({0.6f, 0.6f, 0});
c.addComponent<plat::CircleCollider2D>().setRadius(1.0f);
c.addComponent<Recorder>(&t.log);
t.item("Corner", {1.6f, 1.6f, -1}); // nearer, but its box ends at (0.6, 0.6)
}
, "Circle"
}),
    [](const ::testing::TestParamInfo<HitCase>& info) {
    // GoogleTest accepts letters, digits and underscores in these names, so "same z: higher
    // sorting layer" becomes "same_z__higher_sorting_layer". Labels must still differ after this,
    // as test names have to be unique. The cast is needed because isalnum is undefined for
    // negative char values.
    std::string n = info.param.what;
    for (char& ch : n) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return n;
    });

#undef BUILD

// B is nearer to the camera and lies under the release point, yet it gets nothing. Each of the two
// moves gives a drag, and a release at the point already reached adds an up without another drag.
TEST_F(PointerInputTest, DragAndUpGoToThePressedObjectWhereverReleased) {
    item("A", {0, 0, 0});
    item("B", {5, 0, -1});
    h.step();
    driver.press({0, 0});
    driver.moveTo({2.5f, 0});
    driver.moveTo({5, 0});
    driver.release({5, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:drag", "A:drag", "A:up"}));
}

TEST_F(PointerInputTest, AFlickIsTakenByTheObjectWhereItsPressWentDown) {
    GameObject& a = item("A", {0, 0, 0});
    item("B", {5, 0, -1});
    h.step();
    driver.pressMovingTo({0, 0}, {5, 0}); // off A and over B before the frame sees the press
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:drag"}));
    EXPECT_EQ(driver.input().pressedObject(), &a);
    // The press point stays where the finger went down, while worldPoint already shows where it
    // moved to before the frame.
    EXPECT_NEAR(driver.input().pressWorldPoint().x, 0.0f, 1e-4f);
    EXPECT_NEAR(driver.input().worldPoint().x, 5.0f, 1e-4f);
    driver.release({2.5f, 0}); // the last move comes with the release
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:drag", "A:drag", "A:up"}));
}

TEST_F(PointerInputTest, DragAndUpStillReachAnObjectWhoseColliderWasDisabled) {
    GameObject& a = item("A", {0, 0, 0});
    h.step();
    driver.press({0, 0});
    a.getComponent<plat::Collider2D>()->setEnabled(false);
    // Two frames without movement still give two drags, since the held object is not looked up by
    // its collider again.
    h.step(2);
    driver.release({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:drag", "A:drag", "A:up"}));
    // With the collider off, a new press finds nothing.
    log.clear();
    driver.tap({0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerInputTest, HeldFramesDragEveryFrameWithoutMoving) {
    item("A", {0, 0, 0});
    h.step();
    driver.hold({0, 0}, 0.5f);
    // The size must be known to be at least 3 before 2 is taken from it below, because the
    // subtraction is unsigned and would wrap.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "A:down");
    EXPECT_EQ(log.back(), "A:up");
    // With one down in front and one up at the end, everything between them has to be a drag.
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:drag"), static_cast<long>(log.size() - 2));
    EXPECT_GE(log.size() - 2, 29u); // about 30 frames in half a second
}

TEST_F(PointerInputTest, APressOverTheInterfaceNeverReachesTheScene) {
    item("A", {0, 0, 0});
    bool over = true;
    // The handler captures the flag by reference, so changing it later changes the answer for the
    // following frames.
    driver.input().setInterfaceHandler([&](const plat::PointerState&) { return over; });
    h.step();
    driver.press({0, 0});
    EXPECT_TRUE(driver.input().isPointerOverInterface());
    // Who owns the press is settled when it goes down, so sliding onto the item produces neither a
    // late down nor a drag or up.
    over = false; // the finger slides off the interface onto the item
    driver.moveTo({0.2f, 0});
    EXPECT_FALSE(driver.input().isPointerOverInterface());
    driver.release();
    EXPECT_TRUE(log.empty());
    // The next press, off the interface, reaches the item.
    driver.tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up"}));
}

TEST_F(PointerInputTest, InterfaceHandlerSeesThisFramesPointer) {
    glm::vec2 seen{-1.0f};
    bool pressed = false;
    driver.input().setInterfaceHandler([&](const plat::PointerState& s) {
        seen = s.position;
        // Once true, the flag stays true, so a later call without a new press cannot clear it
        // before the check.
        pressed = pressed || s.pressedThisFrame;
        return false;
    });
    driver.press({0, 0});
    EXPECT_TRUE(pressed);
    // World (0, 0) lies in the middle of the view, which is pixel (640, 360) on a 1280 by 720
    // screen.
    EXPECT_NEAR(seen.x, 640.0f, 1e-3f);
    EXPECT_NEAR(seen.y, 360.0f, 1e-3f);
}

TEST_F(PointerInputTest, PressAndReleaseBeforeOneFrameAreSpreadOverTwo) {
    item("A", {0, 0, 0});
    h.step();
    const glm::vec2 s = driver.toScreen({0, 0});
    // Both events go straight to the input so that no frame can run between them. The first step
    // may show the press alone; the release has to wait for the second, or the object would miss
    // one of its hooks.
    driver.input().pointerPressed(s);
    driver.input().pointerReleased(s);
    h.step();
    EXPECT_TRUE(driver.input().state().pressedThisFrame);
    EXPECT_EQ(log, std::vector<std::string>{"A:down"});
    h.step();
    EXPECT_TRUE(driver.input().state().releasedThisFrame);
    EXPECT_FALSE(driver.input().state().held);
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up"}));
}

TEST_F(PointerInputTest, StateAndWorldPointFollowTheCamera) {
    // With the camera moved to (2, 1), that world point falls on the screen centre, so the pixel
    // values match those of an unmoved camera at the origin.
    plat::Camera::main()->transform().setPosition({2, 1, -10});
    auto& in = driver.input();
    driver.press({2, 1});
    EXPECT_NEAR(in.state().position.x, 640.0f, 1e-3f);
    EXPECT_NEAR(in.state().position.y, 360.0f, 1e-3f);
    EXPECT_NEAR(in.worldPoint().x, 2.0f, 1e-4f);
    EXPECT_NEAR(in.worldPoint().y, 1.0f, 1e-4f);
    EXPECT_TRUE(in.state().held);
    EXPECT_EQ(in.state().pressPosition, in.state().position);
    driver.moveTo({3, 1}); // one world unit is 72 pixels at size 5 on 720
    EXPECT_NEAR(in.state().delta.x, 72.0f, 1e-3f);
    EXPECT_FALSE(in.state().pressedThisFrame);
    EXPECT_NEAR(in.state().pressPosition.x, 640.0f, 1e-3f);
    // The delta covers a single frame, so a frame without movement brings it back to zero.
    h.step();
    EXPECT_EQ(in.state().delta, glm::vec2(0.0f));
    driver.release();
    EXPECT_TRUE(in.state().releasedThisFrame);
}

TEST_F(PointerInputTest, AnotherMainCameraTakesOverAtThePress) {
    // Kept before the second camera takes over, because Camera::main() is expected to give the
    // other one afterwards.
    plat::Camera* first = plat::Camera::main();
    driver.press({0, 0});
    driver.release();
    GameObject& cam = h.engine().createObject("Second");
    cam.transform().setPosition({10, 0, -10});
    cam.addComponent<plat::Camera>().setMain(true);
    first->setEnabled(false);
    // The same centre pixel now maps to x = 10, the position of the second camera, so the press
    // must not use the camera of the previous press.
    driver.input().pointerPressed({640, 360});
    h.step();
    EXPECT_NEAR(driver.input().worldPoint().x, 10.0f, 1e-4f);
    // While held, the camera's own movement is followed frame by frame.
    cam.transform().setPosition({12, 0, -10});
    h.step();
    EXPECT_NEAR(driver.input().worldPoint().x, 12.0f, 1e-4f);
}

// The release comes after the object is gone, so the up hook has no receiver and pressedObject
// must be null instead of pointing at a destroyed object.
TEST_F(PointerInputTest, ObjectDestroyedWhileHeldGetsNoMoreHooks) {
    GameObject& a = item("A", {0, 0, 0});
    h.step();
    driver.press({0, 0});
    h.engine().destroy(a);
    h.step();
    driver.release();
    EXPECT_EQ(log, std::vector<std::string>{"A:down"});
    EXPECT_EQ(driver.input().pressedObject(), nullptr);
}

// The collider stays enabled, so the item can still be hit; just the hook call on its disabled
// recorder is left out.
TEST_F(PointerInputTest, HooksSkipDisabledComponents) {
    GameObject& a = item("A", {0, 0, 0});
    a.getComponent<Recorder>()->setEnabled(false);
    h.step();
    driver.tap({0, 0});
    EXPECT_TRUE(log.empty());
}

// One bad coordinate rejects the whole position: the move to (1, INFINITY) does not leave x at 1,
// and the rejected press does not count as held.
TEST_F(PointerInputTest, NonFinitePointerPositionsAreTurnedAway) {
    plat::Log::clearRecent();
    driver.input().pointerPressed({NAN, 3});
    driver.input().pointerMoved({1, INFINITY});
    h.step();
    EXPECT_FALSE(driver.input().state().held);
    EXPECT_EQ(driver.input().state().position, glm::vec2(0.0f));
    EXPECT_TRUE(plat::Log::contains("turned away"));
}

TEST_F(PointerInputTest, DriverFindsAnObjectsColliderCentreByName) {
    GameObject& a = item("Door", {3, -2, 0});
    // The centre includes the collider's offset: 3 + 0.5 = 3.5, with y unchanged.
    a.getComponent<plat::BoxCollider2D>()->setOffset({0.5f, 0});
    h.step();
    EXPECT_NEAR(driver.centreOf("Door").x, 3.5f, 1e-5f);
    driver.tapObject("Door");
    EXPECT_EQ(log, (std::vector<std::string>{"Door:down", "Door:up"}));
    log.clear();
    // Three points make two stretches of two steps each, which gives the four drags.
    driver.dragPath({{3.5f, -2}, {0, 0}, {-3, 0}}, 2);
    EXPECT_EQ(log.size(), 6u); // down, four drags, up
    EXPECT_EQ(log.back(), "Door:up");
}

} // namespace
