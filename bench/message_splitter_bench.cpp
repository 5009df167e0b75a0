// The speech splitter on long lines: its cost grows with the length of the line and no faster, for
// lines of many short sentences and of one long one.
#include "ui/narrative/DialogsMessageSplitter.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string lineOf(const char* sentence, std::size_t bytes) {
    std::string line;
    while (line.size() < bytes) {
        line += sentence;
    }
    return line;
}

void split(benchmark::State& state, const char* sentence) {
    const std::string line = lineOf(sentence, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::DialogsMessageSplitter::splitMessageCustom(line, 120));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_SplitShortSentences(benchmark::State& state) {
    split(state, "Howdy. ");
}
BENCHMARK(BM_SplitShortSentences)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN);

void BM_SplitOneLongSentence(benchmark::State& state) {
    split(state, "a long line without an end ");
}
BENCHMARK(BM_SplitOneLongSentence)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN);

void BM_SplitSeparatorsOnly(benchmark::State& state) {
    split(state, "/.?!");
}
BENCHMARK(BM_SplitSeparatorsOnly)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN);

} // namespace
