/*
 * Records the events of a Health component as a list of words, so that one comparison checks which
 * events came, how often and in what order. The scene holds a single object and only the combat
 * components are registered. The tests cover a killing blow, a character that starts with no
 * health and a death triggered without a blow.
 */
#include "game/combat/Health.h"

#include <gtest/gtest.h>

#include "game/combat/CombatModule.h"
#include "support/TestWorld.h"

namespace turf {
namespace {

class HealthEvents : public ::testing::Test {
protected:
    Health& spawn(int startHealth) {
        world.load(nlohmann::json::parse(
            R"({"objects": [{"name": "E", "components": [{"type": "Health", "startHealth": )" +
            std::to_string(startHealth) + "}]}]}"));
        Health& h = *world.scene->find("E")->getComponent<Health>();
        h.OnDamageTaken().add([this] { events.push_back("damage"); });
        // Reads IsDead() while the event is being raised, which shows that listeners already find
        // the character dead.
        h.OnDeath().add([this, &h] { events.push_back(h.IsDead() ? "death(dead)" : "death(alive)"); });
        h.OnDeathCurrently().add(
            [this, &h](Health* who) { events.push_back(who == &h ? "currently(self)" : "?"); });
        return h;
    }
    test::TestWorld world{{registerCombat}};
    std::vector<std::string> events;
};

// The health goes 10, 6, 0, -5. The last blow still raises the damage event but no second death.
TEST_F(HealthEvents, AKillingBlowRaisesDamageThenDeathThenDeathCurrentlyOnce) {
    Health& h = spawn(10);
    h.TakeDamage(4);
    h.TakeDamage(6); // exactly the rest: 0 counts as dead
    h.TakeDamage(5); // the dead still lose hit points, but die only once
    EXPECT_EQ(events,
              (std::vector<std::string>{"damage", "damage", "death(dead)", "currently(self)", "damage"}));
    EXPECT_EQ(h.CurrentHealth(), -5);
}

TEST_F(HealthEvents, ZeroDamageOnAnEmptyCharacterRunsTheDeathStep) {
    Health& h = spawn(0);
    h.TakeDamage(0);
    EXPECT_TRUE(h.IsDead());
    EXPECT_EQ(events, (std::vector<std::string>{"damage", "death(dead)", "currently(self)"}));
}

// The silent death uses up the one death a character has, so even a blow that takes the health
// below zero raises damage alone.
TEST_F(HealthEvents, TriggerDeathIsSilentAndNoLaterBlowRaisesADeath) {
    Health& h = spawn(10);
    h.TriggerDeath();
    EXPECT_TRUE(h.IsDead());
    EXPECT_TRUE(events.empty());
    h.TakeDamage(100);
    EXPECT_EQ(events, (std::vector<std::string>{"damage"}));
}

} // namespace
} // namespace turf
