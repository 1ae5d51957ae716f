/*
 * Builds navigation meshes straight from triangle soups, without a scene, and checks their shape
 * through the answers they give. Most tests go through buildMesh, which returns null when nothing
 * walkable is left, and then query the mesh for routes or nearby points. The expected numbers come
 * from the geometry of the soup and the agent radius of 0.5, with tolerances for the cells the
 * surface is divided into. The last test reads the settings from JSON and checks which values are
 * taken and how the rest are reported.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <chrono>
#include <cstdio>

#include <gtest/gtest.h>

#include "TriangleSoup.h"
#include "platform/base/Log.h"
#include "platform/navigation/NavigationSettings.h"
#include "platform/scenefile/SceneLoadError.h"

namespace turf {
namespace {

using test::TriangleSoup;

// Callers have to check the result for null before using it: input without a walkable surface
// gives no mesh rather than an empty one.
std::unique_ptr<NavMesh> buildMesh(const TriangleSoup& soup, NavigationSettings settings = {}) {
    return NavMeshBuilder(settings).build(soup.vertices, soup.triangles);
}

TEST(NavMeshBuilder, RouteAroundAWallIsLongerThanTheStraightLineAndKeepsClearOfIt) {
    auto mesh = buildMesh(test::groundWithWall());
    ASSERT_NE(mesh, nullptr);
    const Vec3 from{0, 0, -5}, to{0, 0, 5};
    const NavMeshPath path = mesh->findPath(from, to);
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
    // Around an end of the 20 m wall: about 2 * sqrt(10.5^2 + 5^2) = 23 m.
    EXPECT_GT(path.length(), 20.0f);
    // The upper bound catches a route that makes a needless detour; the lower one, a route through
    // the wall.
    EXPECT_LT(path.length(), 26.0f);
    EXPECT_NEAR(path.corners.front().z, -5.0f, 0.2f);
    EXPECT_NEAR(path.corners.back().z, 5.0f, 0.2f);
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3 a = path.corners[i - 1], b = path.corners[i];
        // Every leg that crosses the wall's line does so beyond one of its ends.
        if ((a.z < 0) != (b.z < 0)) {
            // Finds x where the leg meets z = 0 by linear interpolation. A leg from (0, -5) to
            // (12, 5) would cross at 12 * 5 / 10 = 6, inside the wall, and fail. The ends lie on
            // different sides of z = 0, so the divisor cannot be zero.
            const float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
            EXPECT_GT(std::abs(x), 10.0f) << "leg " << i << " crosses the wall at x = " << x;
        }
    }
}

TEST(NavMeshBuilder, EitherWindingGivesTheSameMesh) {
    const TriangleSoup soup = test::groundWithWall();
    auto outward = buildMesh(soup);
    // Flipping turns each triangle's winding round. Ground seen from below must count as walkable
    // just the same, so that callers need not care about the order of the indices.
    auto inward = buildMesh(soup.flipped());
    ASSERT_NE(outward, nullptr);
    ASSERT_NE(inward, nullptr);
    EXPECT_EQ(inward->polygonCount(), outward->polygonCount());
    EXPECT_NEAR(inward->findPath({0, 0, -5}, {0, 0, 5}).length(),
                outward->findPath({0, 0, -5}, {0, 0, 5}).length(), 1e-3f);
}

TEST(NavMeshBuilder, TilesOfALargeGroundAreStitchedTogether) {
    // 150 m at 0.2 m cells is six tiles a side; a straight walk crosses five seams.
    auto mesh = buildMesh(test::ground(150.0f));
    ASSERT_NE(mesh, nullptr);
    EXPECT_GE(mesh->tileCount(), 36);
    const NavMeshPath path = mesh->findPath({-70, 0, -70}, {70, 0, 70});
    // A missing link between two tiles would leave the far corner out of reach, and the status
    // would not be Complete.
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
    // The straight diagonal is 140 * sqrt(2) = 198 m. A route that bends at the seams would be
    // longer than the half metre allowed.
    EXPECT_NEAR(path.length(), glm::distance(Vec3(-70, 0, -70), Vec3(70, 0, 70)), 0.5f);
}

TEST(NavMeshBuilder, SamplePositionFindsTheNearestMeshPointWithinReach) {
    auto mesh = buildMesh(test::groundWithWall());
    ASSERT_NE(mesh, nullptr);
    // The point hangs 0.8 m over the ground, within the reach of 1, and is brought down to the
    // surface without moving sideways.
    const auto above = mesh->samplePosition({3, 0.8f, 7}, 1.0f);
    ASSERT_TRUE(above.has_value());
    EXPECT_NEAR(above->x, 3.0f, 0.05f);
    EXPECT_NEAR(above->y, 0.0f, 0.15f);
    EXPECT_NEAR(above->z, 7.0f, 0.05f);
    EXPECT_FALSE(mesh->samplePosition({3, 5.0f, 7}, 1.0f).has_value());
    // Inside the wall the nearest walkable point is beside it, an agent radius away.
    const auto beside = mesh->samplePosition({2, 0.0f, 0.2f}, 3.0f);
    ASSERT_TRUE(beside.has_value());
    EXPECT_NEAR(std::abs(beside->z), 1.0f, 0.25f);
    // A reach of zero finds nothing, even for a point at ground level.
    EXPECT_FALSE(mesh->samplePosition({3, 0, 7}, 0.0f).has_value());
}

TEST(NavMeshBuilder, UnreachableTargetGivesAPartialRouteToTheClosestReachablePoint) {
    // A 6 x 6 m block 2 m high: its top is walkable but no ramp leads up.
    TriangleSoup soup = test::ground();
    soup.box({20, 1, 20}, {6, 2, 6});
    auto mesh = buildMesh(soup);
    ASSERT_NE(mesh, nullptr);
    // The target is on top of the block. The route stays on the ground, and its last corner is the
    // reachable point closest to the target.
    const NavMeshPath path = mesh->findPath({0, 0, 0}, {20, 2, 20});
    ASSERT_EQ(path.status, NavMeshPathStatus::Partial);
    const Vec3 end = path.corners.back();
    EXPECT_NEAR(end.y, 0.0f, 0.15f);
    // Next to the block, an agent radius off its side.
    EXPECT_LT(glm::distance(Vec3(end.x, 0, end.z), Vec3(20, 0, 20)), 5.5f);
    // The larger of the two offsets tells whether a point is outside a square block: its sides are
    // 3 m from the centre, and with the agent radius the route ends at about 3.5. Even at a corner
    // that is 3.5 * sqrt(2) = 4.95 m, within the 5.5 allowed above.
    EXPECT_GT(std::max(std::abs(end.x - 20), std::abs(end.z - 20)), 3.2f);
}

TEST(NavMeshBuilder, AReachablePointNearABuildingIsOnTheStreetNotOnItsRoofOrItsEnclosedFloor) {
    // A 6 x 6 m block 4 m high: the mesh has a roof on it and, inside its walls, a floor
    // of its own; neither can be walked to from the street.
    TriangleSoup soup = test::ground();
    soup.box({20, 2, 20}, {6, 4, 6});
    auto mesh = buildMesh(soup);
    ASSERT_NE(mesh, nullptr);
    const Vec3 street{14, 0, 20};
    struct Case {
        Vec3 point;
        float reach;
        bool found;
    };
    // The street comes as close as 3.5 m to the block's centre. From (19, 0, 20) it is 2.5 m away,
    // within 5. From the roof it is sqrt(3.5^2 + 4^2) = 5.3 m, within 6. (15, 0, 20) is on the
    // street itself. From the centre at ground level only the enclosed floor is within 1 m, so
    // nothing may be found.
    for (const Case& c : {Case{{19, 0, 20}, 5, true}, Case{{20, 4, 20}, 6, true},
                          Case{{15, 0, 20}, 0.5f, true}, Case{{20, 0, 20}, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " within " << c.reach);
        const auto at = mesh->reachablePointNear(street, c.point, c.reach);
        // Stops here on a mismatch; the checks below read the point only when there is one.
        ASSERT_EQ(at.has_value(), c.found);
        if (at) {
            EXPECT_NEAR(at->y, 0.0f, 0.15f);
            EXPECT_GT(std::max(std::abs(at->x - 20), std::abs(at->z - 20)), 3.2f) << "outside the block";
        }
    }
}

TEST(NavMeshBuilder, InputWithoutAWalkableSurfaceGivesNoMesh) {
    // Keeps the messages about these deliberately bad inputs out of the test output. The checks
    // below are EXPECTs, which carry on after a failure, so the log is switched on again at the
    // end in either case.
    log::setMuted(true);
    // A single upright triangle in the plane z = 0: valid geometry, but nothing to stand on.
    TriangleSoup wallOnly;
    wallOnly.vertices = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    wallOnly.triangles = {0, 1, 2};
    TriangleSoup badIndices;
    badIndices.vertices = {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}};
    // With three vertices the valid indices are 0 to 2, so 7 and -1 spoil both triangles and none
    // is left.
    badIndices.triangles = {0, 1, 7, -1, 1, 2};
    EXPECT_EQ(buildMesh(TriangleSoup{}), nullptr);
    EXPECT_EQ(buildMesh(wallOnly), nullptr);
    EXPECT_EQ(buildMesh(badIndices), nullptr);
    // Broken triangles are skipped; the rest still builds.
    TriangleSoup mixed = test::ground();
    mixed.triangles.insert(mixed.triangles.end(), {0, 1, 9999});
    EXPECT_NE(buildMesh(mixed), nullptr);
    log::setMuted(false);
}

TEST(NavMeshBuilder, SteeperThanTheMaxSlopeIsNotWalkable) {
    // A 10 m square tilted by 30 degrees about x, on its own.
    const float s = std::sin(30.0f * math::kDeg2Rad) * 10.0f, c = std::cos(30.0f * math::kDeg2Rad) * 10.0f;
    TriangleSoup ramp;
    ramp.vertices = {{0, 0, 0}, {10, 0, 0}, {10, s, c}, {0, s, c}};
    ramp.triangles = {0, 2, 1, 0, 3, 2};
    NavigationSettings gentle;
    // The two limits lie on either side of the 30 degrees, so only this setting decides between a
    // mesh and none.
    gentle.agentMaxSlope = 20.0f;
    NavigationSettings steep;
    steep.agentMaxSlope = 40.0f;
    EXPECT_EQ(buildMesh(ramp, gentle), nullptr);
    EXPECT_NE(buildMesh(ramp, steep), nullptr);
}

TEST(NavMeshBuilder, BuildTimeOfATestSizedScene) {
    // A 60 x 60 m ground with a wall and six buildings, as test scenes have.
    TriangleSoup soup = test::groundWithWall();
    for (int i = 0; i < 6; ++i) {
        // The buildings stand at x = -20, -12 and so on up to 20. Each is 5 m wide, which leaves
        // gaps of 3 m between them.
        soup.box({-20.0f + 8.0f * static_cast<float>(i), 3.0f, 18.0f}, {5, 6, 5});
    }
    const auto start = std::chrono::steady_clock::now();
    auto mesh = buildMesh(soup);
    // Only the build is timed, not the making of the soup. The time is printed and not checked, so
    // a slow machine does not fail the test.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ASSERT_NE(mesh, nullptr);
    std::printf("navigation mesh of a 60 x 60 m scene: %d tiles, %d polygons in %.1f ms\n", mesh->tileCount(),
                mesh->polygonCount(), ms);
}

TEST(NavigationSettings, ReadsKnownKeysAndRejectsTheRestNamingFileAndField) {
    const auto read = [](const char* text) {
        return NavigationSettings::fromSceneSettings(nlohmann::json::parse(text), "city.json");
    };
    const NavigationSettings s =
        read(R"({"navigation": {"agentRadius": 0.3, "cellSize": 0.1, "agentMaxClimb": 0}})");
    EXPECT_FLOAT_EQ(s.agentRadius, 0.3f);
    EXPECT_FLOAT_EQ(s.cellSize, 0.1f);
    EXPECT_FLOAT_EQ(s.agentMaxClimb, 0.0f);
    EXPECT_FLOAT_EQ(s.agentHeight, NavigationSettings{}.agentHeight);
    // A scene may have settings without a navigation section; all of its values are then the
    // defaults.
    EXPECT_FLOAT_EQ(read(R"({"physics": {}})").agentRadius, NavigationSettings{}.agentRadius);
    // 8192 is the largest crowd accepted; 8193 is refused below.
    EXPECT_EQ(read(R"({"navigation": {"maxAgents": 8192}})").maxAgents, 8192);
    EXPECT_EQ(read(R"({"navigation": {"denseCrowdFrom": 1}})").denseCrowdFrom, 1);

    // Each entry must be refused with the exact path of the field at fault. 4294967297 is 2^32 +
    // 1, which would pass as 1 if it were cut down to 32 bits before the range check. A section
    // that is not an object is reported under its own name, as no single key is to blame.
    const struct {
        const char* settings;
        const char* field;
    } bad[] = {
        {R"({"navigation": {"agentRadus": 0.5}})", "settings.navigation.agentRadus"},
        {R"({"navigation": {"cellSize": "small"}})", "settings.navigation.cellSize"},
        {R"({"navigation": {"cellHeight": 0}})", "settings.navigation.cellHeight"},
        {R"({"navigation": {"agentMaxSlope": 90}})", "settings.navigation.agentMaxSlope"},
        {R"({"navigation": {"agentMaxClimb": -1}})", "settings.navigation.agentMaxClimb"},
        {R"({"navigation": [1, 2]})", "settings.navigation"},
        {R"({"navigation": {"maxAgents": 0}})", "settings.navigation.maxAgents"},
        {R"({"navigation": {"maxAgents": 8193}})", "settings.navigation.maxAgents"},
        {R"({"navigation": {"maxAgents": 4294967297}})", "settings.navigation.maxAgents"},
        {R"({"navigation": {"maxAgents": 2.5}})", "settings.navigation.maxAgents"},
        {R"({"navigation": {"denseCrowdFrom": 0}})", "settings.navigation.denseCrowdFrom"},
    };
    for (const auto& c : bad) {
        try {
            read(c.settings);
            ADD_FAILURE() << "accepted " << c.settings;
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.file(), "city.json");
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

} // namespace
} // namespace turf
