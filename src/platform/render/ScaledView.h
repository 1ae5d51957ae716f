#pragma once
// The off-screen picture the on-screen cameras draw into when the 3D view is drawn
// smaller than the window, stretched over the window (filtered) before the UI is drawn
// at full size. Its buffers are made again only when the size changes. Private to the
// renderer: includes GL.

#include <epoxy/gl.h>

namespace turf::render {

class ScaledView {
public:
    ScaledView() = default;
    ~ScaledView(); // the context must still be current if the buffers were made
    ScaledView(const ScaledView&) = delete;
    ScaledView& operator=(const ScaledView&) = delete;

    // Binds the picture at this size (pixels, at least 1), making it if needed.
    void bind(int width, int height);
    // Stretches the picture over the screen's framebuffer, which is left bound.
    void present(int screenWidth, int screenHeight) const;
    GLuint framebuffer() const { return framebuffer_; }

private:
    void release();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace turf::render
