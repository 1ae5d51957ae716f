/*
 * Files decoded pictures into arrays by size and sends them to OpenGL as a separate step. slotFor
 * decodes and stores pixels without any GL call, upload creates, grows or tops up each array, and
 * bind attaches one for drawing. A slot stays valid once given, because arrays and layers are only
 * appended, and a layer added after an upload reaches the GPU with the next one.
 */
#include "platform/render/TextureArrays.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/image/PngFile.h"
#include "platform/render/Texture.h"

namespace turf::render {

namespace {

std::vector<std::uint8_t> white(int width, int height) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                                     255);
}

} // namespace

TextureArrays::~TextureArrays() {
    for (const Array& a : arrays_) {
        // An array that was never uploaded has id 0, so destroying an unused object makes no GL
        // call.
        if (a.id != 0) {
            glDeleteTextures(1, &a.id);
        }
    }
}

int TextureArrays::arrayFor(int width, int height) {
    // The city size must take index 0 before any other size does, since slotFor answers {0, 0} for
    // white. If 512 x 512 is asked for first, the city array still lands at 0 and the call returns
    // 1.
    if (arrays_.empty()) {
        arrays_.push_back({kCitySize, kCitySize, {white(kCitySize, kCitySize)}});
    }
    for (std::size_t i = 0; i < arrays_.size(); ++i) {
        if (arrays_[i].width == width && arrays_[i].height == height) {
            return static_cast<int>(i);
        }
    }
    arrays_.push_back({width, height, {white(width, height)}});
    return static_cast<int>(arrays_.size() - 1);
}

StaticBatch::Slot TextureArrays::slotFor(const Texture* texture) {
    if (texture == nullptr) {
        arrayFor(kCitySize, kCitySize);
        return {0, 0};
    }
    if (auto it = slots_.find(texture->id()); it != slots_.end()) {
        return it->second;
    }
    PngImage image;
    std::string error;
    StaticBatch::Slot slot{0, 0};
    if (!readPng(texture->path(), image, &error)) {
        log::warning("texture " + texture->path() + " cannot be decoded (" + error + "); it is drawn white");
        arrayFor(kCitySize, kCitySize);
    } else {
        const int index = arrayFor(image.width, image.height);
        // Taken only after arrayFor has returned, because its push_back can move the arrays in
        // memory.
        Array& a = arrays_[static_cast<std::size_t>(index)];
        a.layers.push_back(std::move(image.data));
        // Layer 0 is the white one, so the first picture of a size gets layer 1.
        slot = {index, static_cast<float>(a.layers.size() - 1)};
    }
    // A failed decode is stored as well, which keeps a broken file from being read and logged on
    // each request.
    slots_.emplace(texture->id(), slot);
    return slot;
}

void TextureArrays::send(Array& a) {
    const auto count = static_cast<int>(a.layers.size());
    if (a.id == 0) {
        glGenTextures(1, &a.id);
        glBindTexture(GL_TEXTURE_2D_ARRAY, a.id);
        // Bilinear within the nearest mipmap: a software rasteriser pays for every texel read.
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    if (a.uploaded == count) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, a.id);
    if (count > a.capacity) {
        // The first upload holds the whole scene's textures, so it takes just what it
        // needs: the software rasteriser builds mipmaps for every allocated layer, empty
        // or not. After that, room for more than asked, so textures arriving late do not
        // each rebuild it; growing starts over with every layer.
        a.capacity = a.capacity == 0 ? count : count * 2;
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, a.width, a.height, a.capacity, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        // glTexImage3D replaced the storage, so layers sent earlier are gone. With 5 layers
        // uploaded, a sixth makes the capacity 12 and all six are sent again; a seventh is then
        // sent alone.
        a.uploaded = 0;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int layer = a.uploaded; layer < count; ++layer) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, a.width, a.height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        a.layers[static_cast<std::size_t>(layer)].data());
    }
    a.uploaded = count;
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
}

void TextureArrays::upload() {
    for (Array& a : arrays_) {
        send(a);
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

void TextureArrays::bind(int array, int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    const auto i = static_cast<std::size_t>(array);
    // A negative index turns into a huge unsigned one, so it fails the range test too and the unit
    // is left with no array.
    glBindTexture(GL_TEXTURE_2D_ARRAY, i < arrays_.size() ? arrays_[i].id : 0);
}

} // namespace turf::render
