// Loading a scripted input file whose lines are out of time order, as a recorded or
// generated file may be: the time should grow with the number of lines, not its square.
#include <random>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/input/ScriptedInput.h"

namespace {

std::string shuffledFile(std::int64_t lines) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> centiseconds(0, 360'000);
    std::string text;
    for (std::int64_t i = 0; i < lines; ++i) {
        const double t = centiseconds(random) / 100.0;
        text += R"({"t": )" + std::to_string(t) +
                R"(, "kind": "pointer-move", "id": 0, "x": 640, "y": 360})" + "\n";
    }
    return text;
}

void LoadShuffledInputFile(benchmark::State& state) {
    const std::string text = shuffledFile(state.range(0));
    for (auto _ : state) {
        std::istringstream in(text);
        benchmark::DoNotOptimize(turf::ScriptedInput::parse(in, "shuffled.jsonl"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadShuffledInputFile)->Arg(100'000)->Arg(400'000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
