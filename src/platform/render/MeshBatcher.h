#pragma once
// Draws a scene's mesh renderers for one camera: culls them against its view and layers,
// picks the coarse mesh for what covers few pixels, and draws every run of equal meshes
// with one instanced call. Meshes are copied to the GPU when first drawn and freed once
// nobody holds them. Private to the renderer: includes GL.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "platform/math/MathUtil.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Renderer.h"

namespace turf {

class Camera;
class Light;
class Mesh;
class Scene;

namespace render {

class MeshBatcher {
public:
    MeshBatcher() = default;
    ~MeshBatcher(); // the context must still be current if anything was drawn
    MeshBatcher(const MeshBatcher&) = delete;
    MeshBatcher& operator=(const MeshBatcher&) = delete;

    // Throws std::runtime_error when the shaders cannot be built.
    void initialise();
    // Once per frame, before the cameras draw: what every camera will choose from.
    void collect(Scene& scene);
    // `sun` may be null (no directional light: ambient only).
    void draw(const Camera& camera, const Scene& scene, const Mat4& viewProjection, const Light* sun,
              Renderer::Stats& stats);
    // At the end of a frame, so that meshes nobody else holds can go.
    void endFrame() { items_.clear(); }
    void purgeUnused();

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
    void cull(const Camera& camera, Renderer::Stats& stats);
    void sortVisible();
    void setSceneUniforms(const Camera& camera, const Scene& scene, const Mat4& viewProjection,
                          const Light* sun);
    void drawRun(std::size_t start, std::size_t end, const Item& first,
                 const std::shared_ptr<const Mesh>& mesh, Renderer::Stats& stats);

    GlProgram program_;
    GLuint instanceBuffer_ = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::vector<Item> items_;
    std::vector<Visible> visible_;
    std::vector<Instance> instances_;
};

} // namespace render
} // namespace turf
