#pragma once
// A picture for UI images: RGBA pixels (8 bits a channel, straight alpha, rows from the
// bottom up as textures take them), loaded once and shared. The GPU texture is made by
// the UI renderer when the sprite is first drawn.
//
// Files: PNG pictures, or a plain colour sprite described in JSON:
//   { "color": "#ff8800", "size": [64, 64] }      (size optional, 1×1 by default)

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/MathUtil.h"

namespace turf {

class Sprite {
public:
    Sprite(int width, int height, std::vector<std::uint8_t> rgbaBottomUp);

    static std::shared_ptr<const Sprite> solid(const Color& color, Vec2 size = Vec2(1.0f));
    // Throws std::runtime_error naming the file and the reason.
    static std::shared_ptr<const Sprite> loadFile(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    // Nominal size in pixels (the picture's size; for colour sprites the size given).
    Vec2 size() const { return size_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Unique for the life of the process; GPU caches key on it.
    std::uint64_t id() const { return id_; }

private:
    int width_;
    int height_;
    Vec2 size_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
};

} // namespace turf
