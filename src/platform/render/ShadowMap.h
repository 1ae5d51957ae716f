#pragma once
// The sun's shadow map: a depth picture of the square of ground round the camera's focus
// as the sun sees it. The scenery's depth is drawn into a map of its own only when the
// square moves (in steps of a tenth of its size) or the scenery changes; each frame that
// picture is copied into the map the shader reads and the moving casters are drawn over
// it. The square moves in whole texels, so shadows stay still as the camera glides
// instead of crawling at their edges. Private to the renderer: includes GL.

#include <array>
#include <cstdint>

#include <epoxy/gl.h>

#include "platform/math/MathUtil.h"
#include "platform/math/Plane.h"

namespace turf::render {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap(); // the context must still be current if it was made
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Aims the sun's view (travelling along `lightDirection`) at a square reaching at
    // least `radius` metres round `focus`, `size` texels across; casters up to `reach`
    // metres toward the sun are caught. `sceneryVersion` changes when the scenery does.
    void fit(const Vec3& focus, float radius, const Vec3& lightDirection, int size,
             std::uint64_t sceneryVersion, float reach = 160.0f);
    // True when the scenery's depth must be drawn again (after fit); then draw it
    // between beginScenery() and beginMoving().
    bool sceneryOutdated() const { return sceneryOutdated_; }
    void beginScenery();
    // Copies the scenery's depth into the map that is read and binds it for the moving
    // casters; endDrawing() ends both.
    void beginMoving();
    void endDrawing();

    const Mat4& viewProjection() const { return viewProjection_; }
    // World to map coordinates (0..1 across, depth 0..1).
    Mat4 lookup() const;
    std::array<Plane, 6> planes() const { return frustumPlanesOf(viewProjection_); }
    GLuint texture() const { return read_.texture; }
    int size() const { return size_; }
    // Metres one texel covers.
    float texelMetres() const { return texelMetres_; }

private:
    struct Target {
        GLuint framebuffer = 0;
        GLuint texture = 0;
    };
    static Target make(int size);
    static void release(Target& t);
    static void bind(const Target& t, int size);

    Target scenery_;
    Target read_;
    int size_ = 0;
    int wanted_ = 0;
    float texelMetres_ = 0;
    Mat4 viewProjection_{1.0f};
    bool sceneryOutdated_ = true;
    std::uint64_t sceneryVersion_ = 0;
    Vec3 lastCentre_{0.0f};
    Vec3 lastDirection_{0.0f};
};

} // namespace turf::render
