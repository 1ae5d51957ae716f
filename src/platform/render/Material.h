#pragma once
// What a mesh is drawn with: a main colour times an optional texture, lit or unlit,
// opaque or blended.
//
// Material file (JSON), for materials several renderers share:
//   { "color": "#rrggbb" | [r, g, b(, a)], "transparent": false, "unlit": false,
//     "texture": "textures/brick.png", "tileSize": [6, 6.4] }
// "texture" is a PNG path relative to the asset root. "tileSize" (metres, both > 0)
// lays the texture out by size instead of by the mesh's own coordinates: one repeat
// covers that many metres of each face of the scaled mesh, across and up, counted from
// the face's lower left edge (walls keep their storeys however tall a building is).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/MathUtil.h"
#include "platform/render/Texture.h"

namespace turf {

class Material {
public:
    Material() = default;
    explicit Material(Color color) : color_(color) {}

    // The main colour. Opaque materials ignore its alpha.
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    // Blended with what lies behind, by the colour's alpha; drawn after opaque meshes.
    bool transparent() const { return transparent_; }
    void setTransparent(bool v) { transparent_ = v; }
    // Shown in its own colour, without light or shade.
    bool unlit() const { return unlit_; }
    void setUnlit(bool v) { unlit_ = v; }

    // Multiplied with the colour; none draws the colour alone.
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Texture> t) { texture_ = std::move(t); }
    // Metres one repeat of the texture covers; none uses the mesh's coordinates.
    const std::optional<Vec2>& tileSize() const { return tileSize_; }
    void setTileSize(std::optional<Vec2> size) { tileSize_ = size; }

    // Loads a texture by its path relative to the asset root.
    using TextureLoader = std::function<std::shared_ptr<const Texture>(const std::string&)>;
    // Throws std::runtime_error naming what is wrong.
    static Material fromJson(const nlohmann::json& document, const TextureLoader& loadTexture = {});

private:
    Color color_{};
    bool transparent_ = false;
    bool unlit_ = false;
    std::shared_ptr<const Texture> texture_;
    std::optional<Vec2> tileSize_;
};

// A material file as an asset: every renderer naming the same file shares this one
// material until it asks for its own copy (MeshRenderer::material()).
struct SharedMaterial {
    std::shared_ptr<Material> material;
    static std::shared_ptr<SharedMaterial> loadFile(const std::string& path,
                                                    const Material::TextureLoader& loadTexture = {});
};

} // namespace turf
