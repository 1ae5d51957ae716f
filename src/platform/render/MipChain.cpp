/*
 * Makes each level from the one before it rather than from the full picture, so the work shrinks
 * with every step and rounding carries on down the chain.
 */
#include "platform/render/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace turf {

namespace {

MipLevel halve(const MipLevel& from) {
    MipLevel to;
    to.width = std::max(1, from.width / 2);
    to.height = std::max(1, from.height / 2);
    to.rgba.resize(static_cast<std::size_t>(to.width) * static_cast<std::size_t>(to.height) * 4);
    const auto at = [&from](int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(from.width) +
                static_cast<std::size_t>(x)) *
               4;
    };
    std::uint8_t* out = to.rgba.data();
    for (int y = 0; y < to.height; ++y) {
        const int y0 = std::min(2 * y, from.height - 1);
        const int y1 = std::min(2 * y + 1, from.height - 1);
        for (int x = 0; x < to.width; ++x) {
            const int x0 = std::min(2 * x, from.width - 1);
            // The clamp acts only at a side of 1, where 2 * x + 1 would pass the row's end; a
            // width of 5 gives 2 texels, so x1 stops at 3.
            const int x1 = std::min(2 * x + 1, from.width - 1);
            const std::uint8_t* a = &from.rgba[at(x0, y0)];
            const std::uint8_t* b = &from.rgba[at(x1, y0)];
            const std::uint8_t* c = &from.rgba[at(x0, y1)];
            const std::uint8_t* d = &from.rgba[at(x1, y1)];
            // The bytes add up as int, at most 1022, so nothing wraps; 0, 0, 1, 1 gives (2 + 2) /
            // 4 = 1.
            for (int channel = 0; channel < 4; ++channel) {
                *out++ =
                    static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
            }
        }
    }
    return to;
}

} // namespace

MipChain buildMipChain(int width, int height, std::vector<std::uint8_t> rgba) {
    MipChain chain;
    chain.push_back({width, height, std::move(rgba)});
    // Runs until both sides are 1: 4 x 1 goes on to 2 x 1, then 1 x 1.
    while (chain.back().width > 1 || chain.back().height > 1) {
        chain.push_back(halve(chain.back()));
    }
    return chain;
}

} // namespace turf
