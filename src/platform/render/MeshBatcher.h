#pragma once
// Draws a scene's moving (not static) mesh renderers for one camera or for the sun's
// shadow map: culls them against the view and layers, picks the coarse mesh for what
// covers few pixels, and draws every run of equal meshes in one texture array with one
// instanced call. Meshes are copied to the GPU when first drawn and freed once nobody
// holds them. Private to the renderer: includes GL.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "platform/math/MathUtil.h"
#include "platform/math/Plane.h"
#include "platform/render/Renderer.h"

namespace turf {

class Camera;
class Mesh;
class RenderWorld;

namespace render {

class MeshShading;
class TextureArrays;

class MeshBatcher {
public:
    MeshBatcher() = default;
    ~MeshBatcher(); // the context must still be current if anything was drawn
    MeshBatcher(const MeshBatcher&) = delete;
    MeshBatcher& operator=(const MeshBatcher&) = delete;

    void initialise();
    // Once per frame, before the cameras draw: what every camera will choose from.
    void collect(const RenderWorld& world, TextureArrays& textures);
    // The opaque or the blended meshes a camera sees, with the shading's lit program in
    // use and its scene uniforms set.
    void draw(const Camera& camera, bool transparent, MeshShading& shading, const TextureArrays& textures,
              Renderer::Stats& stats);
    // The opaque meshes inside the sun's view, with a depth-only program in use.
    void drawDepth(const std::array<Plane, 6>& planes, Renderer::Stats& stats);
    // At the end of a frame, so that meshes nobody else holds can go.
    void endFrame() { items_.clear(); }
    void purgeUnused();

    // Meshes whose bounding sphere spans less than this many pixels of radius are not drawn.
    static constexpr float kHiddenBelowPixels = 0.75f;

private:
    // One mesh renderer as this frame sees it.
    struct Item {
        std::shared_ptr<const Mesh> meshRef;
        Mat4 model{1.0f};
        glm::mat3 normal{1.0f};
        Color color;
        Vec3 centre{0.0f};
        float radius = 0;
        std::uint32_t layerBit = 1;
        bool transparent = false;
        bool unlit = false;
        int textureArray = 0;
        float layer = 0;
        Vec2 tileSize{0.0f}; // zero: the mesh's own coordinates
    };
    // An item that passed a camera's culling, with the detail level chosen for it.
    struct Visible {
        std::size_t item;
        const std::shared_ptr<const Mesh>* mesh;
        float distanceSqr;
    };
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
        float texture[3]; // layer, tile width, tile height
    };
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };

    static const std::shared_ptr<const Mesh>& detailFor(const Item& item, float pixelRadius);
    static void release(const GpuMesh& mesh);
    GpuMesh& gpuMesh(const std::shared_ptr<const Mesh>& mesh);
    void cull(const Camera& camera, bool transparent, Renderer::Stats& stats);
    void sortVisible();
    // Draws visible_[start, end) as one instanced call of `mesh`.
    void drawRun(std::size_t start, std::size_t end, const std::shared_ptr<const Mesh>& mesh,
                 Renderer::Stats& stats);
    // Runs of neighbours in visible_ that one call can draw.
    template <class SameRun, class DrawRun> void forEachRun(SameRun same, DrawRun draw);

    GLuint instanceBuffer_ = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::vector<Item> items_;
    std::vector<Visible> visible_;
    std::vector<Instance> instances_;
};

} // namespace render
} // namespace turf
