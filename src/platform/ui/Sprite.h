#pragma once
// A picture for UI images: RGBA pixels (8 bits a channel, straight alpha, rows from the
// bottom up as textures take them), loaded once and shared. A PNG's size is read at load
// and its pixels when first asked for, which is when the UI renderer first draws it and
// makes its GPU texture: most panels start hidden, and a headless run draws none.
//
// Files: PNG pictures, or a plain colour sprite described in JSON:
//   { "color": "#ff8800", "size": [64, 64] }      (size optional, 1×1 by default)

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/math/MathUtil.h"

namespace turf {

class Sprite {
public:
    Sprite(int width, int height, std::vector<std::uint8_t> rgbaBottomUp);

    static std::shared_ptr<const Sprite> solid(const Color& color, Vec2 size = Vec2(1.0f));
    // Throws std::runtime_error naming the file and the reason. A PNG that stops decoding
    // after its header was read shows as transparent, with a warning.
    static std::shared_ptr<const Sprite> loadFile(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    // Nominal size in pixels (the picture's size; for colour sprites the size given).
    Vec2 size() const { return size_; }
    const std::vector<std::uint8_t>& pixels() const;
    // Unique for the life of the process; GPU caches key on it.
    std::uint64_t id() const { return id_; }

private:
    struct FromPng {}; // only loadFile can make a sprite that decodes its file later

public:
    Sprite(FromPng, std::string path, int width, int height);

private:
    std::size_t byteCount() const { return static_cast<std::size_t>(width_) * height_ * 4; }

    std::string path_; // of a PNG not decoded yet
    int width_;
    int height_;
    Vec2 size_;
    mutable std::once_flag decoded_;
    mutable std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
};

} // namespace turf
