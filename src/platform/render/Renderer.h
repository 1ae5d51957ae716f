#pragma once
// Draws a scene with OpenGL, in window mode only (a current OpenGL 3.3 core context is
// needed from the first drawFrame on; the constructor makes no GL calls).
//
// Each frame: every enabled camera with a target texture (rising depth), then every
// enabled camera that draws to the screen (rising depth; the main camera among them).
// Each camera draws the active mesh renderers on its culling layers, lit by the
// scene's first directional light plus ambient light and fog from the scene's render
// settings, then particles and trails. Last, each render pass (the UI) in the order it
// was added, with the screen's framebuffer bound, the viewport on the whole screen,
// depth test and face culling off, alpha blending on, and no program or vertex array bound.

#include <memory>

namespace turf {

class RenderPass;
class Scene;

class Renderer {
public:
    struct Stats {
        int cameras = 0;
        int drawCalls = 0;
        int meshesDrawn = 0;  // mesh renderers that passed culling, over all cameras
        int meshesCulled = 0; // outside a camera's view or layers
        int particles = 0;
        int trailSegments = 0;
    };

    Renderer();
    ~Renderer(); // frees the GPU objects; the context must still be current
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Passes are not owned; remove one before it is destroyed.
    void addPass(RenderPass& pass);
    void removePass(RenderPass& pass);

    // Draws into the screen's framebuffer at the size of the scene runtime's screen.
    // Throws std::runtime_error when the shaders cannot be built.
    void drawFrame(Scene& scene);

    const Stats& lastFrameStats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace turf
