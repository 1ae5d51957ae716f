/*
 * Checks what a FieldOfView reports as seen by placing a viewer, targets and walls in a scene
 * built for each case and asking after two frames. A target has to be within the radius, inside
 * the cone and not hidden by a collider on an obstruction layer. The last test moves a seen target
 * away and checks that sight ends while the remembered target stays.
 */
#include "game/npc/FieldOfView.h"

#include <gtest/gtest.h>

#include "support/GameWorld.h"

namespace turf::test {
namespace {

// A viewer at the origin looking along +Z with a 90 degree cone of 10 m; targets are
// small spheres on layer 8, walls boxes on layer 3.
nlohmann::json sightScene(const std::vector<nlohmann::json>& extra) {
    nlohmann::json objects = {{{"name", "Viewer"},
                               {"components",
                                {{{"type", "FieldOfView"},
                                  {"radius", 10},
                                  {"angle", 90},
                                  {"targetMask", {8}},
                                  {"obstructionMask", {3}}}}}}};
    for (const auto& e : extra) {
        objects.push_back(e);
    }
    return {{"objects", objects}};
}

nlohmann::json target(const std::string& name, Vec3 p) {
    return {{"name", name},
            {"layer", 8},
            {"position", {p.x, p.y, p.z}},
            {"components", {{{"type", "SphereCollider"}, {"radius", 0.2}}}}};
}

nlohmann::json wall(Vec3 p, int layer = 3) {
    return {{"name", "Wall"},
            {"layer", layer},
            {"position", {p.x, p.y, p.z}},
            {"components", {{{"type", "BoxCollider"}, {"size", {6, 4, 0.5}}}}}};
}

struct SightCase {
    const char* what;
    std::vector<nlohmann::json> objects;
    bool seen;
};

TEST(FieldOfView, SightFollowsTheConeTheRangeAndTheWalls) {
    // The 90 degree angle is the full cone, so its edge is 45 degrees off the forward axis and
    // does not count as seen: the target at about (3.54, 0, 3.54) is missed, the one 0.05 degrees
    // further in is found.
    const float half = 45.0f * math::kDeg2Rad;
    const float inside = (45.0f - 0.05f) * math::kDeg2Rad;
    // The high target at (0, 4, 1) is in range at 4.1 m but 76 degrees off the axis, so height
    // counts in the angle. In the last case only the first collider returned is judged, so the
    // visible one in front goes unnoticed.
    const SightCase cases[] = {
        {"straight ahead", {target("T", {0, 0, 5})}, true},
        {"behind", {target("T", {0, 0, -5})}, false},
        {"out of range", {target("T", {0, 0, 10.5f})}, false},
        {"exactly at half the angle", {target("T", {5 * std::sin(half), 0, 5 * std::cos(half)})}, false},
        {"a hair inside half the angle",
         {target("T", {5 * std::sin(inside), 0, 5 * std::cos(inside)})},
         true},
        {"close but far above the cone", {target("T", {0, 4, 1})}, false},
        {"at the viewer's own position", {target("T", {0, 0, 0})}, true},
        {"a wall between", {target("T", {0, 0, 6}), wall({0, 0, 3})}, false},
        {"a wall beyond the target", {target("T", {0, 0, 3}), wall({0, 0, 6})}, true},
        {"a wall on a layer that does not block", {target("T", {0, 0, 6}), wall({0, 0, 3}, 4)}, true},
        {"the first collider returned is behind, the second in front",
         {target("Behind", {0, 0, -3}), target("Front", {0, 0, 3})},
         false},
    };
    for (const auto& c : cases) {
        GameWorld game;
        game.load(sightScene(c.objects));
        game.frames(2);
        EXPECT_EQ(game.component<FieldOfView>("Viewer").CanSeeTarget(), c.seen) << c.what;
    }
}

TEST(FieldOfView, LosingSightKeepsTheLastTarget) {
    GameWorld game;
    game.load(sightScene({target("T", {0, 0, 5})}));
    game.frames(2);
    auto& sight = game.component<FieldOfView>("Viewer");
    ASSERT_TRUE(sight.CanSeeTarget());
    game.object("T").transform().setPosition({0, 0, 30});
    game.frames(2);
    EXPECT_FALSE(sight.CanSeeTarget());
    EXPECT_EQ(sight.Target(), &game.object("T").transform());
}

} // namespace
} // namespace turf::test
