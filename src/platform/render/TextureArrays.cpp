/*
 * Gathers decoded pictures by size on the CPU, then copies them into OpenGL array textures.
 * slotFor() decides a texture's array and layer and remembers it by texture id, without touching
 * GL. upload() then creates, grows or tops up each array, and bind() makes one current for
 * drawing. A slot handed out after an upload shows its picture only once upload() has run again.
 */
#include "platform/render/TextureArrays.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/render/Texture.h"

namespace turf::render {

namespace {

// Built at the array's own size, because every layer of an array texture shares the same level
// sizes.
std::shared_ptr<const MipChain> white(int width, int height) {
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    return std::make_shared<const MipChain>(
        buildMipChain(width, height, std::vector<std::uint8_t>(bytes, 255)));
}

} // namespace

TextureArrays::~TextureArrays() {
    for (const Array& a : arrays_) {
        // An array that was never sent has id 0 and needs no GL call.
        if (a.id != 0) {
            glDeleteTextures(1, &a.id);
        }
    }
}

int TextureArrays::arrayFor(int width, int height) {
    // Whatever size is asked for first, array 0 becomes the city one, so slot {0, 0} is white. If
    // the first picture is 512 x 512, it lands in array 1, layer 1, above that array's own white.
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
    StaticBatch::Slot slot{0, 0};
    if (std::shared_ptr<const MipChain> pixels = texture->pixels()) {
        const MipLevel& full = pixels->front();
        const int index = arrayFor(full.width, full.height);
        // Taken only after arrayFor(), which may grow arrays_ and move its elements.
        Array& a = arrays_[static_cast<std::size_t>(index)];
        a.layers.push_back(std::move(pixels));
        slot = {index, static_cast<float>(a.layers.size() - 1)};
    } else {
        log::warning("texture " + texture->path() + " cannot be decoded (" + texture->decodeError() +
                     "); it is drawn white");
        // The fallback slot {0, 0} needs array 0 to exist even if no picture has decoded yet.
        arrayFor(kCitySize, kCitySize);
    }
    // Failures are remembered as well, which keeps the warning to one per texture.
    slots_.emplace(texture->id(), slot);
    return slot;
}

// Works on the array texture currently bound, so send() binds it first. The new storage has no
// contents, hence uploaded returns to 0 and every layer is sent again.
void TextureArrays::allocate(Array& a, int capacity) {
    a.capacity = capacity;
    const MipChain& sizes = *a.layers.front();
    for (std::size_t level = 0; level < sizes.size(); ++level) {
        glTexImage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLint>(level), GL_RGBA8, sizes[level].width,
                     sizes[level].height, capacity, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(sizes.size() - 1));
    a.uploaded = 0;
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
    // With 10 layers at first the capacity is 10; an 11th makes it 22 and resends all 11, and the
    // next 11 then fit without a rebuild.
    if (count > a.capacity) {
        // The first upload holds the whole scene's textures, so it takes just what it
        // needs. After that, room for more than asked, so textures arriving late do not
        // each rebuild it; growing starts over with every layer.
        allocate(a, a.capacity == 0 ? count : count * 2);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int layer = a.uploaded; layer < count; ++layer) {
        const MipChain& levels = *a.layers[static_cast<std::size_t>(layer)];
        for (std::size_t level = 0; level < levels.size(); ++level) {
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLint>(level), 0, 0, layer, levels[level].width,
                            levels[level].height, 1, GL_RGBA, GL_UNSIGNED_BYTE, levels[level].rgba.data());
        }
    }
    a.uploaded = count;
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
    // An index out of range, or an array not uploaded yet, binds texture 0. The chosen unit stays
    // active afterwards.
    glBindTexture(GL_TEXTURE_2D_ARRAY, i < arrays_.size() ? arrays_[i].id : 0);
}

} // namespace turf::render
