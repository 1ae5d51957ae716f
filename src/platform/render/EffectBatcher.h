#pragma once
// Draws blob shadows, particles and trails for one camera: every trail segment and
// particle becomes a camera-facing quad in one shared vertex buffer, every blob shadow a
// soft disc flat on the ground, drawn in four batches (blobs, trails, alpha-blended
// particles, additive ones), depth-tested but never writing depth.
// Private to the renderer: includes GL.

#include <array>
#include <vector>

#include <epoxy/gl.h>

#include "platform/math/MathUtil.h"
#include "platform/math/Plane.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Renderer.h"

namespace turf {

class BlobShadow;
class Camera;
class ParticleSystem;
class TrailEmitter;

namespace render {

class EffectBatcher {
public:
    EffectBatcher() = default;
    ~EffectBatcher(); // the context must still be current after initialise()
    EffectBatcher(const EffectBatcher&) = delete;
    EffectBatcher& operator=(const EffectBatcher&) = delete;

    // Throws std::runtime_error when the shaders cannot be built.
    void initialise();
    // `blobs` is empty while the sun casts real shadows.
    void draw(const Camera& camera, const Mat4& viewProjection, const std::vector<ParticleSystem*>& systems,
              const std::vector<TrailEmitter*>& trails, const std::vector<BlobShadow*>& blobs,
              Renderer::Stats& stats);

private:
    struct Vertex {
        float x, y, z;
        float r, g, b, a;
        float u, v;
    };

    void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& ca, const Color& cb);
    // Only the particles inside the camera's view.
    void appendParticles(const ParticleSystem& ps, const std::array<Plane, 6>& planes, const Vec3& eye,
                         const Vec3& camRight, const Vec3& camUp, Renderer::Stats& stats);
    void appendTrail(const TrailEmitter& t, const Vec3& eye, Renderer::Stats& stats);
    void appendBlob(const BlobShadow& b);
    void flush(bool soft, bool additive, Renderer::Stats& stats);

    GlProgram program_;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    std::vector<Vertex> vertices_;
};

} // namespace render
} // namespace turf
