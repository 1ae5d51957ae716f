#pragma once
// A picture with its mipmap levels, made on the CPU: the software OpenGL driver builds
// mipmaps by drawing every level of every layer, which cost more than all the rest of the
// first frame's texture work. Plain data: decoded and shrunk on any thread.

#include <cstdint>
#include <vector>

namespace turf {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // tightly packed rows from the top
};

// Level 0 is the picture itself; each next level halves both sides (rounding down, at
// least 1 pixel) down to 1 x 1, every texel the rounded mean of the 2 x 2 texels it covers
// (at an odd edge the last row or column is left out, at a side of 1 it is used twice).
using MipChain = std::vector<MipLevel>;

// `rgba` holds width x height x 4 bytes.
MipChain buildMipChain(int width, int height, std::vector<std::uint8_t> rgba);

} // namespace turf
