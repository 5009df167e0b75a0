// Building and destroying a 1,000-object hierarchy (a tree four children wide), one small
// component on each object.
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>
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
