#pragma once
// A scene's light and air: the ambient light, the fog and the clear colour used by
// cameras that set none. Read from the scene file's "settings": { "render": { ... } }:
//   "ambientColor", "clearColor", "fogColor": colours
//   "fog": "none" | "linear" | "exponential" | "exponentialSquared"
//          (left out: linear when fogStart/fogEnd are given, exponential with fogDensity)
//   "fogStart", "fogEnd" (metres, linear), "fogDensity" (exponential)

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/MathUtil.h"
#include "platform/scene/SceneSystem.h"

namespace turf {

class Scene;

class RenderSettings final : public SceneSystem {
public:
    enum class Fog { None, Linear, Exponential, ExponentialSquared };

    Color ambientColor{0.42f, 0.45f, 0.5f, 1.0f};
    Color clearColor{0.53f, 0.68f, 0.85f, 1.0f};
    Fog fog = Fog::None;
    Color fogColor{0.7f, 0.75f, 0.8f, 1.0f};
    float fogStart = 50.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;

    // Throws SceneLoadError naming the file and the field.
    static RenderSettings fromJson(const nlohmann::json& doc, const std::string& file);
    // The settings of a scene, which must have them (every scene set up with
    // registerRender does): throws std::logic_error naming the scene otherwise.
    static RenderSettings& of(const Scene& scene);
    // The settings of a scene; null when the scene has none.
    static RenderSettings* find(const Scene& scene);
};

} // namespace turf
