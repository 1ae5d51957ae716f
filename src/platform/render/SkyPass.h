#pragma once
// The sky behind everything a perspective camera sees: a gradient from the horizon up,
// the sun's disc and glow in it, drawn only where nothing else was (a triangle over the
// screen at the far plane). Private to the renderer: includes GL.

#include <epoxy/gl.h>

#include "platform/math/MathUtil.h"
#include "platform/render/GlProgram.h"
#include "platform/render/RenderSettings.h"

namespace turf {

class Camera;
class Light;

namespace render {

class SkyPass {
public:
    SkyPass() = default;
    ~SkyPass(); // the context must still be current after initialise()
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    // Throws std::runtime_error when the shaders cannot be built.
    void initialise();
    // `sun` may be null (no disc). Leaves depth testing on and depth writes on.
    void draw(const Camera& camera, const Mat4& viewProjection, const RenderSettings::Air& air,
              const Light* sun);

private:
    GlProgram program_;
    GLuint vao_ = 0;
};

} // namespace render
} // namespace turf
