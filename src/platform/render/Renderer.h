#pragma once
// Draws a scene with OpenGL, in window mode only (a current OpenGL 3.3 core context is
// needed from the first drawFrame on; the constructor makes no GL calls).
//
// Each frame, drawing from the scene's RenderWorld lists (a scene without one shows its
// clear colour): the merged scenery is rebuilt if its static renderers changed; with
// shadows on (the runtime's GraphicsQuality), the sun's shadow map is drawn round the
// focus of the first camera that draws to the screen; then every enabled camera with a
// target texture (rising depth), then every enabled camera that draws to the screen
// (rising depth; the main camera among them). Each camera draws the opaque scenery and
// mesh renderers on its culling layers, lit by the scene's first directional light
// (shadowed, for cameras that draw to the screen), ambient light and fog from the
// scene's render settings; then the sky (perspective cameras that clear to a colour, in
// scenes that have one); then blended meshes; then blob shadows (with shadows off),
// particles and trails. The on-screen cameras draw at the runtime's render scale: below
// 1 into a smaller picture, stretched (filtered) over the window once they are all done.
// Last, each render pass (the UI) in the order it was added, with
// the screen's framebuffer bound, the viewport on the whole screen, depth test and face
// culling off, alpha blending on, and no program or vertex array bound.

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
        int sceneryRanges = 0;           // runs of merged scenery cells drawn, over all cameras and the sun
        int shadowDrawCalls = 0;         // of drawCalls, those filling the shadow map
        int shadowCasters = 0;           // moving mesh renderers drawn into it
        bool shadowSceneryDrawn = false; // the scenery's part of the map was drawn again
        float renderScale = 1;           // of the on-screen cameras' picture, against the window's height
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

    // Wall-clock seconds the last whole frame took, for the automatic render scale.
    void noteFrameTime(double seconds);

    const Stats& lastFrameStats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace turf
