// The scenery merged for drawing: laid out by size, grouped by kind and by ground cell,
// baked into world space with colour and tint.
#include "platform/render/StaticBatch.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "RenderTestWorld.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"

namespace turf {
namespace {

TEST(StaticBatch, TexturesLaidOutBySizeKeepTheirStoreysOnAnyBuilding) {
    // A 12 m wide, 9.6 m tall, 3 m deep block with a 6 m x 3.2 m façade tile: two bays
    // across and three storeys up on the long faces, counted from the lower left edge.
    const Mesh& box = *Mesh::primitive(Mesh::Primitive::Box);
    const Vec3 scale{12, 9.6f, 3};
    const Vec2 tile{6, 3.2f};
    const struct {
        const char* what;
        Vec3 normal, point;
        Vec2 uv;
    } cases[] = {
        {"front, lower left", -math::kForward, {-0.5f, -0.5f, -0.5f}, {0, 1}},
        {"front, lower right", -math::kForward, {0.5f, -0.5f, -0.5f}, {2, 1}},
        {"front, upper left", -math::kForward, {-0.5f, 0.5f, -0.5f}, {0, -2}},
        {"back, lower left seen from behind", math::kForward, {0.5f, -0.5f, 0.5f}, {0, 1}},
        {"side, lower right", math::kRight, {0.5f, -0.5f, 0.5f}, {0.5f, 1}},
        {"roof, far right", math::kUp, {0.5f, 0.5f, 0.5f}, {2, 1 - 3 / 3.2f}},
    };
    for (const auto& c : cases) {
        const Vec2 uv = StaticBatch::tiledUv(box, c.point, c.normal, scale, tile);
        EXPECT_NEAR(uv.x, c.uv.x, 1e-5f) << c.what;
        EXPECT_NEAR(uv.y, c.uv.y, 1e-5f) << c.what;
    }
}

class StaticBatchScene : public ::testing::Test {
protected:
    Scene& load(const char* objects) { return world_.loadObjects(objects); }
    MeshRenderer& renderer(const char* name) {
        return *world_.scene->find(name)->getComponent<MeshRenderer>();
    }

    test::RenderTestWorld world_;
    // The brick texture lives in array 1 at layer 3; untextured draws in array 0.
    std::shared_ptr<const Texture> brick_ = std::make_shared<Texture>("brick.png", 4, 4);
    StaticBatch::Placement place_ = [this](const Texture* t) {
        return t == brick_.get() ? StaticBatch::Slot{1, 3} : StaticBatch::Slot{0, 0};
    };
};

TEST_F(StaticBatchScene, MergesByKindAndGroundCellInWorldSpace) {
    load(R"([
        {"name": "WallA", "position": [5, 0, 5], "components": [{"type": "MeshRenderer", "mesh": "box", "static": true,
                                                                   "tint": [0.5, 1, 1]}]},
        {"name": "WallB", "position": [10, 3, 12], "components": [{"type": "MeshRenderer", "mesh": "box", "static": true}]},
        {"name": "FarWall", "position": [95, 0, 5], "scale": [2, 2, 2],
         "components": [{"type": "MeshRenderer", "mesh": "box", "static": true}]},
        {"name": "Window", "position": [5, 2, 5],
         "components": [{"type": "MeshRenderer", "mesh": "quad", "static": true, "transparent": true}]},
        {"name": "Lamp", "position": [0, 0, 0], "components": [{"type": "MeshRenderer", "mesh": "sphere",
                                                                   "unlit": true, "static": true}]},
        {"name": "Nothing", "components": [{"type": "MeshRenderer", "static": true}]}])");
    for (const char* wall : {"WallA", "WallB", "FarWall"}) {
        renderer(wall).material().setTexture(brick_);
    }
    renderer("WallA").material().setColor({1, 0.5f, 1, 1});

    const auto& all = RenderWorld::find(*world_.scene)->staticRenderers();
    const StaticBatch batch = StaticBatch::build(all, place_, 40.0f);
    ASSERT_EQ(batch.parts().size(), 3u) << "bricks, the blended window, the unlit lamp";
    const StaticBatch::Part* brick = nullptr;
    for (const auto& part : batch.parts()) {
        if (part.kind.textureArray == 1) {
            brick = &part;
        }
    }
    ASSERT_NE(brick, nullptr);
    ASSERT_EQ(brick->cells.size(), 2u) << "the two near walls share a cell, the far one has its own";
    const StaticBatch::Cell& near = brick->cells[0].max.x < 50 ? brick->cells[0] : brick->cells[1];
    const StaticBatch::Cell& far = &near == &brick->cells[0] ? brick->cells[1] : brick->cells[0];
    const std::size_t box = Mesh::primitive(Mesh::Primitive::Box)->indices().size();
    EXPECT_EQ(near.indexCount, 2 * box - 6)
        << "the wall on the ground loses its underside, the raised one keeps it";
    EXPECT_TRUE(math::approximatelyEqual(near.min, Vec3(4.5f, -0.5f, 4.5f)));
    EXPECT_TRUE(math::approximatelyEqual(near.max, Vec3(10.5f, 3.5f, 12.5f)));
    EXPECT_TRUE(math::approximatelyEqual(far.min, Vec3(94, -1, 4)));
    for (std::uint32_t i = near.firstIndex; i < near.firstIndex + near.indexCount; ++i) {
        const StaticBatch::Vertex& v = brick->vertices[brick->indices[i]];
        EXPECT_FLOAT_EQ(v.layer, 3);
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-5f);
    }
    // Material colour times tint: (1, .5, 1) x (.5, 1, 1) on the first wall.
    const bool anyTinted = std::any_of(brick->vertices.begin(), brick->vertices.end(), [](const auto& v) {
        return std::abs(v.color.r - 0.5f) < 1e-6f && std::abs(v.color.g - 0.5f) < 1e-6f;
    });
    EXPECT_TRUE(anyTinted);
    // The two walls on the ground lose their undersides; the quad stands clear of it; the
    // lamp is small enough for its coarse mesh.
    EXPECT_EQ(batch.triangleCount() * 3,
              3 * box - 12 + Mesh::primitive(Mesh::Primitive::Quad)->indices().size() +
                  Mesh::primitive(Mesh::Primitive::Sphere)->lowDetail()->indices().size());
}

} // namespace
} // namespace turf
