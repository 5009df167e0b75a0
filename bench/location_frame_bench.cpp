// Frames of the game in a window of SDL's software renderer, each beside its floor: the same
// frame's drawing calls made again as plain unscaled copies of prepared textures (CopyFloor).
// Every location at 1280x720 and 1920x1080: the frame it appears in against its next frame, idle
// frames and the frames of a find's effect against their floors; and the map.
#include "CopyFloor.h"
#include "core/texts/LocalExtension.h"
#include "GameWindow.h"
#include "locations/LocationCatalogue.h"
#include "platform/text/TextSystem.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>
#include <fstream>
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
    std::array<double, 7> pixels{}; // by how SDL drew them
    std::vector<double> ourFrames;
    std::vector<double> floorFrames;

    void frame(GameWindow& w, CopyFloor& copies) {
        w.sdl().keepDrawnBoxes(true);
        w.step();
        const std::vector<plat::DrawnBox> boxes = w.sdl().drawnBoxes();
        copies.prepare(boxes);
        for (const plat::DrawnBox& b : boxes) {
            pixels[static_cast<std::size_t>(b.how)] += static_cast<double>(b.rect.w) * b.rect.h;
        }
        auto t0 = Clock::now();
        w.renderSystem().render(w.engine());
        ourFrames.push_back(seconds(t0));
        t0 = Clock::now();
        copies.draw(boxes);
        floorFrames.push_back(seconds(t0));
        ours += ourFrames.back();
        floor += floorFrames.back();
        ++frames;
        w.sdl().keepDrawnBoxes(false);
    }
    void report(benchmark::State& state, const std::string& name) const {
        state.counters[name + "_ms"] = ours / frames * 1e3;
        state.counters[name + "_floor_ms"] = floor / frames * 1e3;
        state.counters[name + "_ratio"] = floor > 0.0 ? ours / floor : 0.0;
        // Where the frame's pixels went, in thousands a frame, by how SDL drew them.
        static const char* const kHow[] = {"copy", "scaled",    "turned",  "modulated",
                                           "fill", "blendfill", "geometry"};
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (pixels[i] > 0.0) {
                state.counters[name + "_kpx_" + kHow[i]] = pixels[i] / frames / 1e3;
            }
        }
        // And the ratio of the lower quartiles: on a busy machine a frame is now and then held up for
        // a scheduler's time slice, on either side; the quartile keeps the frames that were not.
        state.counters[name + "_q25_ratio"] = quartile(ourFrames) / std::max(quartile(floorFrames), 1e-9);
    }
    static double quartile(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 4];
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
        // What the frame it appears in still made: each should have been made under the cover.
        const auto made = w.madeInLastStep();
        state.counters["opening_made_created"] = static_cast<double>(made.created);
        state.counters["opening_made_labels"] = static_cast<double>(made.labels);
        state.counters["opening_made_tinted"] = static_cast<double>(made.tinted);
        state.counters["opening_made_boxes"] = static_cast<double>(made.boxes);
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

// The process's peak resident set (kB) since the last reset.
long peakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return 0;
}
void resetPeakRss() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double percentile99(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

constexpr int kTypingFrames = 150;

// A speech line typing in the Backyard: its frames' 99th percentile against the same line's once
// it is all shown, the text textures' bytes while it types and after it closes, and the peak
// resident set while it types against the location idle without it.
void BM_TypingLine(benchmark::State& state, glm::ivec2 size) {
    for (auto _ : state) {
        GameWindow w(size);
        w.bootToMap();
        w.openLocation("Backyard");
        w.run(4.0f);
        w.closeSpeech();
        w.run(1.0f);
        plat::TextRenderer& texts = plat::TextSystem::of(w.engine()).renderer();
        std::vector<double> idle;
        resetPeakRss();
        for (int i = 0; i < kTypingFrames; ++i) {
            idle.push_back(w.timedStep());
        }
        const long idleRss = peakRssKb();
        const std::size_t idleBytes = texts.cachedBytes();
        game::GameManager* gm = game::GameManager::shared();
        auto* speech = game::CharacterNarrativeController::Instance();
        GameWindow::must(gm && speech, "no speech windows");
        const std::uint64_t rasterisedBefore = texts.rasterisedCount();
        resetPeakRss();
        speech->ShowDialog(
            game::LocalExtension::ConvertToNarrative(gm->locSpecTexts.sheriffTalksForMoreLevels), false,
            nullptr);
        std::vector<double> typing;
        std::size_t typingBytes = 0;
        for (int i = 0; i < kTypingFrames; ++i) {
            typing.push_back(w.timedStep());
            typingBytes = std::max(typingBytes, texts.cachedBytes());
        }
        const long typingRss = peakRssKb();
        const std::uint64_t rasterised = texts.rasterisedCount() - rasterisedBefore;
        w.run(6.0f); // typed to its end
        std::vector<double> shown;
        for (int i = 0; i < kTypingFrames; ++i) {
            shown.push_back(w.timedStep());
        }
        GameWindow::must(speech->isOpened(), "the line closed by itself");
        w.closeSpeech();
        w.run(0.5f);
        state.counters["idle_p99_ms"] = percentile99(idle) * 1e3;
        state.counters["typing_p99_ms"] = percentile99(typing) * 1e3;
        state.counters["shown_p99_ms"] = percentile99(shown) * 1e3;
        state.counters["p99_ratio"] = percentile99(typing) / percentile99(shown);
        state.counters["idle_text_MB"] = static_cast<double>(idleBytes) / (1 << 20);
        state.counters["typing_text_MB"] = static_cast<double>(typingBytes) / (1 << 20);
        state.counters["closed_text_MB"] = static_cast<double>(texts.cachedBytes()) / (1 << 20);
        state.counters["rasterised"] = static_cast<double>(rasterised);
        state.counters["idle_rss_MB"] = static_cast<double>(idleRss) / 1024.0;
        state.counters["typing_rss_MB"] = static_cast<double>(typingRss) / 1024.0;
        state.SetIterationTime(percentile99(typing));
    }
}

// Colour Tetris, its pieces falling.
void BM_ColourTetris(benchmark::State& state, glm::ivec2 size) {
    for (auto _ : state) {
        GameWindow w(size);
        w.bootToMap();
        w.openColourTetris();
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
        benchmark::RegisterBenchmark(("BM_TypingLine/" + res).c_str(), BM_TypingLine, size)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ColourTetris/" + res).c_str(), BM_ColourTetris, size)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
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
