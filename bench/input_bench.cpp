#include "platform/input/PointerInput.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A crowded scene: 1,000 items of assorted sizes spread over the view, several under the point.
struct Scene {
    Scene() : engine(config()) {
        world = &engine.addSystem<plat::PhysicsWorld>(engine);
        input = &engine.addSystem<plat::PointerInput>(engine);
        plat::GameObject& cam = engine.createObject("Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<plat::Camera>();
        for (int i = 0; i < 1000; ++i) {
            plat::GameObject& go = engine.createObject("Item" + std::to_string(i));
            const float x = static_cast<float>(i % 40) * 0.44f - 8.8f;
            const float y = static_cast<float>(i / 40) * 0.4f - 5.0f;
            go.transform().setPosition({x, y, static_cast<float>(i % 7) * 0.1f});
            go.transform().setEulerAngles({0, 0, static_cast<float>(i % 13) * 7.0f});
            go.addComponent<plat::BoxCollider2D>().setSize({0.3f + static_cast<float>(i % 5) * 0.2f, 0.5f});
        }
        engine.step(1.0f / 60.0f);
    }
    static plat::EngineConfig config() {
        plat::EngineConfig c;
        c.randomSeed = 1;
        return c;
    }
    plat::Engine engine;
    plat::PhysicsWorld* world;
    plat::PointerInput* input;
};

void BM_PickAmong1000Colliders(benchmark::State& state) {
    Scene s;
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.37f;
        if (t > 8.0f) {
            t -= 16.0f;
        }
        benchmark::DoNotOptimize(s.world->pick({t, t * 0.5f}));
    }
}
BENCHMARK(BM_PickAmong1000Colliders);

// The pointer's own hit test: the main camera lookup plus the pick.
void BM_PointerHitTestAmong1000Colliders(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.input->hitTest());
    }
}
BENCHMARK(BM_PointerHitTestAmong1000Colliders);

} // namespace
