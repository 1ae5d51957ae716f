#pragma once
// PNG files of 8-bit RGB or RGBA pixels.

#include <cstdint>
#include <string>
#include <vector>

namespace turf {

struct PngImage {
    int width = 0;
    int height = 0;
    int channels = 0;               // 3 (RGB) or 4 (RGBA)
    std::vector<std::uint8_t> data; // rows from the top down
};

// `pixels` holds `height` rows of width × channels bytes, the first row at the bottom
// when `bottomUp` (as OpenGL reads them back). False, with `error` set, on failure.
bool writePng(const std::string& path, int width, int height, int channels, const std::uint8_t* pixels,
              bool bottomUp, std::string* error = nullptr);
// Reads as RGBA. False, with `error` set, on failure.
bool readPng(const std::string& path, PngImage& out, std::string* error = nullptr);
// Reads only the header: the size, without decoding the pixels (checking textures when
// a scene loads). False, with `error` set, when the file is missing or not a PNG.
bool readPngSize(const std::string& path, int& width, int& height, std::string* error = nullptr);

} // namespace turf
