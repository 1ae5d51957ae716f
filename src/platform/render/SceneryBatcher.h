#pragma once
// Draws the merged scenery (StaticBatch) for a camera or the sun: each kind of drawing
// is one vertex array on the GPU, drawn with one call over the cells in view. Rebuilt
// when the scene's set of static renderers changes. Private to the renderer: includes GL.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <epoxy/gl.h>

#include "platform/math/Plane.h"
#include "platform/render/Renderer.h"
#include "platform/render/StaticBatch.h"

namespace turf {

class RenderWorld;

namespace render {

class MeshShading;
class TextureArrays;

class SceneryBatcher {
public:
    SceneryBatcher() = default;
    ~SceneryBatcher(); // the context must still be current if anything was drawn
    SceneryBatcher(const SceneryBatcher&) = delete;
    SceneryBatcher& operator=(const SceneryBatcher&) = delete;

    // Once per frame before drawing: merges again when the scene or its scenery changed.
    void update(const RenderWorld& world, TextureArrays& textures);
    // Draws the opaque or the blended parts on the camera's layers whose cells the
    // planes can see (small props only within `detailDistance` metres of the eye), with
    // the mesh program in use and its scene uniforms set.
    void draw(const std::array<Plane, 6>& planes, const Vec3& eye, float detailDistance,
              std::uint32_t layerMask, bool transparent, MeshShading& shading, const TextureArrays& textures,
              Renderer::Stats& stats);
    // The opaque parts only, for the shadow map (any program reading positions).
    void drawDepth(const std::array<Plane, 6>& planes, Renderer::Stats& stats);

    std::size_t triangleCount() const { return triangles_; }
    // Changes whenever the merged scenery is built again.
    std::uint64_t version() const { return builds_; }

private:
    struct GpuPart {
        StaticBatch::Kind kind;
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        std::vector<StaticBatch::Cell> cells;
    };

    void release();
    void upload(const StaticBatch& batch);
    // Gathers the visible cells of a part, ordered by distance from `eye` when given;
    // false when none is visible.
    bool gather(const GpuPart& part, const std::array<Plane, 6>& planes, const Vec3* eye, float maxDistance,
                bool farFirst);
    void drawGathered(const GpuPart& part, Renderer::Stats& stats);

    std::vector<GpuPart> parts_;
    std::uint64_t worldId_ = 0;
    std::uint64_t version_ = 0;
    std::size_t triangles_ = 0;
    std::uint64_t builds_ = 0;
    std::vector<std::pair<std::size_t, float>> order_; // visible cells and how far they lie
    std::vector<GLsizei> counts_;
    std::vector<const void*> offsets_;
};

} // namespace render
} // namespace turf
