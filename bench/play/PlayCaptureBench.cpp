// Headless frame time of the city during a capture: the player stands in a hood's
// plaza with every enemy the hood has spawned alive and fighting.
#include <benchmark/benchmark.h>

#include "game/combat/Health.h"
#include "game/player/PlayerHealth.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/base/Log.h"
#include "support/GameWorld.h"

namespace {

void CityFrameDuringACapture(benchmark::State& state) {
    turf::log::setMuted(true);
    turf::test::GameWorld game(5);
    game.loadFile(std::string(TURF_TEST_ASSETS) + "/scenes/Play.json");
    game.frame();
    auto& docks = game.component<turf::HoodBehaviour>("Docks");
    game.object("Player").transform().setPosition(docks.transform().position() + turf::Vec3(0, 0.1f, 0));
    game.frames(100);  // the capture starts and its first enemies close in
    auto& health = game.component<turf::PlayerHealth>("Player");
    for (auto _ : state) {
        if (health.CurrentHealth() < 30) {
            health.TakeDamage(-1000);  // damage is not validated: a negative blow keeps the fight going
        }
        game.frame(0.02f);
    }
    int alive = 0;
    for (const auto& e : docks.Enemies()) {
        alive += e->IsDead() ? 0 : 1;
    }
    state.counters["enemies_alive"] = alive;
    turf::log::setMuted(false);
}
BENCHMARK(CityFrameDuringACapture)->Unit(benchmark::kMillisecond)->Iterations(1500);

} // namespace

BENCHMARK_MAIN();
