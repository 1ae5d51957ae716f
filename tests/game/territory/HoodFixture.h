/*
 * Turns a list of hood descriptions into a JSON scene, loads it and gives the tests short helpers
 * to act on it. A test calls start() first, which also runs one frame, then moves the player and
 * runs frames itself: the walking helpers only set a position, and the hoods notice it when the
 * next frame runs. Hoods are found by name, so names must be unique within a city.
 */
#pragma once
// A small city for capture tests: hoods in a row along x, each a 10 m trigger zone with
// three spawn points, a stand-in player with a kinematic body, the income component (for
// the roulette pause) and the capture HUD.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/combat/Health.h"
#include "game/economy/CatchedHoodsPayout.h"
#include "game/territory/HoodBehaviour.h"
#include "game/territory/HoodUIController.h"
#include "game/territory/HoodsController.h"
#include "platform/base/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameWorld.h"

namespace turf::test {

// Describes one hood; the defaults let a test name only what matters to it, as in {"Market"}.
struct HoodSpec {
    std::string name;
    // Spawned at every entry, as far as the pool allows.
    int startEnemies = 1;
    // How many enemies the hood can spawn in all, those of the first entry included.
    int pool = 5;
    // Seconds the player has to spend inside; a large value such as 600 leaves the capture to
    // kills.
    float duration = 10;
};

// Centres lie 30 m apart and zones are 10 m wide, so hood 1 covers x from 25 to 35 and the player
// cannot stand in two at once. The height of 1 m is within the box, which reaches from 0 to 4.
inline Vec3 hoodCenter(int index) {
    return {index * 30.0f, 1.0f, 0.0f};
}

inline nlohmann::json hoodCity(const std::vector<HoodSpec>& hoods) {
    using nlohmann::json;
    // An explicit array, so that an empty list of hoods gives [] and not null.
    json children = json::array();
    for (std::size_t i = 0; i < hoods.size(); ++i) {
        const HoodSpec& h = hoods[i];
        const Vec3 c = hoodCenter(static_cast<int>(i));
        // The spawn parents share the name "Spawns", so the reference goes through an id made from
        // the hood's name. The hood itself stands at height 0 and its box is raised by 2.
        children.push_back({
            {"id", h.name},
            {"name", h.name},
            {"position", {c.x, 0, c.z}},
            {"layer", 9},
            {"components",
             {{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 2, 0}}, {"size", {10, 4, 10}}},
              {{"type", "HoodBehaviour"},
               {"spawnPointParent", "@" + h.name + "Spawns"},
               {"behaviour", "EnemyDummy"},
               {"startEnemiesCount", h.startEnemies},
               {"enemiesCount", h.pool},
               {"HoodCatchDuration", h.duration}},
              {{"type", "HoodCatchStart"}},
              {{"type", "Waypoint"}}}},
            {"children",
             {{{"id", h.name + "Spawns"},
               {"name", "Spawns"},
               {"children",
                {{{"name", "S0"}, {"position", {-3, 0, -3}}},
                 {{"name", "S1"}, {"position", {3, 0, -3}}},
                 {{"name", "S2"}, {"position", {0, 0, 3}}}}}}}},
        });
    }
    // Builds a HUD element from a RectTransform and one further component. It gets a name but no
    // id, so references such as "@Count" resolve by that name.
    auto rect = [](const char* name, json extra) {
        json comps = json::array({{{"type", "RectTransform"}}});
        comps.push_back(extra);
        return json{{"name", name}, {"components", comps}};
    };
    // The player starts at z = -30, outside the zones, which reach only from -5 to 5 in z, so
    // nothing is entered before a test says so.
    return {
        {"name", "HoodCity"},
        {"objects",
         {{{"name", "Player"},
           {"layer", 8},
           {"position", {0, 1, -30}},
           {"components",
            {{{"type", "CapsuleCollider"}, {"radius", 0.4}, {"height", 1.8}},
             {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
             {{"type", "PlayerMovement"}}}}},
          {{"name", "Hoods"},
           {"components",
            {{{"type", "HoodsController"}},
             {{"type", "HoodUIController"},
              {"hoodCountText", "@Count"},
              {"currentHoodCatchPercents", "@Percent"},
              {"currentHoodCatchSliderBg", "@BarBg"},
              {"currentHoodCatchSlider", "@Bar"}}}},
           {"children", children}},
          {{"name", "Economy"}, {"components", {{{"type", "CatchedHoodsPayout"}}}}},
          {{"name", "HUD"},
           {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}}}},
           {"children",
            {rect("Count", {{"type", "Text"}}), rect("Percent", {{"type", "Text"}}),
             rect("BarBg", {{"type", "Image"}}), rect("Bar", {{"type", "Image"}})}}}}},
    };
}

class HoodTest : public ::testing::Test {
protected:
    void SetUp() override { log::setMuted(true); }
    // Runs even after a failed ASSERT, so later tests get their log back.
    void TearDown() override { log::setMuted(false); }

    // The extra frame passes with the player still outside, so a test's own count of frames begins
    // with the entry. It may be called again within a test to load a new city.
    Scene& start(const std::vector<HoodSpec>& hoods) {
        Scene& s = game.load(hoodCity(hoods));
        game.frame();
        return s;
    }
    HoodBehaviour& hood(const std::string& name) { return game.component<HoodBehaviour>(name); }
    void walkInto(int hoodIndex) { game.object("Player").transform().setPosition(hoodCenter(hoodIndex)); }
    // Back to the starting place, outside all the zones.
    void walkOut() { game.object("Player").transform().setPosition({0, 1, -30}); }
    // Kills the enemy that the hood spawned `index`-th.
    void kill(HoodBehaviour& h, std::size_t index) { h.Enemies().at(index)->TakeDamage(1000); }
    // The names of the reported events in order, without their parameters.
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const auto& r : game.world.analytics.reports()) {
            names.push_back(r.event);
        }
        return names;
    }
    std::string text(const std::string& name) { return game.component<Text>(name).text(); }

    GameWorld game;
};

} // namespace turf::test
