// 50 frames of a chain of objects N deep, each with a component that takes frame steps,
// and one switch of a level near the root per frame: a frame's cost should follow the
// number of components, not the depth.
#include <benchmark/benchmark.h>

#include "support/TestWorld.h"

namespace {

class Tick : public turf::Behaviour {
public:
    int ticks = 0;
    void onUpdate() override { ++ticks; }
};

void FiftyFramesOfADeepChain(benchmark::State& state) {
    const auto depth = static_cast<int>(state.range(0));
    turf::test::TestWorld world;
    turf::Scene& scene = world.load(nlohmann::json::parse(R"({"objects": []})"));
    std::vector<turf::GameObject*> chain{&scene.createObject("level0")};
    for (int i = 1; i < depth; ++i) {
        chain.push_back(&scene.createObject("level" + std::to_string(i), &chain.back()->transform()));
        chain.back()->addComponent<Tick>();
    }
    turf::GameObject& switched = *chain[depth / 10];
    for (auto _ : state) {
        for (int frame = 0; frame < 50; ++frame) {
            switched.setActive(frame % 2 == 0);
            world.frame(0.02f);
        }
    }
    state.counters["depth"] = depth;
}
BENCHMARK(FiftyFramesOfADeepChain)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
