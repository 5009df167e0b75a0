// Building and destroying a 1,000-object hierarchy (a tree four children wide), one small
// component on each object.
#include "platform/scene/Engine.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <memory>
#include <vector>

namespace {

class Marker : public plat::Component {
public:
    int hooks = 0;
    void onCreated() override { ++hooks; }
    void onEnabled() override { ++hooks; }
};

void build(plat::Engine& engine, std::vector<plat::GameObject*>& nodes) {
    nodes.clear();
    for (int i = 0; i < 1000; ++i) {
        plat::GameObject* parent = i == 0 ? nullptr : nodes[(i - 1) / 4];
        auto& go = engine.createObject("n", parent);
        go.transform().setLocalPosition({static_cast<float>(i % 7), static_cast<float>(i % 5), 0.0f});
        go.addComponent<Marker>();
        nodes.push_back(&go);
    }
}

void BM_BuildAndDestroyHierarchy(benchmark::State& state) {
    plat::Engine engine;
    std::vector<plat::GameObject*> nodes;
    nodes.reserve(1000);
    for (auto _ : state) {
        build(engine, nodes);
        engine.destroy(*nodes.front()); // between frames: goes at once
    }
}
BENCHMARK(BM_BuildAndDestroyHierarchy)->Unit(benchmark::kMillisecond);

void BM_BuildInBatchAndDestroyHierarchy(benchmark::State& state) {
    plat::Engine engine;
    std::vector<plat::GameObject*> nodes;
    nodes.reserve(1000);
    for (auto _ : state) {
        {
            plat::Engine::Batch batch(engine);
            build(engine, nodes);
        }
        engine.destroy(*nodes.front());
    }
}
BENCHMARK(BM_BuildInBatchAndDestroyHierarchy)->Unit(benchmark::kMillisecond);

} // namespace

// ---- against the allocator: n root objects with one component each, built then destroyed in
// creation order (between frames, so each goes at once), and a whole scene at engine shutdown.
// The floor allocates as many same-sized blocks with make_shared and frees them in the same order.

namespace {

struct ObjectSizedBlock {
    std::byte bytes[sizeof(plat::GameObject)];
};
struct ComponentSizedBlock {
    std::byte bytes[sizeof(Marker)];
};

struct Floor {
    std::vector<std::shared_ptr<ObjectSizedBlock>> objects;
    std::vector<std::shared_ptr<ComponentSizedBlock>> components;

    void build(int n) {
        objects.reserve(static_cast<std::size_t>(n));
        components.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            objects.push_back(std::make_shared<ObjectSizedBlock>());
            components.push_back(std::make_shared<ComponentSizedBlock>());
            benchmark::DoNotOptimize(objects.back().get());
        }
    }
    void destroy() {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            objects[i].reset();
            components[i].reset();
        }
        objects.clear();
        components.clear();
    }
};

void buildFlat(plat::Engine& engine, int n, std::vector<plat::GameObject*>& out) {
    out.clear();
    for (int i = 0; i < n; ++i) {
        auto& go = engine.createObject("o");
        go.addComponent<Marker>();
        out.push_back(&go);
    }
}

void BM_BuildAndDestroyObjects(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    plat::Engine engine;
    std::vector<plat::GameObject*> objects;
    objects.reserve(static_cast<std::size_t>(n));
    Floor floor;
    SideBySide sbs(state, n);
    for (auto _ : state) {
        sbs.ours([&] {
            buildFlat(engine, n, objects);
            for (plat::GameObject* go : objects) {
                engine.destroy(*go);
            }
        });
        sbs.reference("make_shared", [&] {
            floor.build(n);
            floor.destroy();
        });
    }
    sbs.report();
}
BENCHMARK(BM_BuildAndDestroyObjects)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime();

// The floor frees its blocks and the lists that held them, as the engine does.
void BM_ShutdownWithObjects(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<plat::GameObject*> objects;
    objects.reserve(static_cast<std::size_t>(n));
    SideBySide sbs(state, n);
    for (auto _ : state) {
        auto engine = std::make_unique<plat::Engine>();
        buildFlat(*engine, n, objects);
        engine->step(1.0f / 60.0f); // started, as a scene is when the game quits
        sbs.ours([&] { engine.reset(); });
        auto floor = std::make_unique<Floor>();
        floor->build(n);
        sbs.reference("make_shared", [&] { floor.reset(); });
    }
    sbs.report();
}
BENCHMARK(BM_ShutdownWithObjects)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime();

} // namespace
