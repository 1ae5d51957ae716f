#include "platform/render/RenderSettings.h"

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
    const std::string& file_;
};

} // namespace

RenderSettings RenderSettings::fromJson(const nlohmann::json& doc, const std::string& file) {
    SettingsReader read(file);
    RenderSettings s;
    if (!doc.is_object()) {
        read.fail("", "expected an object");
    }
    bool fogGiven = false, linearGiven = false, densityGiven = false;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "ambientColor") {
            s.ambientColor = read.color(v, key);
        } else if (key == "clearColor") {
            s.clearColor = read.color(v, key);
        } else if (key == "fogColor") {
            s.fogColor = read.color(v, key);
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
        s.fog = linearGiven ? Fog::Linear : densityGiven ? Fog::Exponential : Fog::None;
    }
    if (s.fog == Fog::Linear && s.fogEnd <= s.fogStart) {
        read.fail("fogEnd", "must be greater than fogStart");
    }
    if (s.fogDensity < 0) {
        read.fail("fogDensity", "must not be negative");
    }
    return s;
}

RenderSettings& RenderSettings::of(const Scene& scene) {
    return scene.requireSystem<RenderSettings>("render settings");
}

RenderSettings* RenderSettings::find(const Scene& scene) {
    return scene.system<RenderSettings>();
}

} // namespace turf
