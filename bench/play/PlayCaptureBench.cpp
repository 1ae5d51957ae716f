// Headless frame times of the city: during a capture, the player standing in a hood's
// plaza with every enemy the hood has spawned alive and fighting; and with the car driven
// round that plaza after the capture's first enemies came out.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "game/combat/Health.h"
#include "game/player/PlayerHealth.h"
#include "game/territory/HoodBehaviour.h"
#include "game/vehicles/RavoltCarController.h"
#include "platform/base/Log.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/Button.h"
#include "support/GameWorld.h"

namespace {

void CityFrameDuringACapture(benchmark::State& state) {
    turf::log::setMuted(true);
    turf::test::GameWorld game(5);
    game.loadFile(std::string(TURF_TEST_ASSETS) + "/scenes/Play.json");
    game.frame();
    auto& docks = game.component<turf::HoodBehaviour>("Docks");
    game.object("Player").transform().setPosition(docks.transform().position() + turf::Vec3(0, 0.1f, 0));
    game.frames(100); // the capture starts and its first enemies close in
    auto& health = game.component<turf::PlayerHealth>("Player");
    for (auto _ : state) {
        if (health.CurrentHealth() < 30) {
            health.TakeDamage(-1000); // damage is not validated: a negative blow keeps the fight going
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

void holdKey(turf::test::GameWorld& game, const char* key) {
    turf::InputEvent e;
    e.kind = turf::InputEvent::Kind::KeyDown;
    e.key = key;
    game.input.push(e);
}

void CityFrameWhileDriving(benchmark::State& state) {
    turf::log::setMuted(true);
    turf::test::GameWorld game(5);
    game.loadFile(std::string(TURF_TEST_ASSETS) + "/scenes/Play.json");
    game.frame();
    auto& docks = game.component<turf::HoodBehaviour>("Docks");
    const turf::Vec3 plaza = docks.transform().position();
    game.object("Player").transform().setPosition(plaza + turf::Vec3(0, 0.1f, 0));
    game.frames(100); // the capture starts and its first enemies close in
    game.object("Car").transform().setPosition(plaza + turf::Vec3(3, 0.05f, -4));
    game.frames(10);
    game.component<turf::Button>("CarEnterButton").click();
    holdKey(game, "W");
    holdKey(game, "D"); // round and round the plaza
    auto& car = game.component<turf::RavoltCarController>("Car");
    float topSpeed = 0;
    for (auto _ : state) {
        game.frame(0.02f);
        topSpeed = std::max(topSpeed, car.carSpeed);
    }
    int alive = 0;
    for (const auto& e : docks.Enemies()) {
        alive += e->IsDead() ? 0 : 1;
    }
    state.counters["enemies_alive"] = alive;
    state.counters["top_kmh"] = topSpeed;
    state.counters["driving"] = car.enabled() ? 1 : 0;
    turf::log::setMuted(false);
}
BENCHMARK(CityFrameWhileDriving)->Unit(benchmark::kMillisecond)->Iterations(1500);

} // namespace

BENCHMARK_MAIN();
