/*
 * Times a physics step over a scene that stays the same from run to run. The world is built and
 * stepped before timing starts, and each timed iteration first shifts some of the boxes, so the
 * step has moved colliders to deal with.
 */
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A play-room screen: 200 colliders (floor, platforms, obstacles, some triggers, some moving by
// code), three dynamic bodies resting on the floor.
void BM_StepWith200CollidersAnd3Bodies(benchmark::State& state) {
    plat::EngineConfig cfg;
    cfg.randomSeed = 1;
    plat::Engine engine(cfg);
    auto& world = engine.addSystem<plat::PhysicsWorld>(engine);
    plat::GameObject& floor = engine.createObject("Floor");
    floor.addComponent<plat::BoxCollider2D>().setSize({40, 1});
    std::vector<plat::GameObject*> movers;
    // With the floor and the three circles this makes 200 colliders, in 7 rows of 28. Box 30
    // stands in column 2 of row 1, at x = -15.4, y = 2.5.
    for (int i = 0; i < 196; ++i) {
        plat::GameObject& go = engine.createObject("Obstacle" + std::to_string(i));
        go.transform().setPosition(
            {static_cast<float>(i % 28) * 1.3f - 18.0f, 1.5f + static_cast<float>(i / 28), 0});
        auto& c = go.addComponent<plat::BoxCollider2D>();
        c.setSize({0.8f, 0.4f});
        c.setIsTrigger(i % 4 == 0);
        // Boxes 0, 10 ... 190 give 20 movers; every second one, such as box 20, is a trigger too.
        if (i % 10 == 0) {
            movers.push_back(&go);
        }
    }
    for (int i = 0; i < 3; ++i) {
        plat::GameObject& go = engine.createObject("Body" + std::to_string(i));
        go.transform().setPosition({static_cast<float>(i) * 3.0f, 1.0f, 0});
        go.addComponent<plat::CircleCollider2D>().setRadius(0.5f);
        go.addComponent<plat::Rigidbody2D>();
    }
    for (int i = 0; i < 120; ++i) {
        world.step(1.0f / 60.0f); // let the bodies settle
    }
    float dx = 0.01f;
    for (auto _ : state) {
        for (plat::GameObject* m : movers) {
            m->transform().translate({dx, 0, 0});
        }
        // Turning the shift round keeps the movers within 0.01 of their places, however many
        // iterations run.
        dx = -dx;
        world.step(1.0f / 60.0f);
    }
    state.counters["colliders"] = static_cast<double>(world.colliders().size());
    state.counters["pairs"] = static_cast<double>(world.pairCount());
}
BENCHMARK(BM_StepWith200CollidersAnd3Bodies);

} // namespace
