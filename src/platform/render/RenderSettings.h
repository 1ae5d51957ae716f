#pragma once
// A scene's light and air: the ambient light, the sky, the fog and the clear colour used
// by cameras that set none. Read from the scene file's "settings": { "render": { ... } }:
//   "ambientColor", "clearColor", "fogColor": colours
//   "ambientGroundColor": ambient light from below (left out: the same as ambientColor)
//   "skyZenith", "skyHorizon": with both, perspective cameras that clear to a colour show
//          a sky fading from the horizon up, the sun in it; the fog then defaults to the
//          horizon's colour so distant streets melt into it
//   "fog": "none" | "linear" | "exponential" | "exponentialSquared"
//          (left out: linear when fogStart/fogEnd are given, exponential with fogDensity)
//   "fogStart", "fogEnd" (metres, linear), "fogDensity" (exponential)
//   "shadowDistance": metres round the camera's focus that the sun's shadows cover (> 0)
//   "detailDistance": metres from a camera beyond which small static props (lamps,
//          benches, parked cars) are not drawn (> 0; left out: no limit)
//
// Wetness (0 dry .. 1 pouring, set at run time by the weather) dims the sun, greys the
// sky and brings the fog closer; air() gives the light and air with it applied.

#include <limits>
#include <optional>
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
    std::optional<Color> ambientGroundColor;
    std::optional<Color> skyZenith;
    std::optional<Color> skyHorizon;
    float shadowDistance = 40.0f;
    float detailDistance = std::numeric_limits<float>::max();
    float wetness = 0.0f; // 0..1, clamped by air()

    // The light and air as drawn, wetness applied.
    struct Air {
        float sunFactor = 1; // times the light's own colour and intensity
        Color ambientSky;
        Color ambientGround;
        Color fogColor;
        float fogStart = 0;
        float fogEnd = 0;
        float fogDensity = 0;
        bool sky = false;
        Color zenith;
        Color horizon;
    };
    Air air() const;

    // Throws SceneLoadError naming the file and the field.
    static RenderSettings fromJson(const nlohmann::json& doc, const std::string& file);
    // The settings of a scene, which must have them (every scene set up with
    // registerRender does): throws std::logic_error naming the scene otherwise.
    static RenderSettings& of(const Scene& scene);
    // The settings of a scene; null when the scene has none.
    static RenderSettings* find(const Scene& scene);
};

} // namespace turf
