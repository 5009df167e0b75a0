// Frames of the game in a window of SDL's software renderer, each beside its floor: the same
// frame's drawing calls made again as plain unscaled copies of prepared textures (CopyFloor).
// Every location at 1280x720 and 1920x1080: the frame it appears in against its next frame, idle
// frames and the frames of a find's effect against their floors; and the map.
#include "CopyFloor.h"
#include "GameWindow.h"
#include "locations/LocationCatalogue.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Renders the frame just stepped again, timed, and then its floor, timed; adds both.
struct FloorTally {
    double ours = 0.0;
    double floor = 0.0;
    int frames = 0;

    void frame(GameWindow& w, CopyFloor& copies) {
        w.sdl().keepDrawnBoxes(true);
        w.step();
        const std::vector<plat::DrawnBox> boxes = w.sdl().drawnBoxes();
        copies.prepare(boxes);
        auto t0 = Clock::now();
        w.renderSystem().render(w.engine());
        ours += seconds(t0);
        t0 = Clock::now();
        copies.draw(boxes);
        floor += seconds(t0);
        ++frames;
        w.sdl().keepDrawnBoxes(false);
    }
    void report(benchmark::State& state, const std::string& name) const {
        state.counters[name + "_ms"] = ours / frames * 1e3;
        state.counters[name + "_floor_ms"] = floor / frames * 1e3;
        state.counters[name + "_ratio"] = floor > 0.0 ? ours / floor : 0.0;
    }
};

constexpr int kIdleFrames = 60;
constexpr int kFindFrames = 45;

void BM_Location(benchmark::State& state, std::string key, glm::ivec2 size) {
    for (auto _ : state) {
        GameWindow w(size);
        w.bootToMap();
        game::Location& location = w.openLocation(key);
        const double opening = w.lastStep;
        const double openingDrawing = w.sdl().lastFrameSeconds();
        const double next = w.timedStep();
        state.counters["opening_drawing_ms"] = openingDrawing * 1e3;
        state.counters["next_drawing_ms"] = w.sdl().lastFrameSeconds() * 1e3;
        state.counters["opening_ms"] = opening * 1e3;
        state.counters["next_ms"] = next * 1e3;
        state.counters["opening_ratio"] = opening / next;
        state.SetIterationTime(opening);

        CopyFloor copies(w.sdl().sdlRenderer());
        w.run(4.0f);
        w.closeSpeech();
        w.run(1.0f);
        FloorTally idle;
        for (int i = 0; i < kIdleFrames; ++i) {
            idle.frame(w, copies);
        }
        idle.report(state, "idle");
        if (game::Findable* f = GameWindow::findableLeft(location)) {
            f->found();
            FloorTally find;
            for (int i = 0; i < kFindFrames; ++i) {
                find.frame(w, copies);
            }
            find.report(state, "find");
        }
    }
}

void BM_Map(benchmark::State& state, glm::ivec2 size) {
    for (auto _ : state) {
        GameWindow w(size);
        w.bootToMap();
        w.run(1.0f);
        CopyFloor copies(w.sdl().sdlRenderer());
        FloorTally idle;
        for (int i = 0; i < kIdleFrames; ++i) {
            idle.frame(w, copies);
        }
        idle.report(state, "idle");
        state.SetIterationTime(idle.ours / idle.frames);
    }
}

const bool registered = [] {
    for (const glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{1920, 1080}}) {
        const std::string res = fmt::format("{}x{}", size.x, size.y);
        benchmark::RegisterBenchmark(("BM_Map/" + res).c_str(), BM_Map, size)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        for (const auto& entry : game::locationCatalogue()) {
            const std::string name(game::toString(entry.name));
            benchmark::RegisterBenchmark(("BM_Location/" + name + "/" + res).c_str(), BM_Location, name, size)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace
