#pragma once
// An off-screen colour target a camera draws into (the minimap) and a UI raw image
// shows. The GPU texture is made by the renderer the first time a camera draws into it.
//
// Render texture file (JSON): { "width": 512, "height": 512 }

#include <cstdint>
#include <memory>
#include <string>

namespace turf {

namespace detail {
struct RenderTextureAccess;
}

class RenderTexture {
public:
    // Sizes are clamped to 1..8192 pixels.
    RenderTexture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The OpenGL name of the RGBA8 colour texture (rows from the bottom up, as OpenGL
    // stores them); 0 until a camera has drawn into it, and always 0 headless.
    unsigned textureId() const { return textureId_; }
    // Unique for the life of the process; GPU caches key on it.
    std::uint64_t id() const { return id_; }

    // Throws std::runtime_error naming what is wrong.
    static std::shared_ptr<RenderTexture> loadFile(const std::string& path);

private:
    friend struct detail::RenderTextureAccess;
    int width_;
    int height_;
    std::uint64_t id_;
    mutable unsigned textureId_ = 0; // set by the renderer, which owns the GPU objects
};

} // namespace turf
