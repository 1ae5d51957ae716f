/*
 * Makes sprites from PNG files, JSON colour descriptions or pixels in memory. loadFile() picks the
 * route by file extension: a colour sprite gets its single pixel at once, while a PNG sprite keeps
 * only its path and size until pixels() decodes it. The once flag decoded_ guards that step, so
 * sprites built from pixels must use the flag up in their constructor. Load errors throw, but a
 * failed later decode is logged and replaced by zeros.
 */
#include "platform/ui/Sprite.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <png.h>

#include "platform/base/Log.h"
#include "platform/scenefile/JsonFile.h"

namespace turf {

namespace {

// Atomic, so sprites created on different threads still get different ids. Counting starts at 1.
std::uint64_t nextSpriteId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Clamps first because a value outside 0 to 255 would wrap in the cast. 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Only s is lowered, so the suffix must be passed in lower case: "A.JSON" matches ".json".
bool endsWith(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) {
            return false;
        }
    }
    return true;
}

// Width and height from the header; throws when the file is not a PNG.
std::pair<int, int> readPngSize(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        throw std::runtime_error(path + ": " + image.message);
    }
    // Frees the reader's state, since only the header is wanted; width and height are plain fields
    // and stay readable.
    png_image_free(&image);
    return {static_cast<int>(image.width), static_cast<int>(image.height)};
}

std::vector<std::uint8_t> decodePng(const std::string& path, int width, int height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        throw std::runtime_error(path + ": " + image.message);
    }
    // The sprite has already reported its size and byteCount() depends on it, so a file replaced
    // by one of other dimensions is refused.
    if (static_cast<int>(image.width) != width || static_cast<int>(image.height) != height) {
        png_image_free(&image);
        throw std::runtime_error(path + ": the picture changed size since it was loaded");
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A negative row stride stores the rows bottom-up.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr) == 0) {
        // Copies the message out before the image is released. On success png_image_finish_read
        // releases the reader's state itself.
        const std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error(path + ": " + message);
    }
    return pixels;
}

Color parseColor(const nlohmann::json& v, const std::string& path) {
    const auto bad = [&] {
        return std::runtime_error(path + ": \"color\" must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
    };
    Color c;
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
            throw bad();
        }
        float channels[4] = {1, 1, 1, 1};
        // Reads two hex digits per channel. "#ff8800" visits i = 1, 3, 5 and gives 1, 136 / 255 =
        // 0.533 and 0; the fourth channel keeps its preset 1, so the colour is opaque.
        for (std::size_t i = 1, ch = 0; i + 1 < s.size(); i += 2, ++ch) {
            try {
                channels[ch] = static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
            } catch (const std::exception&) {
                throw bad();
            }
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
        throw bad();
    }
    // Checks each element before the dereferences below. Range is not checked here: channel()
    // clamps when the pixel is made.
    for (const auto& n : v) {
        if (!floatIn(n)) {
            throw bad();
        }
    }
    c.r = *floatIn(v[0]);
    c.g = *floatIn(v[1]);
    c.b = *floatIn(v[2]);
    c.a = v.size() == 4 ? *floatIn(v[3]) : 1.0f;
    return c;
}

std::shared_ptr<const Sprite> loadColorSprite(const std::string& path) {
    nlohmann::json j;
    try {
        j = readJsonFile(path);
    } catch (const JsonError& e) {
        // Rethrown as runtime_error so that callers of loadFile() meet the same type as for a bad
        // PNG.
        throw std::runtime_error(path + ": " + e.what());
    }
    if (!j.is_object() || !j.contains("color")) {
        throw std::runtime_error(path + ": expected an object with a \"color\"");
    }
    Vec2 size(1.0f);
    if (j.contains("size")) {
        const auto& s = j["size"];
        if (!s.is_array() || s.size() != 2 || !floatIn(s[0]) || !floatIn(s[1])) {
            throw std::runtime_error(path + ": \"size\" must be [width, height]");
        }
        size = {*floatIn(s[0]), *floatIn(s[1])};
    }
    return Sprite::solid(parseColor(j["color"], path), size);
}

} // namespace

Sprite::Sprite(int width, int height, std::vector<std::uint8_t> rgbaBottomUp)
    : width_(width), height_(height), size_(static_cast<float>(width), static_cast<float>(height)),
      pixels_(std::move(rgbaBottomUp)), id_(nextSpriteId()) {
    // The sign tests come first because byteCount() converts to size_t, where a negative width
    // would become huge.
    if (width_ <= 0 || height_ <= 0 || pixels_.size() != byteCount()) {
        throw std::invalid_argument("sprite pixels do not match its size");
    }
    // Uses up the flag, as the pixels are already here. Without this, pixels() would try to decode
    // the empty path_ and overwrite them.
    std::call_once(decoded_, [] {});
}

Sprite::Sprite(FromPng, std::string path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height),
      size_(static_cast<float>(width), static_cast<float>(height)), id_(nextSpriteId()) {}

const std::vector<std::uint8_t>& Sprite::pixels() const {
    // Concurrent first callers wait for one decode. The error is caught inside because an
    // exception leaving call_once leaves the flag unset, and every later call would read the file
    // and fail again.
    std::call_once(decoded_, [this] {
        try {
            pixels_ = decodePng(path_, width_, height_);
        } catch (const std::runtime_error& e) {
            log::warning(std::string("ui: ") + e.what() + "; the picture shows as transparent");
            pixels_.assign(byteCount(), 0);
        }
    });
    return pixels_;
}

std::shared_ptr<const Sprite> Sprite::solid(const Color& color, Vec2 size) {
    auto sprite = std::make_shared<Sprite>(
        1, 1,
        std::vector<std::uint8_t>{channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
    // Replaces the 1 x 1 size set by the constructor. A [64, 64] colour sprite thus has size() 64
    // x 64 but width() 1 and four bytes of pixels.
    sprite->size_ = size;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::loadFile(const std::string& path) {
    if (endsWith(path, ".json")) {
        return loadColorSprite(path);
    }
    // Reading the header now makes a missing or non-PNG file fail at load rather than at first
    // use.
    const auto [width, height] = readPngSize(path);
    return std::make_shared<Sprite>(FromPng{}, path, width, height);
}

} // namespace turf
