/*
 * Reads materials and colours from JSON, strictly: a wrong type or an unknown field throws
 * std::runtime_error instead of falling back to a default. A material is checked for unknown keys
 * first, then filled field by field, with textures fetched through the loader the caller passes
 * in. Loading a file wraps the result in a shared holder, and errors pass through to the caller.
 */
#include "platform/render/Material.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/render/JsonColor.h"
#include "platform/scenefile/JsonFile.h"

namespace turf {

namespace {

// A missing key means false, but a present one must be a real boolean: 1 or "true" is refused.
bool flag(const nlohmann::json& doc, const char* key) {
    if (!doc.contains(key)) {
        return false;
    }
    if (!doc[key].is_boolean()) {
        throw std::runtime_error(std::string("\"") + key + "\" must be true or false");
    }
    return doc[key].get<bool>();
}

Vec2 tileSizeFrom(const nlohmann::json& v) {
    // The shape is tested before the elements are read. Sizes are compared as floats, so 1e-50,
    // which rounds to 0, is refused as well.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() || v[0].get<float>() <= 0 ||
        v[1].get<float>() <= 0) {
        throw std::runtime_error("\"tileSize\" must be [width, height] in metres, both above 0");
    }
    return {v[0].get<float>(), v[1].get<float>()};
}

std::shared_ptr<const Texture> textureFrom(const nlohmann::json& v, const Material::TextureLoader& load) {
    // The suffix test is case-sensitive: "a.PNG" is refused.
    if (!v.is_string() || !v.get<std::string>().ends_with(".png")) {
        throw std::runtime_error("\"texture\" must be the path of a .png file");
    }
    if (!load) {
        throw std::runtime_error("textures cannot be loaded here");
    }
    const std::string path = v.get<std::string>();
    try {
        return load(path);
    } catch (const std::exception& e) {
        // Adds the path, so that the message tells which texture failed.
        throw std::runtime_error("cannot load texture '" + path + "': " + e.what());
    }
}

} // namespace

Material Material::fromJson(const nlohmann::json& doc, const TextureLoader& loadTexture) {
    if (!doc.is_object()) {
        throw std::runtime_error("a material file must hold a JSON object");
    }
    // A misspelt key such as "colour" fails here rather than being quietly ignored.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& k = it.key();
        if (k != "color" && k != "transparent" && k != "unlit" && k != "texture" && k != "tileSize") {
            throw std::runtime_error("unknown material field \"" + it.key() + "\"");
        }
    }
    Material m;
    if (doc.contains("color")) {
        m.setColor(render::colorFromJson(doc["color"]));
    }
    m.setTransparent(flag(doc, "transparent"));
    m.setUnlit(flag(doc, "unlit"));
    if (doc.contains("texture")) {
        m.setTexture(textureFrom(doc["texture"], loadTexture));
    }
    if (doc.contains("tileSize")) {
        m.setTileSize(tileSizeFrom(doc["tileSize"]));
    }
    return m;
}

std::shared_ptr<SharedMaterial> SharedMaterial::loadFile(const std::string& path,
                                                         const Material::TextureLoader& loadTexture) {
    const nlohmann::json doc = readJsonFile(path);
    auto shared = std::make_shared<SharedMaterial>();
    shared->material = std::make_shared<Material>(Material::fromJson(doc, loadTexture));
    return shared;
}

namespace render {

namespace {
// Range is not limited to 0..1 here: 2.5 passes through unchanged.
float channel(const nlohmann::json& v) {
    const auto value = floatIn(v);
    if (!value) {
        throw std::runtime_error("colour channels must be numbers (at most 3.4e38 either way)");
    }
    return *value;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}
} // namespace

Color colorFromJson(const nlohmann::json& v) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
            throw std::runtime_error("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
        }
        // Alpha stays 1 when the string has only six digits.
        float c[4] = {1, 1, 1, 1};
        // Takes two digits per channel after the '#'. "#ff8000" has size 7, so i runs 1, 3, 5 and
        // gives 255, 128 and 0, that is 1, about 0.502 and 0.
        for (std::size_t i = 1, k = 0; i + 1 < s.size(); i += 2, ++k) {
            const int hi = hexDigit(s[i]);
            const int lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) {
                throw std::runtime_error("bad hexadecimal digit in colour");
            }
            c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return {c[0], c[1], c[2], c[3]};
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
        throw std::runtime_error("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
    }
    return {channel(v[0]), channel(v[1]), channel(v[2]), v.size() == 4 ? channel(v[3]) : 1.0f};
}

} // namespace render
} // namespace turf
