/*
 * Runs a spawned enemy in a small simulated world and checks its choice of body, chase, attack,
 * loss of sight and death. Most tests load an arena with one target at a chosen distance, spawn
 * the enemy into that scene and step the game frame by frame, reading the components' state
 * between frames. A frame lasts 0.02 s, so 50 frames make a second, and the waits given in seconds
 * are upper limits for a condition to come true. The distance to the target decides which
 * behaviour starts, so it is part of each test's setup.
 */
#include <gtest/gtest.h>

#include "game/combat/Bots_Attack.h"
#include "game/combat/DamageEffects.h"
#include "game/combat/Health.h"
#include "game/economy/CatchedHoodsPayout.h"
#include "game/npc/EnemyAnimator.h"
#include "game/npc/EnemyBehaviour.h"
#include "game/npc/EnemyModel.h"
#include "game/npc/EnemyMovement.h"
#include "game/npc/FieldOfView.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameWorld.h"
#include "support/ScopedListener.h"

namespace turf::test {
namespace {

// Open ground, the income component and a target on the player's layer.
nlohmann::json arena(Vec3 target) {
    // The ground box is 1 high and centred at -0.5, which puts its top at y = 0, where the enemy
    // and the target stand. The target's huge health lets it take hits without dying in the middle
    // of a test.
    return {{"settings", {{"navigation", {{"agentRadius", 0.35}}}}},
            {"objects",
             {{{"name", "Ground"},
               {"position", {0, -0.5, 0}},
               {"components", {{{"type", "BoxCollider"}, {"size", {60, 1, 60}}}}}},
              {{"name", "Economy"}, {"components", {{{"type", "CatchedHoodsPayout"}}}}},
              {{"name", "Target"},
               {"layer", 8},
               {"position", {target.x, target.y, target.z}},
               {"components",
                {{{"type", "CapsuleCollider"}, {"center", {0, 0.9, 0}}, {"radius", 0.4}, {"height", 1.8}},
                 {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                 {{"type", "Health"}, {"startHealth", 100000}}}}}}}};
}

class EnemyTest : public ::testing::Test {
protected:
    // The mute is global, so TearDown lifts it again for the tests of other fixtures.
    void SetUp() override { log::setMuted(true); }
    void TearDown() override { log::setMuted(false); }

    // The enemy goes into the game's current scene, so the arena has to be loaded first.
    GameObject& spawn(GameWorld& game, Vec3 at = {0, 0, 0}) {
        auto def = game.world.templates.get("Enemy");
        GameObject* enemy = game.scene().system<DiContainer>()->instantiate(def.get(), at, math::identity());
        return *enemy;
    }
    GameWorld game;
};

TEST_F(EnemyTest, OneOfThreeBodyModelsIsShownEachAboutAThirdOfTheTimeAndTheOthersAreReleased) {
    int chosen[3] = {0, 0, 0};
    for (std::uint64_t seed = 1; seed <= 90; ++seed) {
        // A world of its own for each seed; the fixture's world is not used here. Fixed seeds keep
        // the counts the same from run to run.
        GameWorld g(seed);
        g.load(arena({0, 0, 20}));
        GameObject& enemy = spawn(g);
        auto& model = *enemy.getComponent<EnemyModel>();
        ASSERT_EQ(model.models.size(), 3u);
        int kept = 0;
        for (std::size_t i = 0; i < model.models.size(); ++i) {
            // The list keeps three entries after the choice, and those of the released bodies read
            // as null.
            if (Transform* body = model.models[i].get()) {
                ++kept;
                ++chosen[i];
                EXPECT_TRUE(body->gameObject().activeInHierarchy());
                EXPECT_EQ(body, model.ChosenModel());
            }
        }
        // Gone already when the spawn returns, not at the end of the frame.
        ASSERT_EQ(kept, 1);
        g.frame();
        auto& effects = *enemy.getComponent<DamageEffects>();
        const auto shownParts = model.ChosenModel()->gameObject().getComponentsInChildren<MeshRenderer>(true);
        ASSERT_FALSE(shownParts.empty());
        // Equal counts alone could hide a part of a released body in the list, so the loop below
        // also checks whose child each part is.
        EXPECT_EQ(effects.skinMeshRenderer.size(), shownParts.size()) << "only the shown body's parts flash";
        for (const Ref<MeshRenderer>& part : effects.skinMeshRenderer) {
            EXPECT_TRUE(part->transform().isChildOf(*model.ChosenModel()));
        }
    }
    // 90 spawns over three bodies give 30 each on average; 16 to 44 passes, which leaves room for
    // chance but catches a body that is hardly ever picked.
    for (int count : chosen) {
        EXPECT_GT(count, 15);
        EXPECT_LT(count, 45);
    }
}

TEST_F(EnemyTest, TheEnemyChasesWhatItSeesAndAttacksInReach) {
    game.load(arena({0, 0, 8}));
    GameObject& enemy = spawn(game);
    auto& movement = *enemy.getComponent<EnemyMovement>();
    auto& attack = *enemy.getComponent<Bots_Attack>();
    auto& animator = *enemy.getComponent<EnemyAnimator>();
    game.frame();
    EXPECT_EQ(animator.CurrentState(), EnemyAnimator::Idle());
    ASSERT_TRUE(game.runUntil([&] { return movement.IsMove(); }, 1.0f));
    ASSERT_TRUE(game.runUntil([&] { return animator.CurrentState() == EnemyAnimator::Walk(); }, 1.0f));
    const bool attacked = game.runUntil([&] { return attack.IsAttack(); }, 8.0f);
    ASSERT_TRUE(attacked) << "never attacked; at " << enemy.transform().position().x << ","
                          << enemy.transform().position().y << "," << enemy.transform().position().z
                          << " can attack " << attack.CanAttack() << " target " << bool(movement.Target);
    // Measured at the moment the attack begins, before anything can move again; the 0.05 allows
    // for the last step of the walk.
    EXPECT_LE(glm::distance(enemy.transform().position(), game.object("Target").transform().position()),
              movement.stoppingDistance + 0.05f);
    game.frame();
    EXPECT_EQ(animator.CurrentState(), EnemyAnimator::Attack());
    // Any drop in health will do, so the test does not depend on the damage of a hit.
    ASSERT_TRUE(
        game.runUntil([&] { return game.component<Health>("Target").CurrentHealth() < 100000; }, 5.0f))
        << "the attack animation's hit never landed";
}

TEST_F(EnemyTest, SightLostBrieflyKeepsTheChaseAndForGoodSendsTheEnemyHome) {
    game.load(arena({0, 0, 10}));
    GameObject& enemy = spawn(game, {0, 0, 0});
    auto& movement = *enemy.getComponent<EnemyMovement>();
    auto& agent = *enemy.getComponent<NavMeshAgent>();
    // 12 still covers the target at 10, so the chase can start.
    enemy.getComponent<FieldOfView>()->radius = 12; // short sight: the chase cannot catch up within the grace
    game.frames(5);
    ASSERT_TRUE(movement.Target);
    Transform& target = game.object("Target").transform();
    target.setPosition({0, 0, -28}); // out of the 25 m sight, behind
    game.frames(50);                 // a second: within the four-second grace
    EXPECT_EQ(movement.Target.get(), &target);
    EXPECT_NEAR(agent.destination().z, -28, 1.0f) << "the chase follows the real position";
    // One second of the grace has passed, so five more are enough to run it out. The result is
    // ignored because the next line checks the same thing.
    game.runUntil([&] { return !movement.Target; }, 5.0f);
    EXPECT_FALSE(movement.Target);
    game.frames(2);
    EXPECT_NEAR(glm::distance(agent.destination(), Vec3(0, 0, 0)), 0, 0.3f) << "heading home";
}

TEST_F(EnemyTest, AZeroLoseTimeGivesUpInTheFirstFrameWithoutSight) {
    game.load(arena({0, 0, 40}));
    GameObject& enemy = spawn(game, {0, 0, 0});
    auto& movement = *enemy.getComponent<EnemyMovement>();
    movement.losePlayerTime = 0;
    // Set by hand, since the target at 40 m is too far to be seen; the first frame then finds a
    // target without sight and no grace left.
    movement.Target = &game.object("Target").transform();
    game.frame();
    EXPECT_FALSE(movement.Target);
}

TEST_F(EnemyTest, DeathComesInTwoStagesAndTheBodyIsGoneFiveSecondsAfterTheAnimationEvent) {
    game.load(arena({0, 0, 30}));
    GameObject& enemy = spawn(game);
    game.frame();
    int vanishing = 0;
    ScopedListener vanish(EnemyBehaviour::OnEnemyDeath, [&] { ++vanishing; });
    enemy.getComponent<Health>()->TakeDamage(1000);
    // No frame has run since the damage, so the components must go off inside the call itself. The
    // animator stays on because the death animation has to play and raise the event of the second
    // stage.
    EXPECT_FALSE(enemy.getComponent<NavMeshAgent>()->enabled());
    EXPECT_FALSE(enemy.getComponent<FieldOfView>()->enabled());
    EXPECT_FALSE(enemy.getComponent<Bots_Attack>()->enabled());
    EXPECT_TRUE(enemy.getComponent<EnemyAnimator>()->enabled());
    game.frame();
    EXPECT_EQ(enemy.getComponent<EnemyAnimator>()->CurrentState(), EnemyAnimator::Death());
    ASSERT_TRUE(game.runUntil([&] { return vanishing == 1; }, 3.0f));
    // Together with the 15 frames below this brackets the five seconds: 240 frames are 4.8 s and
    // 255 are 5.1 s.
    game.frames(240); // 4.8 s of the shrink
    EXPECT_TRUE(enemy.activeSelf());
    game.frames(15);
    EXPECT_FALSE(enemy.activeSelf());
    EXPECT_EQ(vanishing, 1);
}

TEST_F(EnemyTest, ASilentDeathStillReachesTheSecondStage) {
    game.load(arena({0, 0, 30}));
    GameObject& enemy = spawn(game);
    game.frame();
    int vanishing = 0;
    ScopedListener vanish(EnemyBehaviour::OnEnemyDeath, [&] { ++vanishing; });
    // Starts the death without OnDeath, so the second stage must come from the animation alone.
    enemy.getComponent<Health>()->TriggerDeath();
    EXPECT_TRUE(enemy.getComponent<NavMeshAgent>()->enabled()) << "no component goes off without OnDeath";
    ASSERT_TRUE(game.runUntil([&] { return vanishing == 1; }, 3.0f));
    ASSERT_TRUE(game.runUntil([&] { return !enemy.activeSelf(); }, 6.0f));
}

TEST_F(EnemyTest, DeathWinsOverAnAttackInTheSameFrame) {
    game.load(arena({0, 0, 1.2f}));
    GameObject& enemy = spawn(game);
    auto& attack = *enemy.getComponent<Bots_Attack>();
    ASSERT_TRUE(game.runUntil([&] { return attack.IsAttack(); }, 5.0f));
    // Strikes between two frames while the attack is on, so the next frame has both to choose
    // from.
    enemy.getComponent<Health>()->TakeDamage(1000);
    game.frame();
    EXPECT_EQ(enemy.getComponent<EnemyAnimator>()->CurrentState(), EnemyAnimator::Death());
}

} // namespace
} // namespace turf::test
