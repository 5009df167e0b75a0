// One frame of a busy scene: 2,000 objects whose component runs onFrame, 1,000 running tweens and
// 500 waiting routines (half on scaled seconds, half polling a predicate).
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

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
