#pragma once
// A picture materials are drawn with: a PNG file under the asset root. Loading reads
// only the file's header, so a missing or broken file fails when the scene loads while
// headless runs never hold pixels; the pixels are decoded when first asked for, by the
// renderer or ahead of it by a loading thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/render/MipChain.h"

namespace turf {

class Texture {
public:
    // `path` is the file the renderer decodes; sizes in pixels.
    Texture(std::string path, int width, int height);

    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Unique for the life of the process; GPU caches key on it.
    std::uint64_t id() const { return id_; }

    // The pixels with their mipmap levels, decoded on the first call from any thread (the
    // others wait for it). Null when the file no longer decodes; decodeError() says why.
    std::shared_ptr<const MipChain> pixels() const;
    std::string decodeError() const;

    // Largest side the renderer accepts, in pixels.
    static constexpr int kMaxSize = 4096;
    // Throws std::runtime_error naming what is wrong (unreadable, not a PNG, too large).
    static std::shared_ptr<Texture> loadFile(const std::string& path);

private:
    std::string path_;
    int width_;
    int height_;
    std::uint64_t id_;
    mutable std::once_flag decoded_;
    mutable std::shared_ptr<const MipChain> pixels_;
    mutable std::string decodeError_;
};

} // namespace turf
