#pragma once
// What a mesh is drawn with: a main colour, lit or unlit, opaque or blended.
//
// Material file (JSON), for materials several renderers share:
//   { "color": "#rrggbb" | [r, g, b(, a)], "transparent": false, "unlit": false }

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/MathUtil.h"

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

    // Throws std::runtime_error naming what is wrong.
    static Material fromJson(const nlohmann::json& document);

private:
    Color color_{};
    bool transparent_ = false;
    bool unlit_ = false;
};

// A material file as an asset: every renderer naming the same file shares this one
// material until it asks for its own copy (MeshRenderer::material()).
struct SharedMaterial {
    std::shared_ptr<Material> material;
    static std::shared_ptr<SharedMaterial> loadFile(const std::string& path);
};

} // namespace turf
