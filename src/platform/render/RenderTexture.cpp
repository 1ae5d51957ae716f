/*
 * Creates render texture descriptions, from code or from a JSON file, without touching the GPU.
 * The constructor clamps sizes, while loadFile checks them first and throws on a bad field.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/scenefile/JsonFile.h"

namespace turf {

namespace {
std::uint64_t nextTextureId() {
    // Ids start at 1, so 0 is never a texture's id.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

int dimension(const nlohmann::json& doc, const char* key) {
    // A missing key fails here too, as does 512.0, which JSON reads as a floating-point number.
    if (!doc.contains(key) || !doc[key].is_number_integer()) {
        throw std::runtime_error(std::string("\"") + key + "\" must be a whole number of pixels");
    }
    // Read wide and range-checked before narrowing, so a huge number cannot wrap into a valid int.
    const auto v = doc[key].get<long long>();
    if (v < 1 || v > 8192) {
        throw std::runtime_error(std::string("\"") + key + "\" must be 1 to 8192 pixels");
    }
    return static_cast<int>(v);
}
} // namespace

// A size of 0 by 9000 becomes 1 by 8192.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 1, 8192)), height_(std::clamp(height, 1, 8192)), id_(nextTextureId()) {}

std::shared_ptr<RenderTexture> RenderTexture::loadFile(const std::string& path) {
    const nlohmann::json doc = readJsonFile(path);
    if (!doc.is_object()) {
        throw std::runtime_error("a render texture file must hold a JSON object");
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "width" && it.key() != "height") {
            throw std::runtime_error("unknown render texture field \"" + it.key() + "\"");
        }
    }
    return std::make_shared<RenderTexture>(dimension(doc, "width"), dimension(doc, "height"));
}

} // namespace turf
