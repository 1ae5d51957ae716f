#pragma once
// Every texture the scene draws with, in a few OpenGL texture arrays: one per picture
// size, so meshes with different pictures of one size still draw in one call. Layer 0
// of each array is plain white (what untextured materials sample), and array 0 holds
// the 256 x 256 pictures the city is made of. Each layer holds its picture's mipmap
// levels as the texture made them (see MipChain.h); the array keeps them, so one that must
// grow is rebuilt without reading files again. Private to the renderer: includes GL.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/MipChain.h"
#include "platform/render/StaticBatch.h"

namespace turf {

class Texture;

namespace render {

class TextureArrays {
public:
    TextureArrays() = default;
    ~TextureArrays(); // the context must still be current if anything was uploaded
    TextureArrays(const TextureArrays&) = delete;
    TextureArrays& operator=(const TextureArrays&) = delete;

    // Where a texture is drawn from; null gives white. A file that cannot be decoded is
    // reported in the log once and drawn white.
    StaticBatch::Slot slotFor(const Texture* texture);
    // Sends layers added since the last call to the GPU, every mipmap level.
    void upload();
    // Binds an array to texture unit `unit`.
    void bind(int array, int unit) const;

    static constexpr int kCitySize = 256;

private:
    struct Array {
        int width = 0;
        int height = 0;
        std::vector<std::shared_ptr<const MipChain>> layers;
        GLuint id = 0;
        int capacity = 0; // layers allocated on the GPU
        int uploaded = 0; // layers sent
    };

    int arrayFor(int width, int height);
    static void allocate(Array& a, int capacity);
    static void send(Array& a);

    std::vector<Array> arrays_;
    std::unordered_map<std::uint64_t, StaticBatch::Slot> slots_; // by texture id
};

} // namespace render
} // namespace turf
