#include "platform/backend/null/NullBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Writes down what the game does and on which frame: its routine's steps (the second brings in a
// camera), its tween's end, and the sizes of a canvas and a camera that appear in the middle of
// the run, as code reads them between frames.
class Journal : public plat::Component {
public:
    std::vector<std::string> lines;
    plat::Handle<plat::Camera> broughtIn;

    void note(const std::string& what) {
        lines.push_back(fmt::format("{}@{}", what, engine().time().frameCount()));
    }
    plat::Routine waits() {
        note("start");
        co_await plat::WaitForSeconds{0.5f};
        note("scaled");
        broughtIn = &engine().createObject("Second Camera").addComponent<plat::Camera>();
        co_await plat::WaitForSecondsRealtime{0.3f};
        note("real");
    }
};

plat::GameObject& sprite(plat::Engine& e, const std::string& name, glm::vec3 at) {
    auto& go = e.createObject(name);
    go.transform().setPosition(at);
    plat::Sprite s;
    s.name = name;
    s.size = {100, 100};
    s.color = {0.8f, 0.2f, 0.2f, 1.0f};
    go.addComponent<plat::SpriteRenderer>(s);
    return go;
}

// On a 1600 x 900 output: a camera, a sprite that moves, and after ten frames a canvas with a
// badge on it.
std::vector<std::string> play(test::GameHarness& h, int frames) {
    plat::Engine& e = h.engine();
    h.backend().setOutputSize({1600, 900});
    auto& cam = e.createObject("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<plat::Camera>().setMain(true);
    auto& box = sprite(e, "Box", {-2, 0, 0});
    auto& journal = box.addComponent<Journal>();
    journal.startRoutine(journal.waits());
    e.tweens().moveX(box, 3.0f, 0.4f).onComplete([&] {
        journal.note(fmt::format("tween x={}", box.transform().position().x));
    });
    h.step(10);
    auto& panel = e.createObject("Panel");
    auto& canvas = panel.addComponent<plat::Canvas>();
    auto& badge = e.createObject("Badge", &panel);
    badge.addComponent<plat::Image>().setColor({0.1f, 0.3f, 0.9f, 1.0f});
    plat::RectTransform::of(badge).setSizeDelta({200, 100});
    h.step();
    const auto rect = plat::RectTransform::of(badge).screenRect();
    journal.note(fmt::format("canvas {}x{} badge {},{}-{},{}", canvas.screenSize().x, canvas.screenSize().y,
                             rect.min.x, rect.min.y, rect.max.x, rect.max.y));
    bool cameraNoted = false;
    for (int f = 11; f < frames; ++f) {
        h.step();
        if (const plat::Camera* c = journal.broughtIn.get(); c && !cameraNoted) {
            journal.note(fmt::format("camera {}x{}", c->pixelSize().x, c->pixelSize().y));
            cameraNoted = true;
        }
    }
    return journal.lines;
}

// What the frame drew, by the name of the object that drew it (ids differ between engines).
std::vector<std::string> drawn(test::GameHarness& h) {
    std::unordered_map<plat::InstanceId, std::string> names;
    for (plat::Component* c : h.engine().findObjectsOfType<plat::Component>(true)) {
        names[c->instanceId()] = c->gameObject().name();
    }
    std::vector<std::string> out;
    for (const auto& r : h.backend().records()) {
        out.push_back(fmt::format("{} {} {},{}-{},{} {}", static_cast<int>(r.kind), names[r.owner], r.min.x,
                                  r.min.y, r.max.x, r.max.y, r.picture));
    }
    return out;
}

// Skipping the drawing changes nothing the game does: the routine and the tween keep their
// frames, and a canvas or a camera that appears is sized as a drawn frame sizes it (else clicks
// on it would land elsewhere).
TEST(UndrawnFrameTest, RoutinesTweensCamerasAndCanvasesRunAsInDrawnFrames) {
    std::vector<std::string> everyFrame;
    {
        test::GameHarness h;
        h.drawEveryFrame(true);
        everyFrame = play(h, 60);
    }
    test::GameHarness h;
    const auto undrawn = play(h, 60);
    EXPECT_EQ(h.engine().system<plat::RenderSystem>().drawnFrame(), 0u) << "the loop drew a frame";
    EXPECT_EQ(undrawn, everyFrame);
    // A canvas pixel is five sixths of a screen pixel at 1600 x 900.
    EXPECT_EQ(undrawn, (std::vector<std::string>{
                           "start@0", "canvas 1600x900 badge 716.6666,408.3333-883.3333,491.66666@11",
                           "tween x=3@24", "scaled@30", "camera 1600x900@30", "real@48"}));
}

// A frame the loop did not draw is drawn when a test looks at it, as the loop would have drawn it.
TEST(UndrawnFrameTest, ALookAtTheFrameDrawsWhatTheLoopWouldHaveDrawn) {
    std::vector<std::string> byTheLoop;
    {
        test::GameHarness h;
        h.drawEveryFrame(true);
        play(h, 20);
        byTheLoop = drawn(h);
    }
    test::GameHarness h;
    play(h, 20);
    const auto onLooking = drawn(h);
    EXPECT_EQ(h.engine().system<plat::RenderSystem>().drawnFrame(), 20u);
    EXPECT_GE(onLooking.size(), 3u) << "the box and the badge";
    EXPECT_EQ(onLooking, byTheLoop);
}

} // namespace
