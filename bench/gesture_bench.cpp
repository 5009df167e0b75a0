#include "core/camera/CameraProvider.h"
#include "interaction/gestures/GestureDetector.h"
#include "interaction/items/ItemMultipurpose.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A location's worth of items: 300 with a collider, a gesture detector and an item behaviour,
// spread over the view, plus a canvas with a button-sized image in a corner for the interface test.
struct Scene {
    explicit Scene(bool withGestures = true) : engine(config()) {
        engine.addSystem<plat::PhysicsWorld>(engine);
        input = &engine.addSystem<plat::PointerInput>(engine);
        input->setInterfaceHandler(
            [this](const plat::PointerState& p) { return plat::UiEventSystem::of(engine).process(p); });
        plat::GameObject& camObject = engine.createObject("Main Camera");
        camObject.transform().setPosition({0, 0, -10});
        cam = &camObject.addComponent<plat::Camera>();
        cam->setMain(true);
        camObject.addComponent<game::CameraProvider>().cam = cam;
        for (int i = 0; i < 300; ++i) {
            plat::GameObject& go = engine.createObject("Item" + std::to_string(i));
            const float x = static_cast<float>(i % 20) * 0.85f - 8.0f;
            const float y = static_cast<float>(i / 20) * 0.6f - 4.5f;
            go.transform().setPosition({x, y, static_cast<float>(i % 5) * 0.1f});
            go.addComponent<plat::BoxCollider2D>().setSize({0.8f, 0.5f});
            if (withGestures) {
                go.addComponent<game::GestureDetector>();
                go.addComponent<game::ItemMultipurpose>().OnClicked.addListener([this] { ++clicks; });
            }
        }
        plat::GameObject& canvasObject = engine.createObject("Canvas");
        canvasObject.addComponent<plat::Canvas>().setScreenSize(cam->pixelSize());
        plat::GameObject& imageObject = engine.createObject("Corner", &canvasObject);
        auto& rect = imageObject.addComponent<plat::RectTransform>();
        rect.setSizeDelta({100, 100});
        rect.setAnchoredPosition({-560, 280});
        imageObject.addComponent<plat::Image>();
        engine.step(kFrame);
    }
    static plat::EngineConfig config() {
        plat::EngineConfig c;
        c.randomSeed = 1;
        return c;
    }
    glm::vec2 screenOf(glm::vec2 world) const {
        return glm::vec2(cam->worldToScreenPoint(glm::vec3(world, 0)));
    }

    plat::Engine engine;
    plat::PointerInput* input = nullptr;
    plat::Camera* cam = nullptr;
    int clicks = 0;
};

// One tap on an item: the press frame and the release frame (two frames per iteration).
void BM_PressAndReleaseAmong300Items(benchmark::State& state) {
    Scene s;
    const glm::vec2 at = s.screenOf({0.5f, 0.3f});
    for (auto _ : state) {
        s.input->pointerPressed(at);
        s.engine.step(kFrame);
        s.input->pointerReleased(at);
        s.engine.step(kFrame);
    }
    benchmark::DoNotOptimize(s.clicks);
}
BENCHMARK(BM_PressAndReleaseAmong300Items);

// The press frame alone (the release between presses is not timed).
void BM_PressFrameAmong300Items(benchmark::State& state) {
    Scene s(state.range(0) != 0);
    const glm::vec2 at = s.screenOf({0.5f, 0.3f});
    for (auto _ : state) {
        s.input->pointerPressed(at);
        s.engine.step(kFrame);
        state.PauseTiming();
        s.input->pointerReleased(at);
        s.engine.step(kFrame);
        state.ResumeTiming();
    }
}
// 1: items with gestures; 0: bare colliders, the platform's own share of the frame.
BENCHMARK(BM_PressFrameAmong300Items)->Arg(1)->Arg(0);

// A held press dragged across the scene: one frame per step, each reporting a drag.
void BM_DragFrameAmong300Items(benchmark::State& state) {
    Scene s;
    s.input->pointerPressed(s.screenOf({0.5f, 0.3f}));
    s.engine.step(kFrame);
    int i = 0;
    for (auto _ : state) {
        const float x = 1.0f + static_cast<float>(i++ % 100) * 0.05f;
        s.input->pointerMoved(s.screenOf({x, 0.3f}));
        s.engine.step(kFrame);
    }
}
BENCHMARK(BM_DragFrameAmong300Items);

// The same frames with nothing under the pointer: the cost of the frame itself.
void BM_EmptyFrameWith300Items(benchmark::State& state) {
    Scene s(state.range(0) != 0);
    for (auto _ : state) {
        s.engine.step(kFrame);
    }
}
BENCHMARK(BM_EmptyFrameWith300Items)->Arg(1)->Arg(0);

} // namespace
