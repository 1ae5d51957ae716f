#pragma once
// The framebuffers cameras with a target texture draw into: one per RenderTexture,
// made when a camera first draws into it and freed once nobody holds the texture.
// Private to the renderer: includes GL.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

namespace turf {

class RenderTexture;

namespace render {

class RenderTargets {
public:
    RenderTargets() = default;
    ~RenderTargets(); // the context must still be current if any framebuffer was made
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // Also gives the texture its GL texture id, for the UI to show it.
    GLuint framebufferFor(const std::shared_ptr<const RenderTexture>& texture);
    void purgeUnused();

private:
    struct Target {
        std::weak_ptr<const RenderTexture> source;
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
    };
    static void release(const Target& target);

    std::unordered_map<std::uint64_t, Target> targets_;
};

} // namespace render
} // namespace turf
