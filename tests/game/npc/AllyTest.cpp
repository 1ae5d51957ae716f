/*
 * Puts allies into small scenes built as JSON, steps the world frame by frame and checks how they
 * follow the player, fight, leave the registry on death, obey bulk orders and catch up when left
 * behind. Allies are not part of the scene data: spawn() creates them through the loaded scene's
 * container and announces them on the purchase channel. Tests with several cases reload the scene
 * inside their loop, while the key-value store outlives a reload and has to be cleared by hand. A
 * frame is 0.02 s, so 150 frames are 3 s.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "game/combat/Bots_Attack.h"
#include "game/combat/Health.h"
#include "game/core/AllyPurchaseChannel.h"
#include "game/npc/AlliasController.h"
#include "game/npc/AlliasMovement.h"
#include "game/npc/EnemyAnimator.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/KeyValueStore.h"
#include "support/GameWorld.h"

namespace turf::test {
namespace {

using nlohmann::json;

json box(const std::string& name, Vec3 at, Vec3 size, int layer = 3) {
    return {{"name", name},
            {"layer", layer},
            {"position", {at.x, at.y, at.z}},
            {"components", {{{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}}}}};
}

// The player on its layer, its body and movement set as the test needs.
json player(Vec3 at, json body, json movement) {
    // Writing a key into a null value turns it into an object, so a caller can pass {} and get a
    // component that has only its type.
    body["type"] = "Rigidbody";
    movement["type"] = "PlayerMovement";
    return {{"name", "Player"},
            {"layer", 8},
            {"position", {at.x, at.y, at.z}},
            {"components",
             {{{"type", "CapsuleCollider"}, {"center", {0, 0.9, 0}}, {"radius", 0.4}, {"height", 1.8}},
              body,
              movement}}};
}

// The ally registry, the income component the fighters' pause reads, and the installer
// that hands allies the player.
json registries() {
    return {{{"name", "Economy"}, {"components", {{{"type", "CatchedHoodsPayout"}}}}},
            {{"name", "Allies"}, {"components", {{{"type", "AlliasController"}}}}},
            {{"name", "Installer"},
             {"components", {{{"type", "PlayerComponentsInstaller"}, {"playerMovement", "@Player"}}}}}};
}

// Open ground with a walled courtyard in one corner (no way in), the player and the
// registries.
json allyArena() {
    // The court walls are 1 m thick and overlap at the corners, so the inside runs from x 24.5 to
    // 35.5 and z 30.5 to 39.5. The thug stays inactive until a test asks for it, and its 100000
    // health lets it outlive the blows it takes.
    json objects = {
        box("Ground", {0, -0.5f, 0}, {120, 1, 120}, 0),
        box("CourtNorth", {30, 1.5f, 40}, {12, 3, 1}),
        box("CourtSouth", {30, 1.5f, 30}, {12, 3, 1}),
        box("CourtWest", {24, 1.5f, 35}, {1, 3, 11}),
        box("CourtEast", {36, 1.5f, 35}, {1, 3, 11}),
        player({0, 0, 0}, {{"isKinematic", true}, {"useGravity", false}}, {}),
        {{"name", "Thug"},
         {"layer", 6},
         {"active", false},
         {"components",
          {{{"type", "CapsuleCollider"}, {"center", {0, 0.9, 0}}, {"radius", 0.4}, {"height", 1.8}},
           {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
           {{"type", "Health"}, {"startHealth", 100000}}}}},
    };
    for (const json& o : registries()) {
        objects.push_back(o);
    }
    return {{"settings", {{"navigation", {{"agentRadius", 0.35}}}}}, {"objects", objects}};
}

// Calling SetUp() again inside a test loads a new scene into the same world, so references to
// objects of the earlier scene must not be used afterwards.
class AllyTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setMuted(true);
        game.load(allyArena());
        game.frame();
    }
    void TearDown() override { log::setMuted(false); }

    // What the shop does for each ally: create it through the container and announce it.
    AlliasMovement& spawn(Vec3 at) {
        auto def = game.world.templates.get("Ally");
        GameObject* ally = game.scene().system<DiContainer>()->instantiate(def.get(), at, math::identity());
        auto* movement = ally->getComponent<AlliasMovement>();
        AllyPurchaseChannel::OnAlliasBuyed.raise(movement);
        return *movement;
    }
    Transform& player() { return game.object("Player").transform(); }
    GameObject& thug(Vec3 at) {
        GameObject& t = game.object("Thug");
        t.transform().setPosition(at);
        t.setActive(true);
        return t;
    }
    AlliasController& registry() { return game.component<AlliasController>("Allies"); }
    KeyValueStore& store() { return game.world.store; }

    GameWorld game;
};

// Leaves height out, so a mesh point slightly above or below an object does not matter: (0, 5, 0)
// and (3, 0, 4) are 5 apart.
float flatDistance(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

TEST_F(AllyTest, WithNoEnemyInSightTheAllyWalksToTheOffsetPointAndNeverAttacksThePlayer) {
    AlliasMovement& ally = spawn({0, 0, 6});
    auto& attack = *ally.getComponent<Bots_Attack>();
    auto& agent = *ally.getComponent<NavMeshAgent>();
    bool attacked = false;
    // IsAttack() is sampled after each frame, because a single look at the end would miss an
    // attack that had already finished.
    for (int i = 0; i < 150; ++i) {
        game.frame();
        attacked = attacked || attack.IsAttack();
    }
    EXPECT_EQ(ally.Target.get(), &player());
    const Vec3 followPoint = player().position() + Vec3(ally.offset);
    EXPECT_LT(flatDistance(agent.destination(), followPoint), 0.3f);
    EXPECT_LT(flatDistance(ally.transform().position(), followPoint), ally.stoppingDistance + 0.3f);
    EXPECT_EQ(ally.getComponent<EnemyAnimator>()->CurrentState(), EnemyAnimator::Idle());

    // The player steps right up to the ally, well within its reach.
    for (int i = 0; i < 100; ++i) {
        // The follow point moves with the player, so the ally keeps shifting. Placing the player
        // anew before each frame holds the gap at 0.8 m for 2 s.
        player().setPosition(ally.transform().position() + Vec3(0.8f, 0, 0));
        game.frame();
        attacked = attacked || attack.IsAttack();
    }
    EXPECT_FALSE(attacked);
}

TEST_F(AllyTest, ASeenEnemyIsChasedAndHitAndLosingSightSendsTheAllyBackAtOnce) {
    AlliasMovement& ally = spawn({0, 0, 2});
    auto& attack = *ally.getComponent<Bots_Attack>();
    auto& agent = *ally.getComponent<NavMeshAgent>();
    GameObject& enemy = thug({0, 0, 10});
    game.frames(2);
    ASSERT_EQ(ally.Target.get(), &enemy.transform());
    EXPECT_LT(flatDistance(agent.destination(), enemy.transform().position()), 0.5f);
    // The attack starts before its blow does damage, hence two waits. With 100000 health a landed
    // blow shows as a drop, and the enemy stays alive to be lost from sight.
    ASSERT_TRUE(game.runUntil([&] { return attack.IsAttack(); }, 5.0f));
    ASSERT_TRUE(game.runUntil([&] { return enemy.getComponent<Health>()->CurrentHealth() < 100000; }, 5.0f))
        << "the ally's blow never landed";

    // Switching it off takes it out of sight without a death. One frame must then end the attack,
    // make the player the target again and reset the destination, so an ally has no grace period
    // like the enemies' lose time.
    enemy.setActive(false);
    game.frame();
    EXPECT_FALSE(attack.IsAttack());
    EXPECT_EQ(ally.Target.get(), &player());
    EXPECT_LT(flatDistance(agent.destination(), player().position() + Vec3(ally.offset)), 0.3f);
}

// Each death takes one from the stored count, down to zero at the least, and spawning leaves the
// count alone. In the first case 3 stored and 2 killed give 1 although four blows land, so a blow
// on a body must not count as another death.
TEST_F(AllyTest, DeadAlliesLeaveTheRegistryAndTheStoredCountNeverGoesBelowZero) {
    struct Case {
        const char* name;
        int stored; // -1: no key
        int allies;
        int killed;
        int expected;
    };
    for (const Case& c : {Case{"two of three die", 3, 3, 2, 1}, Case{"the last one dies", 1, 1, 1, 0},
                          Case{"no stored count", -1, 1, 1, 0}, Case{"count already spent", 0, 2, 2, 0}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.stored >= 0) {
            store().setInt("AlliasBuyed", c.stored);
        }
        std::vector<AlliasMovement*> allies;
        for (int i = 0; i < c.allies; ++i) {
            allies.push_back(&spawn({static_cast<float>(i) * 2, 0, 5}));
        }
        for (int i = 0; i < c.killed; ++i) {
            allies[static_cast<std::size_t>(i)]->GetHealth()->TakeDamage(1000);
            allies[static_cast<std::size_t>(i)]->GetHealth()->TakeDamage(1000); // a blow on the body
        }
        EXPECT_EQ(store().getInt("AlliasBuyed"), c.expected);
        std::vector<AlliasMovement*> listed;
        for (const Ref<AlliasMovement>& ally : registry().allias) {
            listed.push_back(ally.get());
        }
        EXPECT_EQ(listed, std::vector<AlliasMovement*>(allies.begin() + c.killed, allies.end()))
            << "the registry lists the survivors, in the order they came";
        // A reload does not clear the store. Without this the case with no key would find the 0
        // left by the case before it.
        store().deleteAll();
    }
}

TEST_F(AllyTest, TheRegistryGathersHidesAndShowsEveryLivingAlly) {
    for (int i = 0; i < 3; ++i) {
        spawn({static_cast<float>(i) * 3, 0, 5});
    }
    GameObject& post = game.object("CourtSouth");
    // The move works at once, with no frame in between. CourtSouth is at x 30, so the shared spot
    // must lie between x 30.1 and 31.2, while the allies were spawned at x 0, 3 and 6.
    registry().SetAlliasPositionByName("CourtSouth");
    const Vec3 first = registry().allias[0]->transform().position();
    EXPECT_GE(first.x - post.transform().position().x, 0.1f);
    EXPECT_LE(first.x - post.transform().position().x, 1.2f);
    for (const Ref<AlliasMovement>& ally : registry().allias) {
        EXPECT_EQ(ally->transform().position(), first);
    }

    registry().SetAlliasStateByText("false");
    registry().SetAlliasStateByText("maybe"); // refused: nothing changes
    for (const Ref<AlliasMovement>& ally : registry().allias) {
        EXPECT_FALSE(ally->gameObject().activeSelf());
    }
    registry().SetAlliasStateByText("true");
    for (const Ref<AlliasMovement>& ally : registry().allias) {
        EXPECT_TRUE(ally->gameObject().activeSelf());
    }
}

// Five frames (0.1 s) are far too few to walk some 55 m, so the first and last cases can pass only
// if the ally is moved outright.
TEST_F(AllyTest, AnAllyLeftFarBehindOrShutOutIsMovedToTheMeshBesideThePlayer) {
    struct Case {
        const char* name;
        Vec3 playerAt;
        float within; // seconds
        bool insideTheCourtyard;
    };
    for (const Case& c :
         {Case{"the player ran 55 m ahead", {55, 0, -20}, 0.1f, false},
          Case{"the player stands in a courtyard with no way in", {30, 0, 35}, 6.0f, true},
          // The follow point lies beyond the courtyard's wall: the ally must
          // not be put inside.
          Case{"the player ran off to the courtyard's south wall", {29, 0, 28.7f}, 0.1f, false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        player().setPosition({0, 0, 0});
        AlliasMovement& ally = spawn({0, 0, -20});
        game.frames(10);
        player().setPosition(c.playerAt);
        const bool caughtUp = game.runUntil(
            [&] { return flatDistance(ally.transform().position(), c.playerAt) < 4.0f; }, c.within);
        const Vec3 at = ally.transform().position();
        EXPECT_TRUE(caughtUp) << "ally at " << at.x << ", " << at.z;
        EXPECT_TRUE(ally.getComponent<NavMeshAgent>()->isOnNavMesh());
        // These are the inner faces of the four walls. The distance check alone is not enough:
        // from the player at z 28.7 a reach of 4 m extends to z 32.7, past the south wall and into
        // the courtyard.
        const bool inside = at.x > 24.5f && at.x < 35.5f && at.z > 30.5f && at.z < 39.5f;
        EXPECT_EQ(inside, c.insideTheCourtyard) << "ally at " << at.x << ", " << at.z;
    }
}

// The physics rules of the city the game is played in.
json cityPhysics() {
    // A file that cannot be read or a missing key throws, so the test fails instead of running on
    // default physics.
    std::ifstream in(TURF_TEST_ASSETS "/scenes/Play.json");
    return json::parse(in).at("settings").at("physics");
}

// A 1.2 m alley, 12 m long along z, too narrow for the player and an ally side by side.
// The player's body is dynamic, as in the city; the test walks it by its velocity.
json alleyScene(const json& physics) {
    // The inner wall faces are at x -0.6 and 0.6. The player's capsule is 0.8 m wide, which leaves
    // 0.4 m for an ally. PlayerMovement is disabled so that it does not compete with the velocity
    // the test sets.
    json objects = {
        box("Ground", {0, -0.5f, 0}, {40, 1, 40}, 0),
        box("AlleyWest", {-1.1f, 1.5f, 0}, {1, 3, 12}),
        box("AlleyEast", {1.1f, 1.5f, 0}, {1, 3, 12}),
        player({0, 0, 9}, {{"mass", 70}, {"freezeRotation", true}}, {{"enabled", false}}),
    };
    for (const json& o : registries()) {
        objects.push_back(o);
    }
    return {{"settings", {{"physics", physics}, {"navigation", {{"agentRadius", 0.35}}}}},
            {"objects", objects}};
}

TEST_F(AllyTest, ThePlayerGetsPastAnAllyComingTheOtherWayDownANarrowAlley) {
    struct Case {
        const char* name;
        json physics;
        bool getsThrough;
    };
    for (const Case& c : {Case{"the city's rules", cityPhysics(), true},
                          // Shows that the alley really wedges the two.
                          Case{"bodies that collide", json::object(), false}}) {
        SCOPED_TRACE(c.name);
        game.load(alleyScene(c.physics));
        game.frame();
        AlliasMovement& ally = spawn({0, 0, -4}); // its follow point is behind the player
        auto& body = *game.object("Player").getComponent<Rigidbody>();
        const bool through = game.runUntil(
            [&] {
                // Set again each frame, since contact would slow the body, with the vertical part
                // kept so that gravity still acts. From z 9 to -8 is 17 m, or 3.4 s at 5 m/s, so
                // running out of the 8 s means the player is stuck.
                body.setVelocity({0, body.velocity().y, -5});
                return player().position().z < -8;
            },
            8.0f);
        EXPECT_EQ(through, c.getsThrough) << "the player stopped at z " << player().position().z;
        EXPECT_TRUE(ally.getComponent<NavMeshAgent>()->isOnNavMesh());
    }
}

} // namespace
} // namespace turf::test
