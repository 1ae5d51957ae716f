/*
 * Takes a picture's size from the file's header when it is loaded and decodes the pixels on first
 * request, keeping the result or the error for later callers.
 */
#include "platform/render/Texture.h"

#include <atomic>
#include <stdexcept>

#include "platform/image/PngFile.h"

namespace turf {

namespace {
std::uint64_t nextTextureId() {
    // Counts from 1, so 0 is not handed out; atomic, so textures made on different threads get
    // different ids.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
} // namespace

Texture::Texture(std::string path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height), id_(nextTextureId()) {}

std::shared_ptr<Texture> Texture::loadFile(const std::string& path) {
    int width = 0;
    int height = 0;
    std::string error;
    if (!readPngSize(path, width, height, &error)) {
        throw std::runtime_error("cannot read the picture: " + error);
    }
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) {
        throw std::runtime_error("a texture must be 1 to " + std::to_string(kMaxSize) +
                                 " pixels on each side, not " + std::to_string(width) + " x " +
                                 std::to_string(height));
    }
    return std::make_shared<Texture>(path, width, height);
}

std::shared_ptr<const MipChain> Texture::pixels() const {
    // A failed decode uses up the flag too: later calls return null without reading the file
    // again.
    std::call_once(decoded_, [this] {
        PngImage image;
        if (readPng(path_, image, &decodeError_)) {
            pixels_ = std::make_shared<const MipChain>(
                buildMipChain(image.width, image.height, std::move(image.data)));
        }
    });
    return pixels_;
}

std::string Texture::decodeError() const {
    // Runs or waits for the decode, since decodeError_ is settled only then.
    pixels();
    return decodeError_;
}

} // namespace turf
