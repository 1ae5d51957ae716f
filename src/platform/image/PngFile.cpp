/*
 * Reads and writes PNG files through libpng's simplified API, where a png_image carries the size,
 * format and error text of one operation. Reading has two stages: beginRead opens the file and
 * takes in the header, then readPngSize stops there while readPng decodes the pixels. Failures
 * come back as false, with the message copied out if the caller passed an error string.
 */
#include "platform/image/PngFile.h"

#include <cstring>

#include <png.h>

namespace turf {

bool writePng(const std::string& path, int width, int height, int channels, const std::uint8_t* pixels,
              bool bottomUp, std::string* error) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) || pixels == nullptr) {
        if (error != nullptr) {
            *error = "no pixels to write";
        }
        return false;
    }
    png_image image;
    // libpng expects the structure zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // A negative stride tells libpng the rows run from the bottom up.
    const png_int_32 stride = (bottomUp ? -1 : 1) * width * channels;
    // For an RGBA image 2 pixels wide the stride is 8 bytes, or -8 from the bottom up. In both
    // cases pixels points to the start of the buffer.
    if (png_image_write_to_file(&image, path.c_str(), 0, pixels, stride, nullptr) == 0) {
        if (error != nullptr) {
            *error = image.message;
        }
        png_image_free(&image);
        return false;
    }
    return true;
}

namespace {

// Reads the header into `image`; false with `error` set when the file is not a PNG.
bool beginRead(const std::string& path, png_image& image, std::string* error) {
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        if (error != nullptr) {
            *error = image.message;
        }
        return false;
    }
    return true;
}

} // namespace

bool readPngSize(const std::string& path, int& width, int& height, std::string* error) {
    png_image image;
    if (!beginRead(path, image, error)) {
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    // No finish call follows to release the reader's state, so it is freed here.
    png_image_free(&image);
    return true;
}

bool readPng(const std::string& path, PngImage& out, std::string* error) {
    png_image image;
    if (!beginRead(path, image, error)) {
        return false;
    }
    // The format must be set before PNG_IMAGE_SIZE, which depends on it: 2 by 3 pixels as RGBA
    // take 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.channels = 4;
    out.data.assign(PNG_IMAGE_SIZE(image), 0);
    // A stride of 0 means tightly packed rows, top row first. On failure out has already been
    // resized, so its contents must not be used.
    if (png_image_finish_read(&image, nullptr, out.data.data(), 0, nullptr) == 0) {
        if (error != nullptr) {
            *error = image.message;
        }
        png_image_free(&image);
        return false;
    }
    return true;
}

} // namespace turf
