// One tween phase of n float tweens (ease out-quad) on a value of n components, against tweeny
// stepping as many tweens on the same values and a plain loop over a struct array.
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>
#include <vector>

namespace {

class Holder : public plat::Component {
public:
    float value = 0.0f;
};

struct PlainTween {
    float start, change, elapsed, duration;
    float* out;
};

constexpr float kDuration = 1.0e6f; // never ends within the run
constexpr float kFrame = 1.0f / 60.0f;

void BM_TweenPhase(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    plat::EngineConfig cfg;
    cfg.randomSeed = 3;
    plat::Engine engine(cfg);
    std::vector<Holder*> holders;
    for (int i = 0; i < n; ++i) {
        Holder& h = engine.createObject("o").addComponent<Holder>();
        holders.push_back(&h);
        engine.tweens().to<float>(
            h, [&h] { return h.value; }, [&h](const float& v) { h.value = v; }, 1.0f, kDuration);
    }
    engine.step(kFrame); // started; every later tween phase advances by one frame

    std::vector<tweeny::tween<float>> others;
    std::vector<PlainTween> plain;
    for (Holder* h : holders) {
        others.push_back(tweeny::from(0.0f).to(1.0f).during(1000000000u).via(tweeny::easing::quadraticOut));
        plain.push_back({0.0f, 1.0f, 0.0f, kDuration, &h->value});
    }

    SideBySide sbs(state, n);
    for (auto _ : state) {
        sbs.ours([&] { engine.tweens().update(); });
        sbs.reference("tweeny", [&] {
            for (std::size_t i = 0; i < others.size(); ++i) {
                holders[i]->value = others[i].step(16);
            }
            benchmark::ClobberMemory();
        });
        sbs.reference("loop", [&] {
            for (PlainTween& p : plain) {
                p.elapsed += kFrame;
                const float t = p.elapsed / p.duration;
                *p.out = p.start + p.change * (t * (2.0f - t));
            }
            benchmark::ClobberMemory();
        });
    }
    sbs.report();
}
BENCHMARK(BM_TweenPhase)->Arg(1000)->Arg(10000)->UseManualTime();

} // namespace
