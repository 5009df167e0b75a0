// Costs of laying out and rasterising the speech texts: a best-fit speech line is laid out once
// per typed part, the typing effect rasterises once per revealed letter.
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextRenderer.h"

#include <benchmark/benchmark.h>

namespace {

// Made on the first call and shared by all the benchmarks here, so the library is not built again
// for each layout.
plat::FontLibrary& fonts() {
    static plat::FontLibrary lib;
    return lib;
}

// The arabic flag picks the text and its direction together, so the two cannot disagree. The size
// limits are set either way; bestFit alone separates the plain run from the best-fit one.
plat::TextSettings speech(bool bestFit, bool arabic) {
    plat::TextSettings s;
    s.text = arabic ? "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xD8\xB9\xD9\x84\xD9\x8A\xD9\x83\xD9\x85 "
                      "\xD9\x8A\xD8\xA7 \xD8\xB4\xD8\xB1\xD9\x8A\xD9\x81 "
                      "\xD8\xA7\xD9\x84\xD9\x85\xD8\xAF\xD9\x8A\xD9\x86\xD8\xA9 "
                      "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xD8\xB9\xD9\x84\xD9\x8A\xD9\x83\xD9\x85"
                    : "Howdy, partner! Somebody took the <color=#FF8000>golden horseshoe</color> from the "
                      "saloon last night, and I mean to find out who did it before sundown.";
    s.rightToLeft = arabic;
    s.box = {520, 180};
    s.fontSize = 30;
    s.bestFit = bestFit;
    s.minSize = 12;
    s.maxSize = 48;
    return s;
}

// The settings are built before the loop, leaving only the layout in the measured time.
void BM_LayoutSpeechLine(benchmark::State& state) {
    const auto s = speech(false, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(plat::TextLayout::build(s, fonts()));
    }
}
BENCHMARK(BM_LayoutSpeechLine);

// Same text and box as the plain line, so the difference between the two times is what best fit
// costs.
void BM_LayoutSpeechLineBestFit(benchmark::State& state) {
    const auto s = speech(true, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(plat::TextLayout::build(s, fonts()));
    }
}
BENCHMARK(BM_LayoutSpeechLineBestFit);

// This text is shorter than the English one, so the two times do not compare direction alone.
void BM_LayoutArabicLine(benchmark::State& state) {
    const auto s = speech(false, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(plat::TextLayout::build(s, fonts()));
    }
}
BENCHMARK(BM_LayoutArabicLine);

void BM_RasteriseSpeechLine(benchmark::State& state) {
    // Laid out once, outside the loop, so that the time is for rasterising only.
    const auto layout = plat::TextLayout::build(speech(false, false), fonts());
    glm::ivec2 size;
    glm::vec2 origin;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plat::TextRenderer::rasterise(layout, -1, size, origin));
    }
}
BENCHMARK(BM_RasteriseSpeechLine);

} // namespace
