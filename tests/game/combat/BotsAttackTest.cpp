/*
 * Drives a bot's attack through the same events its model raises and reads the result from the
 * health of the objects around it. The fixture puts a bot at the origin among targets that differ
 * in distance, collider count and health, and its tests cover the cool-down, the roulette pause
 * and the damage roll. A separate test builds its own scene with a player, whose death must end
 * the attacks. SetUpEvents has to link the bot to its model before a blow can reach it.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/combat/Bots_Attack.h"
#include "game/combat/EnemyAttackEvents.h"
#include "game/combat/Health.h"
#include "game/economy/CatchedHoodsPayout.h"
#include "game/player/PlayerHealth.h"
#include "support/GameWorld.h"

namespace turf::test {
namespace {

// Builds a target on layer 8, the layer the bots' masks select. Its sphere colliders are stacked
// 0.1 apart, so they lie in the attack box together. The health of 100000 outlasts the longest
// test: 300 blows of at most 9 on two colliders take 5400.
nlohmann::json damageable(const std::string& name, Vec3 p, int colliders, bool withHealth = true) {
    nlohmann::json comps = nlohmann::json::array();
    for (int i = 0; i < colliders; ++i) {
        comps.push_back({{"type", "SphereCollider"}, {"radius", 0.2}, {"center", {0, 0.1 * i, 0}}});
    }
    if (withHealth) {
        comps.push_back({{"type", "Health"}, {"startHealth", 100000}});
    }
    return {{"name", name}, {"layer", 8}, {"position", {p.x, p.y, p.z}}, {"components", comps}};
}

// The bot stands at the origin with an attack radius of 1 along each axis. Four targets lie within
// that box; Far, at z = 5, lies outside it. NoHealth has a collider but nothing to damage, so each
// blow also has to get past an object without Health.
class BotsAttackTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.load({{"objects",
                    {{{"name", "Economy"}, {"components", {{{"type", "CatchedHoodsPayout"}}}}},
                     {{"name", "Bot"},
                      {"components",
                       {{{"type", "Bots_Attack"},
                         {"minDamage", 5},
                         {"maxDamage", 10},
                         {"attackTimeDelay", 1},
                         {"layerMask", {8}},
                         {"attackRadius", {1, 1, 1}}}}},
                      {"children", {{{"name", "Model"}, {"components", {{{"type", "EnemyAttackEvents"}}}}}}}},
                     damageable("A", {0.5f, 0, 0.5f}, 1),
                     damageable("B", {-0.5f, 0, 0}, 1),
                     damageable("Twice", {0, 0, -0.5f}, 2),
                     damageable("NoHealth", {0, 0.5f, 0}, 1, false),
                     damageable("Far", {0, 0, 5}, 1)}}});
        bot().SetUpEvents(&game.component<EnemyAttackEvents>("Model"));
        game.frame();
    }
    Bots_Attack& bot() { return game.component<Bots_Attack>("Bot"); }
    int lost(const std::string& name) { return 100000 - game.component<Health>(name).CurrentHealth(); }
    // Raises the hit event directly, with no attack started first, so a test can land blows
    // without waiting for the cool-down.
    void blow() { game.component<EnemyAttackEvents>("Model").OnEnemyAttack(); }

    GameWorld game;
};

// The roulette pause blocks the start of an attack but leaves a running one alone, so the flag is
// switched both before and during an attack.
TEST_F(BotsAttackTest, NoAttackStartsBeforeTheCoolDownNorDuringTheRoulettePause) {
    bot().OnAttackStart();
    EXPECT_FALSE(bot().IsAttack());
    EXPECT_FALSE(bot().CanAttack());
    // Together with the frame in SetUp this makes 51 frames of 0.02 s, just past the delay of 1 s.
    game.frames(50);
    ASSERT_TRUE(bot().CanAttack());
    CatchedHoodsPayout::Instance->IsRouletteOpened = true;
    bot().OnAttackStart();
    EXPECT_FALSE(bot().IsAttack());
    CatchedHoodsPayout::Instance->IsRouletteOpened = false;
    bot().OnAttackStart();
    EXPECT_TRUE(bot().IsAttack());
    CatchedHoodsPayout::Instance->IsRouletteOpened = true;
    EXPECT_TRUE(bot().IsAttack()) << "an attack under way is not cancelled by the pause";
    blow();
    // Both the pause and the fresh cool-down are in force here, so this start must be refused and
    // the end event must leave the bot idle.
    bot().OnAttackStart();
    game.component<EnemyAttackEvents>("Model").OnEnemyAttackEnded();
    EXPECT_FALSE(bot().IsAttack());
}

// The damage is rolled once per blow and applied per collider: a roll of 7 costs A and B 7 each
// and Twice 14. The upper bound is exclusive, so with 5 and 10 the values are 5 to 9.
TEST_F(BotsAttackTest, OneRollHitsEverythingInTheBoxOncePerColliderWithinMinAndMax) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        const int before = lost("A");
        const int beforeTwice = lost("Twice");
        const int beforeB = lost("B");
        blow();
        const int damage = lost("A") - before;
        seen.insert(damage);
        ASSERT_EQ(lost("B") - beforeB, damage);
        ASSERT_EQ(lost("Twice") - beforeTwice, 2 * damage);
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(lost("Far"), 0);
}

TEST_F(BotsAttackTest, ABlowRestartsTheCoolDown) {
    game.frames(50);
    bot().OnAttackStart();
    ASSERT_TRUE(bot().IsAttack());
    blow();
    bot().OnAttackEnd();
    bot().OnAttackStart();
    EXPECT_FALSE(bot().IsAttack()) << "the cool-down starts at the blow";
    // 1.04 s since the blow, two frames more than the delay, so rounding in the summed frame times
    // cannot decide the result.
    game.frames(52);
    bot().OnAttackStart();
    EXPECT_TRUE(bot().IsAttack());
}

TEST_F(BotsAttackTest, ABlowWithNoEffectsStillLands) {
    // Makes sure the scene really has no effects, as otherwise the blow would not exercise the
    // empty list.
    ASSERT_TRUE(bot().attackEffects.empty());
    blow();
    EXPECT_GE(lost("A"), 5);
}

// The player's death stops every fighter's attacks, whoever the fatal or the later blow hit.
TEST(BotsAttackOnThePlayer, ABlowThatFindsThePlayerDeadStopsAttacking) {
    struct Case {
        const char* name;
        Vec3 playerAt;
        bool killBeforeTheBlow;
    };
    for (const Case& c : {Case{"the blow kills the player", {0.5f, 0, 0}, false},
                          Case{"the blow hits an ally while the player lies dead", {0, 0, 9}, true}}) {
        SCOPED_TRACE(c.name);
        GameWorld game;
        nlohmann::json player = damageable("Player", c.playerAt, 1, false);
        // With minDamage 5 and maxDamage 6 the roll can only be 5, exactly the player's health, so
        // a single blow kills.
        player["components"].push_back({{"type", "PlayerHealth"}, {"startHealth", 5}});
        game.load({{"objects",
                    {{{"name", "Bot"},
                      {"components",
                       {{{"type", "Bots_Attack"},
                         {"minDamage", 5},
                         {"maxDamage", 6},
                         {"layerMask", {8}},
                         {"attackRadius", {1, 1, 1}}}}},
                      {"children", {{{"name", "Model"}, {"components", {{{"type", "EnemyAttackEvents"}}}}}}}},
                     player,
                     damageable("Ally", {-0.5f, 0, 0}, 1)}}});
        auto& bot = game.component<Bots_Attack>("Bot");
        bot.SetUpEvents(&game.component<EnemyAttackEvents>("Model"));
        game.frame();
        // The bot must be able to attack beforehand, or the final check would pass for a reason
        // other than the player's death.
        ASSERT_TRUE(bot.CanAttack());
        if (c.killBeforeTheBlow) {
            game.component<PlayerHealth>("Player").TakeDamage(5);
        }
        game.component<EnemyAttackEvents>("Model").OnEnemyAttack();
        EXPECT_TRUE(game.component<PlayerHealth>("Player").IsDead());
        EXPECT_FALSE(bot.CanAttack());
    }
}

} // namespace
} // namespace turf::test
