#pragma once
// Draws the canvases of a scene over the 3D picture (OpenGL 3.3 core). The window adds
// it to its render passes; it is only called with a current GL context. GPU objects
// are made on the first draw, sprite textures when a sprite is first drawn (and
// dropped once the sprite is gone), glyph pages when glyphs are added to them.

#include <memory>
#include <vector>

#include "platform/render/RenderPass.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiTree.h"

namespace turf {

class UiRenderer final : public RenderPass {
public:
    UiRenderer();
    ~UiRenderer() override; // frees the GPU objects; the context must still be current
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Lays out in the runtime's screen size and maps that onto the drawable's pixels.
    void draw(Scene& scene, int screenWidth, int screenHeight) override;
    // Deletes the GPU objects now; call with the context current. The next draw makes them again.
    void releaseGpuResources();

private:
    struct Gpu;
    std::unique_ptr<Gpu> gpu_;
    bool gpuFailed_ = false; // the shaders did not build: draw nothing, say it once
    GlyphAtlas atlas_;
    // Kept from frame to frame for their memory only.
    std::vector<UiNode> nodes_;
    UiMesh mesh_;
};

} // namespace turf
