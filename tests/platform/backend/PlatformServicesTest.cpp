/*
 * Checks that a press over a widget stays away from the scene objects behind it, that the
 * over-interface answer is worked out from the widgets present at the time, and that the
 * preferences file sits in the harness's data folder. SetUp builds a camera, two colliders and a
 * button lying over the first of them, then runs a frame. The pointer tests aim at world points
 * through PointerDriver and compare click and press counters.
 */
#include "platform/input/PointerInput.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "support/Harness.h"
#include "support/PointerDriver.h"

#include <gtest/gtest.h>

namespace {

class Pressable : public plat::Component {
public:
    int downs = 0;
    void onPointerDown() override { ++downs; }
};

// The services as the game installs them: a press over a widget is the widget's alone.
class PlatformServicesTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    Pressable* scene = nullptr;
    plat::Button* button = nullptr;

    void SetUp() override {
        auto& camObject = e.createObject("Main Camera");
        camObject.transform().setPosition({0, 0, -10});
        auto& cam = camObject.addComponent<plat::Camera>();
        cam.setMain(true);
        cam.setPixelSize({1280, 720});

        // The variable scene is overwritten on each pass, so it ends at the item at x = 3, the one
        // beside the button.
        for (float x : {0.0f, 3.0f}) {
            auto& item = e.createObject("item");
            item.transform().setPosition({x, 0, 0});
            item.addComponent<plat::BoxCollider2D>().setSize({2, 2});
            scene = &item.addComponent<Pressable>();
        }

        auto& canvasObject = e.createObject("Canvas");
        canvasObject.addComponent<plat::Canvas>().setScreenSize({1280, 720});
        auto& buttonObject = e.createObject("Button", &canvasObject);
        // At 72 pixels per world unit the button reaches about 1.39 units from the centre. That
        // covers the item at x = 0, which spans -1 to 1, and stays clear of the point x = 3.
        buttonObject.addComponent<plat::RectTransform>().setSizeDelta({200, 200}); // centred on the screen
        buttonObject.addComponent<plat::Image>();
        button = &buttonObject.addComponent<plat::Button>();
        h.step();
    }
};

TEST_F(PlatformServicesTest, PressOverAWidgetNeverReachesTheScene) {
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });
    test::PointerDriver pointer(h);
    // The index depends on the order in SetUp: the camera is created first, then the item at x =
    // 0.
    auto* under = e.rootObjects()[1]->getComponent<Pressable>(); // the item under the button
    pointer.tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(under->downs, 0);
    pointer.tap({3, 0}); // beside the button
    EXPECT_EQ(scene->downs, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlatformServicesTest, OverInterfaceAnswerFollowsWidgetsAddedBetweenFrames) {
    test::PointerDriver pointer(h);
    pointer.moveTo({3, 0}); // beside the button
    auto& ui = plat::UiEventSystem::of(e);
    const glm::vec2 screen = pointer.toScreen({3, 0});
    EXPECT_FALSE(ui.isPointerOverInterface(screen));
    // The blocker joins the same canvas as the button, and no frame runs between its creation and
    // the second question.
    auto& blocker = e.createObject("Blocker", &button->gameObject().transform().parent()->gameObject());
    blocker.addComponent<plat::RectTransform>().setSizeDelta({1280, 720});
    blocker.addComponent<plat::Image>();
    EXPECT_TRUE(ui.isPointerOverInterface(screen)); // no stale answer from the last frame
}

TEST_F(PlatformServicesTest, PreferencesLiveInTheDataFolder) {
    auto& prefs = e.system<plat::Prefs>();
    prefs.setInt("k", 3);
    EXPECT_EQ(prefs.file().parent_path(), h.dataDir());
}

} // namespace
