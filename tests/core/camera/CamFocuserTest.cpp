/*
 * Moves and zooms an orthographic camera through CamFocuser and checks where it ends, when the
 * callback comes and what a kill leaves behind. The fixture places the camera at (1, 2, -10) with
 * size 6 and steps one frame, so the focuser takes those values as its origin. Each test then
 * starts a focus, runs the clock past its end and reads the camera. Two smaller tests cover
 * CameraProvider's single shared instance and the order in which Extensioner lists children.
 */
#include "core/camera/CamFocuser.h"

#include "core/camera/CameraProvider.h"
#include "core/camera/CamFocusData.h"
#include "core/util/Extensioner.h"
#include "platform/render/Camera.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class CamFocuserTest : public ::testing::Test {
protected:
    test::GameHarness h;
    // Each of the next members is built from the one before it, so their order matters: harness,
    // engine, object, camera.
    plat::Engine& e = h.engine();
    plat::GameObject& camObject = e.createObject("Main Camera");
    plat::Camera& cam = camObject.addComponent<plat::Camera>();
    game::CamFocuser* focuser = nullptr;

    void SetUp() override {
        camObject.transform().setPosition({1, 2, -10});
        cam.setOrthographicSize(6.0f);
        focuser = &camObject.addComponent<game::CamFocuser>();
        focuser->cam = &cam;
        // Position and size must be set before this frame, because the later tests expect exactly
        // these values back as the origin.
        h.step(); // records the origin
    }
};

// The size goes from 6 to 5 in one second, so halfway it is 5.5; the 0.05 tolerance is worth three
// frames of 1/60 s. The point's z of 3 is ignored and the camera keeps its own -10, without which
// it would end up at the point's depth.
TEST_F(CamFocuserTest, DefaultFocusDataZoomsToFiveInOneSecondLinearlyKeepingZ) {
    auto& point = e.createObject("focus");
    point.transform().setPosition({5, 4, 3});
    auto& data = point.addComponent<game::CamFocusData>();
    bool done = false;
    focuser->focusOnPosition(data, [&] { done = true; });
    h.runFor(0.5f);
    EXPECT_NEAR(cam.orthographicSize(), 5.5f, 0.05f); // linear halfway
    h.runFor(0.55f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(cam.orthographicSize(), 5.0f, 1e-4f);
    EXPECT_EQ(camObject.transform().position(), glm::vec3(5, 4, -10));
}

// Two focuses in a row would expose an origin overwritten by each new focus: the camera would then
// return to (3, 3) instead of (1, 2). A null callback is accepted throughout.
TEST_F(CamFocuserTest, ReturnGoesToTheSceneStartNotThePreviousFocus) {
    focuser->focusOnPosition({3, 3, 0}, 2.0f, 0.2f, nullptr);
    h.runFor(0.3f);
    focuser->focusOnPosition({8, 8, 0}, 3.0f, 0.2f, nullptr);
    h.runFor(0.3f);
    focuser->focusOnOriginPos(0.5f, nullptr);
    h.runFor(0.6f);
    EXPECT_EQ(camObject.transform().position(), glm::vec3(1, 2, -10));
    EXPECT_FLOAT_EQ(cam.orthographicSize(), 6.0f);
}

TEST_F(CamFocuserTest, DelayedLocalFocusCallsBackAfterDelayPlusDuration) {
    // -1 means not called yet; the callback stores the frame number, so the test checks the moment
    // as well as the call.
    int doneFrame = -1;
    focuser->focusOnLocalPosition({0, 0, 0}, 4.0f, 0.5f, 1.0f,
                                  [&] { doneFrame = static_cast<int>(e.time().frameCount()); });
    // 1.45 s is 87 frames, just short of the 90 that delay and duration take together; the next
    // 0.1 s crosses that point.
    h.runFor(1.45f);
    EXPECT_EQ(doneFrame, -1);
    h.runFor(0.1f);
    EXPECT_NEAR(doneFrame, 91, 1); // 1.5 s after frame 1
}

TEST_F(CamFocuserTest, KillNeverCallsBackAndResetSnapsToTheOrigin) {
    bool done = false;
    focuser->focusOnPosition({7, 7, 0}, 1.0f, 1.0f, [&] { done = true; });
    h.runFor(0.3f);
    // Killing comes before the reset, so no running tween can move the camera again after it has
    // snapped back.
    focuser->KillTweens();
    focuser->resetToDefaultSize();
    // Runs beyond the focus's full second, so a tween that survived the kill would have called
    // back or moved the camera by now.
    h.runFor(1.0f);
    EXPECT_FALSE(done);
    EXPECT_EQ(camObject.transform().position(), glm::vec3(1, 2, -10));
    EXPECT_FLOAT_EQ(cam.orthographicSize(), 6.0f);
}

TEST(CameraProviderTest, SecondProviderLosesItsComponent) {
    test::GameHarness h;
    auto& first = h.engine().createObject("a").addComponent<game::CameraProvider>();
    auto& secondObject = h.engine().createObject("b");
    secondObject.addComponent<game::CameraProvider>();
    h.step();
    EXPECT_EQ(game::CameraProvider::shared(), &first);
    EXPECT_EQ(secondObject.getComponent<game::CameraProvider>(), nullptr);
    // Only the duplicate component goes; the object that carried it stays in the scene.
    EXPECT_NE(h.engine().findObject("b"), nullptr);
}

TEST(ExtensionerTest, ChildrenDepthFirstPreOrder) {
    test::GameHarness h;
    auto& root = h.engine().createObject("root");
    auto& a = h.engine().createObject("A", &root);
    h.engine().createObject("A1", &a);
    h.engine().createObject("B", &root);
    std::vector<std::string> names;
    // The root itself is not in the list, and A1 comes before B because a child's own children are
    // visited before its next sibling.
    for (auto* t : game::Extensioner::GetChildren(root.transform())) {
        names.push_back(t->gameObject().name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "B"}));
    EXPECT_TRUE(game::Extensioner::GetChildren(a.transform().child(0)).empty());
}

} // namespace
