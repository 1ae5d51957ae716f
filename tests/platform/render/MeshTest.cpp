#include "platform/render/Mesh.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace turf {
namespace {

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
        for (auto mesh = Mesh::primitive(c.type); mesh != nullptr; mesh = mesh->lowDetail()) {
            SCOPED_TRACE(mesh->name() + " with " + std::to_string(mesh->triangleCount()) + " triangles");
            EXPECT_NEAR(glm::length(mesh->boundsMin() - c.min), 0, 1e-4f);
            EXPECT_NEAR(glm::length(mesh->boundsMax() - c.max), 0, 1e-4f);
            ASSERT_GT(mesh->triangleCount(), 0u);
            const auto& p = mesh->positions();
            const auto& n = mesh->normals();
            const auto& idx = mesh->indices();
            for (std::size_t i = 0; i < idx.size(); i += 3) {
                const Vec3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
                const Vec3 normal = n[idx[i]] + n[idx[i + 1]] + n[idx[i + 2]];
                ASSERT_GT(glm::dot(face, normal), 0) << "triangle " << i / 3 << " winds against its normals";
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
    auto mesh = Mesh::fromJson(
        nlohmann::json::parse(R"({"vertices": [0,0,0, 0,0,1, 1,0,0], "indices": [0, 1, 2]})"), "tri");
    for (const Vec3& n : mesh->normals()) {
        EXPECT_NEAR(n.y, 1.0f, 1e-5f); // (b − a) × (c − a) is the front
    }
}

TEST(Mesh, MalformedFilesAreRejectedWithAReason) {
    const char* cases[] = {
        R"([])",
        R"({"indices": [0, 1, 2]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1], "indices": [0, 1, 2]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1, 3]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1, -2]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "normals": [0,1,0], "indices": [0, 1, 2]})",
        R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1, 2], "uvs": []})",
        R"({"vertices": ["a",0,0, 1,0,0, 0,1,0], "indices": [0, 1, 2]})",
        R"({"vertices": [1e39,0,0, 1,0,0, 0,1,0], "indices": [0, 1, 2]})",
    };
    for (const char* doc : cases) {
        EXPECT_THROW(Mesh::fromJson(nlohmann::json::parse(doc), "bad"), std::runtime_error) << doc;
    }
}

} // namespace
} // namespace turf
