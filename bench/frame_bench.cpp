// One frame of a busy scene: 2,000 objects whose component runs onFrame, 1,000 running tweens and
// 500 waiting routines (half on scaled seconds, half polling a predicate).
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <fmt/format.h>
#include <memory>
#include <vector>

namespace {

class Spinner : public plat::Component {
public:
    float angle = 0.0f;
    void onFrame() override { angle += engine().time().deltaTime(); }
};

class Sleeper : public plat::Component {
public:
    bool flag = false;
    plat::Routine sleep() { co_await plat::WaitForSeconds{1.0e6f}; }
    plat::Routine poll() {
        co_await plat::WaitUntil{[this] { return flag; }};
    }
};

void BM_Frame(benchmark::State& state) {
    plat::EngineConfig cfg;
    cfg.randomSeed = 7;
    plat::Engine engine(cfg);
    std::vector<plat::GameObject*> objects;
    for (int i = 0; i < 2000; ++i) {
        auto& go = engine.createObject(fmt::format("o{}", i));
        go.addComponent<Spinner>();
        objects.push_back(&go);
    }
    for (int i = 0; i < 1000; ++i) {
        plat::GameObject& go = *objects[i];
        if (i % 2) {
            engine.tweens().moveLocal(go, {5, 3, 0}, 1.0f + i * 0.001f).setLoops(-1, plat::LoopType::Yoyo);
        } else {
            engine.tweens().scale(go, 2.0f, 0.5f + i * 0.001f).setLoops(-1, plat::LoopType::Restart);
        }
    }
    for (int i = 0; i < 500; ++i) {
        auto& s = objects[1000 + i]->addComponent<Sleeper>();
        s.startRoutine(i % 2 ? s.sleep() : s.poll());
    }
    engine.step(1.0f / 60.0f);
    for (auto _ : state) {
        engine.step(1.0f / 60.0f);
    }
    state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

} // namespace

// ---- the frame walk against its floor: n objects whose component counts its onFrame calls, one
// frame each; the floor makes one virtual call on each of n heap objects of the component's size.

namespace {

class Counter : public plat::Component {
public:
    int frames = 0;
    void onFrame() override { ++frames; }
};

struct Tickable {
    virtual ~Tickable() = default;
    virtual void tick() = 0;
};

// The counter sits where Counter's does, after a base of the component's size.
struct CounterSized final : Tickable {
    std::byte base[sizeof(plat::Component) - sizeof(Tickable)];
    int frames = 0;
    void tick() override { ++frames; }
};
static_assert(sizeof(CounterSized) == sizeof(Counter));

void BM_FrameWalk(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    plat::EngineConfig cfg;
    cfg.randomSeed = 7;
    plat::Engine engine(cfg);
    for (int i = 0; i < n; ++i) {
        engine.createObject("o").addComponent<Counter>();
    }
    std::vector<std::unique_ptr<Tickable>> floor;
    for (int i = 0; i < n; ++i) {
        floor.push_back(std::make_unique<CounterSized>());
    }
    engine.step(1.0f / 60.0f);
    SideBySide sbs(state, n);
    for (auto _ : state) {
        sbs.ours([&] { engine.step(1.0f / 60.0f); });
        sbs.reference("virtual", [&] {
            for (auto& t : floor) {
                t->tick();
            }
            benchmark::ClobberMemory();
        });
    }
    sbs.report();
}
BENCHMARK(BM_FrameWalk)->Arg(2000)->Arg(20000)->Arg(200000)->UseManualTime();

} // namespace
