/*
 * Plays the fight scene for 3000 frames with the log muted and checks at the end what was recorded
 * on the way. After each frame the loop polls the hood for positions, for bodies that went
 * inactive and for the capture, while a listener on the death event notes when a body starts to
 * vanish. The two lists of times are then compared to show that bodies go inactive about five
 * seconds after their event.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "game/combat/Health.h"
#include "game/npc/EnemyBehaviour.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/base/Log.h"
#include "support/GameWorld.h"
#include "support/ScopedListener.h"

namespace turf::test {
namespace {

TEST(FightTestScene, EnemiesWalkAroundTheFenceFightDieInTwoStagesAndThePoolEndsTheCapture) {
    log::setMuted(true);
    GameWorld game;
    game.loadFile(std::string(TURF_TEST_ASSETS) + "/scenes/FightTest.json");
    auto& hood = game.component<HoodBehaviour>("Arena");
    auto& target = game.component<Health>("Target");

    std::vector<double> vanishStarts;
    ScopedListener vanish(EnemyBehaviour::OnEnemyDeath,
                          [&] { vanishStarts.push_back(game.world.runtime.time().time()); });
    std::vector<double> inactiveAt;
    std::vector<bool> wasActive;
    float widest = 0;
    double capturedAt = -1;
    for (int frame = 0; frame < 3000; ++frame) {
        game.frame();
        const auto& enemies = hood.Enemies();
        // New entries start as true, so an enemy that joins the list later is tracked too.
        // Existing entries keep their value, so a body is recorded once.
        wasActive.resize(enemies.size(), true);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            GameObject& body = enemies[i]->gameObject();
            widest = std::max(widest, std::abs(body.transform().position().x));
            if (wasActive[i] && !body.activeSelf()) {
                inactiveAt.push_back(game.world.runtime.time().time());
                wasActive[i] = false;
            }
        }
        if (capturedAt < 0 && hood.IsCatch()) {
            capturedAt = game.world.runtime.time().time();
        }
    }
    log::setMuted(false);

    EXPECT_GT(widest, 9.5f) << "the fence reaches x = ±10: the enemies must go round its ends";
    EXPECT_LT(target.CurrentHealth(), 1000) << "the enemies landed blows";
    ASSERT_EQ(hood.Enemies().size(), 4u);
    EXPECT_EQ(hood.enemiesCount, 0);
    ASSERT_GT(capturedAt, 0);
    EXPECT_LT(capturedAt, 60.0) << "the empty pool, not the 600 s timer, ends the capture";
    ASSERT_EQ(vanishStarts.size(), 4u) << "every body, also the one stopped by the capture, vanishes";
    ASSERT_EQ(inactiveAt.size(), 4u);
    // The lists are filled in different places and hold no body index. Sorting pairs the first
    // start with the first end, which is enough because the delay is the same for all four.
    std::sort(vanishStarts.begin(), vanishStarts.end());
    std::sort(inactiveAt.begin(), inactiveAt.end());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(inactiveAt[i] - vanishStarts[i], 5.0, 0.05) << "body " << i;
    }
}

} // namespace
} // namespace turf::test
