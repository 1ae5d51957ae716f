#pragma once

namespace turf {

class Scene;

// Something the window draws after the 3D scene, in the order passes were added
// (the UI toolkit adds one). Only called in window mode, with a current GL context.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void draw(Scene& scene, int screenWidth, int screenHeight) = 0;
};

} // namespace turf
