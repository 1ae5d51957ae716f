#pragma once
// The off-screen picture the on-screen cameras draw into when the 3D view is drawn
// smaller than the window, stretched over the window (filtered) before the UI is drawn
// at full size. Its buffers are made again only when the size changes. Private to the
// renderer: includes GL.

#include <epoxy/gl.h>

#include "platform/render/GlProgram.h"

namespace turf::render {

class ScaledView {
public:
    ScaledView() = default;
    ~ScaledView(); // the context must still be current if the buffers were made
    ScaledView(const ScaledView&) = delete;
    ScaledView& operator=(const ScaledView&) = delete;

    // Binds the picture at this size (pixels, at least 1), making it if needed.
    void bind(int width, int height);
    // Stretches the picture over the screen's framebuffer, which is left bound, with
    // depth test, face culling and blending off. Throws std::runtime_error the first
    // time if its shaders cannot be built.
    void present(int screenWidth, int screenHeight);
    GLuint framebuffer() const { return framebuffer_; }

private:
    void release();

    GlProgram program_;
    GLuint corners_ = 0; // an empty vertex array: the corners come from the vertex number
    GLuint framebuffer_ = 0;
    GLuint color_ = 0; // texture
    GLuint depth_ = 0; // renderbuffer
    int width_ = 0;
    int height_ = 0;
};

} // namespace turf::render
