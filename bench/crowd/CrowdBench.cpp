// Frame cost of the Arena scene with N full enemies chasing a stand-in target that never
// dies. The crowd first closes in on the target; then frames are timed while it presses
// and strikes. Figures: ms per frame, and µs per frame for each enemy, in CPU time of
// the game's thread, so that other work on a busy machine does not count.
#include <ctime>
#include <fstream>

#include <benchmark/benchmark.h>

#include "game/npc/EnemyMovement.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/base/Log.h"
#include "support/GameWorld.h"

namespace {

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr int kCloseInFrames = 300; // 6 s: the outer ring walks 20 m at enemy speed
constexpr float kFrame = 0.02f;

void setEnemies(nlohmann::json& object, int enemies) {
    if (object.contains("components")) {
        for (auto& c : object["components"]) {
            if (c["type"] == "HoodBehaviour") {
                c["startEnemiesCount"] = enemies;
                c["enemiesCount"] = enemies;
            }
        }
    }
    if (object.contains("children")) {
        for (auto& child : object["children"]) {
            setEnemies(child, enemies);
        }
    }
}

nlohmann::json arenaWith(int enemies) {
    nlohmann::json doc =
        nlohmann::json::parse(std::ifstream(std::string(TURF_TEST_ASSETS) + "/scenes/Arena.json"));
    for (auto& root : doc["objects"]) {
        setEnemies(root, enemies);
    }
    return doc;
}

void CrowdChasingOneTarget(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    turf::log::setMuted(true);
    turf::test::GameWorld game(3);
    game.load(arenaWith(enemies), "Arena.json");
    game.frames(kCloseInFrames, kFrame);
    auto& arena = game.component<turf::HoodBehaviour>("Arena");

    double seconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        game.frame(kFrame);
        seconds += threadSeconds() - start;
        ++frames;
    }
    int chasing = 0;
    for (const auto& e : arena.Enemies()) {
        auto* movement = e ? e->gameObject().getComponent<turf::EnemyMovement>() : nullptr;
        chasing += movement != nullptr && movement->Target ? 1 : 0;
    }
    const double perFrame = seconds / static_cast<double>(frames);
    state.counters["enemies"] = static_cast<double>(arena.Enemies().size());
    state.counters["chasing"] = chasing;
    state.counters["ms_per_frame"] = perFrame * 1e3;
    state.counters["us_per_agent"] = perFrame * 1e6 / enemies;
    turf::log::setMuted(false);
}
BENCHMARK(CrowdChasingOneTarget)
    ->Arg(10)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

} // namespace

BENCHMARK_MAIN();
