/*
 * Turns a scene file's render block into light and air values, and works out how wetness alters
 * them. fromJson walks the keys once, storing each value and noting which fog fields were given,
 * then settles what depends on several keys: the fog mode, the sky pair and the fog colour.
 * SettingsReader converts single values and reports a bad one with its path in the file. air()
 * leaves the stored values as they are and derives the drawn ones afresh at each call, so wetness
 * can rise and fall without drift.
 */
#include "platform/render/RenderSettings.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/render/JsonColor.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/JsonFile.h"
#include "platform/scenefile/SceneLoadError.h"

namespace turf {

namespace {

class SettingsReader {
public:
    explicit SettingsReader(const std::string& file) : file_(file) {}

    // An empty key blames the whole block, as settings.render; the key fogEnd gives
    // settings.render.fogEnd.
    [[noreturn]] void fail(const std::string& key, const std::string& message) const {
        throw SceneLoadError(file_, "", "settings.render" + (key.empty() ? "" : "." + key), message);
    }
    float number(const nlohmann::json& v, const std::string& key) const {
        const auto value = floatIn(v);
        if (!value) {
            fail(key, "expected a number (at most 3.4e38 either way)");
        }
        return *value;
    }
    Color color(const nlohmann::json& v, const std::string& key) const {
        try {
            return render::colorFromJson(v);
        } catch (const std::runtime_error& e) {
            fail(key, e.what());
        }
    }

private:
    // Refers to the caller's string, so a reader must not outlive the fromJson call that made it.
    const std::string& file_;
};

} // namespace

RenderSettings RenderSettings::fromJson(const nlohmann::json& doc, const std::string& file) {
    SettingsReader read(file);
    RenderSettings s;
    if (!doc.is_object()) {
        read.fail("", "expected an object");
    }
    // These tell a value written in the file from a default, which the fields cannot: a file may
    // spell out fogStart as 50.
    bool fogGiven = false, linearGiven = false, densityGiven = false, fogColourGiven = false;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "ambientColor") {
            s.ambientColor = read.color(v, key);
        } else if (key == "ambientGroundColor") {
            s.ambientGroundColor = read.color(v, key);
        } else if (key == "skyZenith") {
            s.skyZenith = read.color(v, key);
        } else if (key == "skyHorizon") {
            s.skyHorizon = read.color(v, key);
        } else if (key == "shadowDistance") {
            s.shadowDistance = read.number(v, key);
            if (s.shadowDistance <= 0) {
                read.fail(key, "must be greater than 0");
            }
        } else if (key == "detailDistance") {
            s.detailDistance = read.number(v, key);
            if (s.detailDistance <= 0) {
                read.fail(key, "must be greater than 0");
            }
        } else if (key == "clearColor") {
            s.clearColor = read.color(v, key);
        } else if (key == "fogColor") {
            s.fogColor = read.color(v, key);
            fogColourGiven = true;
        } else if (key == "fogStart") {
            s.fogStart = read.number(v, key);
            linearGiven = true;
        } else if (key == "fogEnd") {
            s.fogEnd = read.number(v, key);
            linearGiven = true;
        } else if (key == "fogDensity") {
            s.fogDensity = read.number(v, key);
            densityGiven = true;
        } else if (key == "fog") {
            // A value that is not a string ends in the same error as an unknown mode.
            const std::string mode = v.is_string() ? v.get<std::string>() : "";
            if (mode == "none") {
                s.fog = Fog::None;
            } else if (mode == "linear") {
                s.fog = Fog::Linear;
            } else if (mode == "exponential") {
                s.fog = Fog::Exponential;
            } else if (mode == "exponentialSquared") {
                s.fog = Fog::ExponentialSquared;
            } else {
                read.fail(key, "expected \"none\", \"linear\", \"exponential\" or \"exponentialSquared\"");
            }
            fogGiven = true;
        } else {
            read.fail(key, "unknown render setting");
        }
    }
    if (!fogGiven) {
        // Start or end outranks density: fogStart with fogDensity gives linear, fogDensity alone
        // exponential. This and the checks below wait for the loop to end, so the order of the
        // keys does not matter.
        s.fog = linearGiven ? Fog::Linear : densityGiven ? Fog::Exponential : Fog::None;
    }
    // Defaults take part: a file with only fogStart 400 becomes linear and fails against the
    // default fogEnd of 300. Other modes ignore the pair.
    if (s.fog == Fog::Linear && s.fogEnd <= s.fogStart) {
        read.fail("fogEnd", "must be greater than fogStart");
    }
    if (s.fogDensity < 0) {
        read.fail("fogDensity", "must not be negative");
    }
    if (s.skyZenith.has_value() != s.skyHorizon.has_value()) {
        read.fail(s.skyZenith ? "skyHorizon" : "skyZenith", "a sky needs both skyZenith and skyHorizon");
    }
    if (s.skyHorizon && !fogColourGiven) {
        s.fogColor = *s.skyHorizon;
    }
    return s;
}

namespace {

// Towards the grey of the same brightness, scaled: colours under an overcast sky.
Color overcast(const Color& c, float amount, float brightness) {
    // The weights add up to 1, so a grey keeps its value before scaling. Brightness acts only
    // through amount: at amount 0 the colour comes back unchanged. Red 0.42, green 0.45, blue 0.5
    // with brightness 1.05 give a grey of about 0.469, and amount 0.5 moves red to about 0.444.
    const float grey = (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * brightness;
    return {c.r + (grey - c.r) * amount, c.g + (grey - c.g) * amount, c.b + (grey - c.b) * amount, c.a};
}

} // namespace

RenderSettings::Air RenderSettings::air() const {
    const float w = std::clamp(wetness, 0.0f, 1.0f);
    Air a;
    a.sunFactor = 1.0f - 0.55f * w;
    a.ambientSky = overcast(ambientColor, 0.5f * w, 1.05f);
    a.ambientGround = overcast(ambientGroundColor.value_or(ambientColor), 0.5f * w, 1.0f);
    a.fogColor = overcast(fogColor, 0.7f * w, 0.85f);
    a.fogStart = fogStart * (1.0f - 0.5f * w);
    // Shortens the dry range from the dry start, not from the start moved above. With 50 and 300
    // at full wetness, fog runs from 25 to 50 + 250 * 0.6 = 200; a start of zero or more thus
    // stays nearer than the end.
    a.fogEnd = fogStart + (fogEnd - fogStart) * (1.0f - 0.4f * w);
    a.fogDensity = fogDensity * (1.0f + 0.6f * w);
    a.sky = skyZenith.has_value() && skyHorizon.has_value();
    if (a.sky) {
        a.zenith = overcast(*skyZenith, 0.75f * w, 0.8f);
        a.horizon = overcast(*skyHorizon, 0.7f * w, 0.85f);
    }
    return a;
}

RenderSettings& RenderSettings::of(const Scene& scene) {
    return scene.requireSystem<RenderSettings>("render settings");
}

RenderSettings* RenderSettings::find(const Scene& scene) {
    return scene.system<RenderSettings>();
}

} // namespace turf
