/*
 * Loads whole scenes with physics and navigation registered and checks the mesh that comes out of
 * their colliders, without any explicit call to build it. town() writes the shared scene and takes
 * further objects as text; the fixture's walk() runs frames and updates the current scene's
 * navigation by hand. The last test loads one scene again and again from a temporary folder and
 * follows, through the log, whether the mesh was built or read from the file kept beside it.
 */
#include <cstdio>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsModule.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace turf {
namespace {

// A scene as the game's test scenes are: a 60 x 60 m ground, a wall and a few
// buildings as static box colliders, and a walker.
nlohmann::json town(const char* extra = "") {
    // The ground box is 1 m thick and centred at y = -0.5, so its top is at 0. The order of the
    // objects matters: a test below moves the wall as objects[1].
    std::string objects = R"(
        {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]},
        {"name": "Wall", "position": [0, 1.5, 0], "components": [{"type": "BoxCollider", "size": [20, 3, 1]}]},
        {"name": "Walker", "position": [0, 0, -5], "components": [{"type": "NavMeshAgent", "speed": 4}]})";
    for (int i = 0; i < 6; ++i) {
        objects += R"(, {"name": "House)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(-20 + 8 * i) +
                   R"(, 3, 18], "components": [{"type": "BoxCollider", "size": [5, 6, 5]}]})";
    }
    // `extra` is pasted into the middle of the array and so has to begin with a comma.
    objects += extra;
    return nlohmann::json::parse("{\"objects\": [" + objects + "]}");
}

class SceneNavigation : public ::testing::Test {
protected:
    void walk(float seconds) {
        const float dt = 1.0f / 30.0f;
        for (float t = 0; t < seconds; t += dt) {
            world.frame(dt);
            // Looks the navigation world up through the current scene each time, so no pointer to
            // an earlier scene is held.
            NavigationWorld::of(*world.scene).update(dt);
        }
    }
    test::TestWorld world{{registerPhysics, registerNavigation}};
};

TEST_F(SceneNavigation, TheMeshIsBuiltFromTheStaticCollidersWhenTheSceneIsSetUp) {
    Scene& scene = world.load(town());
    NavigationWorld* nav = &NavigationWorld::of(scene);
    ASSERT_NE(nav, nullptr);
    // The load alone has to produce the mesh.
    ASSERT_NE(nav->mesh(), nullptr);
    std::printf("navigation mesh of the town scene: %d tiles, %d polygons in %.1f ms\n",
                nav->mesh()->tileCount(), nav->mesh()->polygonCount(), nav->lastBuildMilliseconds());

    NavMeshAgent& walker = *scene.find("Walker")->getComponent<NavMeshAgent>();
    ASSERT_TRUE(walker.isOnNavMesh());
    walker.setDestination({0, 0, 5});
    EXPECT_GT(walker.remainingDistance(), 20.0f);
    // Ten seconds at 4 m/s are enough for 40 m, where the route around the wall is about 23 m.
    walk(10.0f);
    EXPECT_LT(glm::distance(walker.transform().position(), Vec3(0, 0, 5)), 0.15f);
    // The houses are solid too.
    const NavMeshPath path = nav->findPath({-20, 0, 10}, {-20, 0, 26});
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
    EXPECT_GT(path.length(), 17.0f);
}

TEST_F(SceneNavigation, TriggersAndMovingBodiesAreNotObstacles) {
    Scene& scene = world.load(town(R"(,
        {"name": "Zone", "position": [10, 2, -10], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [8, 4, 8]}]},
        {"name": "Crate", "position": [-10, 0.5, -10], "components": [{"type": "BoxCollider", "size": [8, 1, 8]}, {"type": "Rigidbody"}]})"));
    NavigationWorld* nav = &NavigationWorld::of(scene);
    ASSERT_NE(nav->mesh(), nullptr);
    // Both lines run straight through the middle of a box 8 m wide. If the trigger or the crate
    // with its Rigidbody were carved out of the mesh, the routes would be clearly longer than 10
    // m.
    EXPECT_NEAR(nav->findPath({5, 0, -10}, {15, 0, -10}).length(), 10.0f, 0.1f);
    EXPECT_NEAR(nav->findPath({-15, 0, -10}, {-5, 0, -10}).length(), 10.0f, 0.1f);
}

TEST_F(SceneNavigation, AMeshKeptBesideItsSceneIsReadWhileTheSceneStaysTheSame) {
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / "Town.json";
    const std::filesystem::path kept = dir.path() / "Town.navmesh";
    nlohmann::json doc = town();
    std::vector<std::string> lines;
    // Boils each navigation message down to the phrase that tells what happened to the mesh, so
    // that a case can list just the phrases it expects, in order. The sink still receives lines
    // while the log is muted.
    log::setSink([&](log::Level, std::string_view line) {
        for (const char* what : {"built the mesh", "read from", "cannot keep"}) {
            if (line.starts_with("navigation: ") && line.find(what) != std::string_view::npos) {
                lines.emplace_back(what);
            }
        }
    });
    log::setMuted(true);
    // Loads the scene from its file; says how the mesh came about and what its route is.
    const auto load = [&] {
        lines.clear();
        // The scene file is written again before each load, even when nothing changed, and the
        // kept mesh must still be accepted.
        std::ofstream(file) << doc.dump();
        world.load(doc, file.string());
        return NavigationWorld::of(*world.scene).findPath({0, 0, -5}, {0, 0, 5}).length();
    };
    float route = load();
    EXPECT_EQ(lines, std::vector<std::string>{"built the mesh"});
    // The cases run in this order and build on each other: changes to the document stay in place,
    // and a mesh built in one case is the file the next one finds. "the setting kept" thus shows
    // that the rebuilt mesh replaced the old file.
    const struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> said;
    } cases[] = {
        {"the same scene again", [] {}, {"read from"}},
        {"a setting changed",
         [&] { doc["settings"]["navigation"]["agentRadius"] = 0.4; },
         {"built the mesh"}},
        {"the setting kept", [] {}, {"read from"}},
        {"a wall moved", [&] { doc["objects"][1]["position"][0] = 1; }, {"built the mesh"}},
        {"a damaged file",
         [&] {
             // Opened for reading and writing so that the file keeps its length and only one byte
             // changes; opening it for output alone would empty it.
             std::fstream f(kept, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(200);
             f.put('\x5a');
         },
         {"built the mesh"}},
        {"a file cut short", [&] { std::filesystem::resize_file(kept, 100); }, {"built the mesh"}},
        {"a place that cannot be written",
         [&] {
             std::filesystem::remove(kept);
             // A folder with something in it now stands where the file should go, so the mesh
             // cannot be saved. The scene must still get its mesh and only report the problem.
             std::filesystem::create_directories(kept / "in the way");
         },
         {"built the mesh", "cannot keep"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const float again = load();
        EXPECT_EQ(lines, c.said);
        // Holds for the moved wall too: its nearer end is then at x = -9, and with the radius of
        // 0.4 the route is about 2 * sqrt(9.4^2 + 5^2) = 21.3 m.
        EXPECT_GT(again, 20.0f) << "around the wall";
        if (c.said.front() == "read from") {
            // Compared exactly with the route of the load before: reading the mesh back must lose
            // nothing, not even in rounding.
            EXPECT_EQ(again, route) << "the mesh read is the mesh built";
        }
        route = again;
    }
    // The sink refers to local variables of this test and has to be removed before they go out of
    // scope.
    log::setSink({});
    log::setMuted(false);
}

} // namespace
} // namespace turf
