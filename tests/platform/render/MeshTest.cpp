/*
 * Checks mesh geometry directly on Mesh, without a scene: the bounds, winding and normals of the
 * built-in primitives, the picture layout on box and quad, and the parsing of mesh documents. The
 * primitive test follows lowDetail() from each mesh to its coarser versions, so every level has to
 * meet the same expectations. Parsed documents either yield a mesh, with normals computed if the
 * file has none, or throw std::runtime_error.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace turf {
namespace {

// Expected bounds of one primitive. Box and sphere are one unit across, while capsule and cylinder
// are two units tall.
struct PrimitiveCase {
    Mesh::Primitive type;
    Vec3 min;
    Vec3 max;
    bool closed; // every face points away from the centre
};

TEST(Mesh, PrimitivesHaveUnitSizesAndFacesTurnedOutward) {
    const PrimitiveCase cases[] = {
        {Mesh::Primitive::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
        {Mesh::Primitive::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
        {Mesh::Primitive::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
        {Mesh::Primitive::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
        {Mesh::Primitive::Plane, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, false},
        {Mesh::Primitive::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false},
    };
    for (const auto& c : cases) {
        // lowDetail() returns null after the coarsest version, which ends the loop. Coarse meshes
        // must keep the bounds of the full one.
        for (auto mesh = Mesh::primitive(c.type); mesh != nullptr; mesh = mesh->lowDetail()) {
            SCOPED_TRACE(mesh->name() + " with " + std::to_string(mesh->triangleCount()) + " triangles");
            EXPECT_NEAR(glm::length(mesh->boundsMin() - c.min), 0, 1e-4f);
            EXPECT_NEAR(glm::length(mesh->boundsMax() - c.max), 0, 1e-4f);
            // Without triangles the loop below would check nothing and still pass.
            ASSERT_GT(mesh->triangleCount(), 0u);
            const auto& p = mesh->positions();
            const auto& n = mesh->normals();
            const auto& idx = mesh->indices();
            for (std::size_t i = 0; i < idx.size(); i += 3) {
                // Only the sign of the dot products matters, so neither the cross product nor the
                // summed normals are normalised. A degenerate triangle gives a zero vector and
                // fails as well.
                const Vec3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
                const Vec3 normal = n[idx[i]] + n[idx[i + 1]] + n[idx[i + 2]];
                ASSERT_GT(glm::dot(face, normal), 0) << "triangle " << i / 3 << " winds against its normals";
                // The closed shapes are convex and centred on the origin, so a centroid also
                // points outward. On the plane and the quad the origin lies in the face itself;
                // the dot product would be 0 and fail.
                if (c.closed) {
                    const Vec3 centroid = (p[idx[i]] + p[idx[i + 1]] + p[idx[i + 2]]) / 3.0f;
                    ASSERT_GT(glm::dot(face, centroid), 0) << "triangle " << i / 3 << " faces inward";
                }
            }
        }
    }
    EXPECT_GT(glm::dot(Mesh::primitive(Mesh::Primitive::Plane)->normals()[0], math::kUp), 0.99f);
    EXPECT_GT(glm::dot(Mesh::primitive(Mesh::Primitive::Quad)->normals()[0], -math::kForward), 0.99f);
}

TEST(Mesh, FileWithoutNormalsGetsSmoothOnes) {
    // Here b − a is (0,0,1) and c − a is (1,0,0), whose cross product is (0,1,0), so the computed
    // normals must point up.
    auto mesh = Mesh::fromJson(
        nlohmann::json::parse(R"({"vertices": [0,0,0, 0,0,1, 1,0,0], "indices": [0, 1, 2]})"), "tri");
    for (const Vec3& n : mesh->normals()) {
        EXPECT_NEAR(n.y, 1.0f, 1e-5f); // (b − a) × (c − a) is the front
    }
}

TEST(Mesh, BoxFacesHoldThePictureUprightSeenFromOutside) {
    // The face a camera looking along +Z sees has +X to its right; the top face is seen
    // with +Z up.
    const struct {
        Vec3 normal, right, up;
    } faces[] = {
        {-math::kForward, math::kRight, math::kUp}, {math::kForward, -math::kRight, math::kUp},
        {math::kRight, math::kForward, math::kUp},  {-math::kRight, -math::kForward, math::kUp},
        {math::kUp, math::kRight, math::kForward},  {-math::kUp, -math::kRight, math::kForward},
    };
    const auto box = Mesh::primitive(Mesh::Primitive::Box);
    for (const auto& f : faces) {
        const FaceFrame frame = faceFrame(f.normal);
        EXPECT_TRUE(math::approximatelyEqual(frame.right, f.right)) << f.normal.x << f.normal.y << f.normal.z;
        EXPECT_TRUE(math::approximatelyEqual(frame.up, f.up));
        int corners = 0;
        for (std::size_t i = 0; i < box->positions().size(); ++i) {
            // Each face has corners of its own with that face's normal, so the normal alone picks
            // out the four vertices wanted.
            if (!math::approximatelyEqual(box->normals()[i], f.normal)) {
                continue;
            }
            const Vec3& p = box->positions()[i];
            // v runs downward from the top of the picture. On the face towards −Z, the upper left
            // corner (-0.5, 0.5, -0.5) gives (0, 0) and the lower right one gives (1, 1).
            const Vec2 expected{glm::dot(p, f.right) + 0.5f, 0.5f - glm::dot(p, f.up)};
            EXPECT_TRUE(math::approximatelyEqual(box->uvs()[i], expected)) << "corner " << corners;
            ++corners;
        }
        // Also catches a normal that matched no vertex, in which case the loop would have compared
        // nothing.
        EXPECT_EQ(corners, 4);
    }
    // The quad faces a camera looking along +Z: its top-left corner holds the picture's.
    const auto quad = Mesh::primitive(Mesh::Primitive::Quad);
    for (std::size_t i = 0; i < quad->positions().size(); ++i) {
        const Vec3& p = quad->positions()[i];
        EXPECT_TRUE(math::approximatelyEqual(quad->uvs()[i], Vec2(p.x + 0.5f, 0.5f - p.y)));
    }
}

TEST(Mesh, MalformedFilesAreRejectedWithAReason) {
    // Each document has one fault, such as a coordinate count that is no multiple of three, an
    // index equal to the vertex count, or a number too large for a float.
    const char* cases[] = {
        R"([])",
        R"({"indices": [0, 1, 2]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1], "indices": [0, 1, 2]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1, 3]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1, -2]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "normals": [0,1,0], "indices": [0, 1, 2]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1, 2], "colours": []})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1, 2], "uvs": []})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1, 2], "uvs": [0,0, 1,0, 0]})",
        R"({"vertices": ["a",0,0, 1,0,0, 0,1,0], "indices": [0, 1, 2]})",
        R"({"vertices": [1e39,0,0, 1,0,0, 0,1,0], "indices": [0, 1, 2]})",
    };
    for (const char* doc : cases) {
        // The JSON library's own exceptions do not derive from std::runtime_error, so a syntax or
        // type error escaping from it would fail this check instead of counting as a rejection.
        EXPECT_THROW(Mesh::fromJson(nlohmann::json::parse(doc), "bad"), std::runtime_error) << doc;
    }
}

} // namespace
} // namespace turf
