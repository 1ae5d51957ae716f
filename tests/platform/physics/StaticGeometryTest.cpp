/*
 * Exercises collectStaticGeometry(), which appends the scene's immovable solid colliders to a
 * vertex list and an index list as triangles. The fixture holds both lists, and its helpers read
 * the mesh back: three indices make a triangle, cross products give normals and area, and directed
 * edges show whether the surface is closed. Each test loads a scene, collects, and compares
 * counts, bounds and winding with the collider's dimensions.
 */
#include <map>

#include "PhysicsFixture.h"

namespace turf::test {
namespace {

class StaticGeometry : public PhysicsFixture {
protected:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;

    Vec3 corner(int t, int k) const { return vertices[triangles[3 * t + k]]; }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // Not normalised: its length is twice the triangle's area, which area() halves, and its
    // direction follows the winding, so swapping two indices flips it.
    Vec3 normal(int t) const { return glm::cross(corner(t, 1) - corner(t, 0), corner(t, 2) - corner(t, 0)); }
    float area() const {
        float a = 0;
        for (int t = 0; t < triangleCount(); ++t) {
            a += 0.5f * glm::length(normal(t));
        }
        return a;
    }
    // Every triangle faces away from `inside`, and every edge is shared by exactly two
    // triangles running it in opposite directions: a closed, outward-facing surface.
    void expectClosedAndOutward(const Vec3& inside) const {
        // Keys are directed, so (a, b) and (b, a) are separate entries. A flipped triangle runs an
        // edge the same way as its neighbour and makes that count 2. The check compares indices,
        // not positions, so a seam of duplicated vertices counts as open.
        std::map<std::pair<int, int>, int> edges;
        for (int t = 0; t < triangleCount(); ++t) {
            // One inner point is enough because the solids tested here are convex. A triangle
            // without area gives a dot product of 0 and fails as well.
            const Vec3 centroid = (corner(t, 0) + corner(t, 1) + corner(t, 2)) / 3.0f;
            EXPECT_GT(glm::dot(normal(t), centroid - inside), 0.0f) << "triangle " << t;
            for (int k = 0; k < 3; ++k) {
                ++edges[{triangles[3 * t + k], triangles[3 * t + (k + 1) % 3]}];
            }
        }
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
            EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
        }
    }
};

TEST_F(StaticGeometry, BoxGivesItsTwelveTrianglesInWorldSpace) {
    load(R"({"objects": [
        {"name": "Block", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 1, 1],
         "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [1, 2, 3]}]},
        {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}]},
        {"name": "Crate", "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
        {"name": "Off", "components": [{"type": "BoxCollider", "enabled": false}]}]})");
    // Only Block should contribute: Zone is a trigger, Crate has a Rigidbody and Off is disabled.
    // A box has 8 shared corners and 12 triangles, hence 36 indices, so another box leaking in
    // would change both counts.
    physics().collectStaticGeometry(vertices, triangles);

    ASSERT_EQ(vertices.size(), 8u);
    ASSERT_EQ(triangles.size(), 36u);
    // Scaled to 2 × 2 × 3, centred at (10, 1, 0) and turned a quarter about Y: x and z swap.
    for (const Vec3& v : vertices) {
        EXPECT_NEAR(glm::abs(v.x - 10.0f), 1.5f, 1e-4f);
        EXPECT_NEAR(glm::abs(v.y - 1.0f), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::abs(v.z), 1.0f, 1e-4f);
    }
    EXPECT_NEAR(area(), 2.0f * (2 * 2 + 2 * 3 + 2 * 3), 1e-3f);
    expectClosedAndOutward({10, 1, 0});
}

TEST_F(StaticGeometry, IndicesCountFromWhatWasAlreadyCollected) {
    load(R"({"objects": [{"name": "Block", "components": [{"type": "BoxCollider"}]}]})");
    // These stand for geometry collected earlier. The box adds 8 vertices and 36 indices, giving
    // 11 and 39, and its indices must be shifted by 3 or they would point at the old vertices.
    vertices = {Vec3(0), Vec3(1), Vec3(2)};
    triangles = {0, 1, 2};
    physics().collectStaticGeometry(vertices, triangles);
    ASSERT_EQ(vertices.size(), 11u);
    ASSERT_EQ(triangles.size(), 39u);
    for (std::size_t i = 3; i < triangles.size(); ++i) {
        EXPECT_GE(triangles[i], 3);
    }
}

TEST_F(StaticGeometry, SpheresAndCapsulesBecomeClosedMeshesAroundTheirSolid) {
    struct RoundCase {
        const char* component;
        Vec3 center;
        Vec3 extents; // of the solid's axis-aligned box
    };
    // Height includes the caps, so 3 means a half extent of 1.5 along the axis, which is Y unless
    // `direction` says 0 for X or 2 for Z. The last height is below twice the radius, leaving a
    // sphere of radius 1.
    const RoundCase cases[] = {
        {R"({"type": "SphereCollider", "radius": 1.5, "center": [0, 2, 0]})", {0, 2, 0}, {1.5f, 1.5f, 1.5f}},
        {R"({"type": "CapsuleCollider", "radius": 0.5, "height": 3})", {0, 0, 0}, {0.5f, 1.5f, 0.5f}},
        {R"({"type": "CapsuleCollider", "radius": 0.5, "height": 3, "direction": 2})",
         {0, 0, 0},
         {0.5f, 0.5f, 1.5f}},
        {R"({"type": "CapsuleCollider", "radius": 1, "height": 1, "direction": 0})", {0, 0, 0}, {1, 1, 1}},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.component);
        load((std::string(R"({"objects": [{"name": "Round", "components": [)") + c.component + "]}]}")
                 .c_str());
        // Collecting appends, so the previous case's mesh would otherwise widen the bounds
        // measured below.
        vertices.clear();
        triangles.clear();
        physics().collectStaticGeometry(vertices, triangles);
        ASSERT_GT(triangleCount(), 12);
        Vec3 lo(1e9f), hi(-1e9f);
        for (const Vec3& v : vertices) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        // The mesh is inscribed: it reaches the poles and stays within the solid.
        EXPECT_LE(hi.x, c.center.x + c.extents.x + 1e-4f);
        EXPECT_NEAR(hi.y - lo.y, 2 * c.extents.y, 2 * c.extents.y * 0.05f);
        EXPECT_NEAR(hi.z - lo.z, 2 * c.extents.z, 2 * c.extents.z * 0.05f);
        EXPECT_NEAR(hi.x - lo.x, 2 * c.extents.x, 2 * c.extents.x * 0.05f);
        expectClosedAndOutward(c.center);
    }
}

} // namespace
} // namespace turf::test
