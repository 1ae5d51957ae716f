#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "game/combat/Health.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/base/Log.h"
#include "support/GameWorld.h"

namespace turf::test {
namespace {

// A fight with a fixed seed and frame time, hashed from everything that moves or
// counts. The same run must give the same hash; the expected value changes only when
// the game's behaviour is changed on purpose (then print and update it).
std::uint64_t fightHash(std::uint64_t seed) {
    GameWorld game(seed);
    game.loadFile(std::string(TURF_TEST_ASSETS) + "/scenes/FightTest.json");
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h = (h ^ static_cast<std::uint64_t>((v >> (8 * i)) & 0xff)) * 1099511628211ull;
        }
    };
    auto& hood = game.component<HoodBehaviour>("Arena");
    for (int frame = 0; frame < 1500; ++frame) {
        game.frame(0.02f);
        if (frame % 50 != 0) {
            continue;
        }
        for (const auto& enemy : hood.Enemies()) {
            const Vec3 p = enemy->transform().position();
            mix(std::llround(p.x * 1000));
            mix(std::llround(p.z * 1000));
            mix(enemy->CurrentHealth());
        }
        mix(game.component<Health>("Target").CurrentHealth());
        mix(hood.IsCatch() ? 1 : 0);
    }
    return h;
}

TEST(Determinism, TheSameSeedPlaysTheSameFight) {
    log::setMuted(true);
    const std::uint64_t first = fightHash(7);
    const std::uint64_t second = fightHash(7);
    log::setMuted(false);
    EXPECT_EQ(first, second);
    std::printf("fight hash: %llu\n", static_cast<unsigned long long>(first));
    EXPECT_EQ(first, 13454973826167726788ull)
        << "the fight changed; if that was meant, update the expected hash";
}

} // namespace
} // namespace turf::test
