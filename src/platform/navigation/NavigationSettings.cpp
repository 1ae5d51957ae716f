/*
 * Turns the navigation object of a scene's settings into a NavigationSettings, starting from the
 * defaults and overwriting only the keys present. Whole-number crowd sizes take their own path;
 * the float settings go through a table that pairs each key with its member and upper limit. The
 * first bad entry throws, so a caller gets either fully checked settings or none.
 */
#include "platform/navigation/NavigationSettings.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/scenefile/SceneLoadError.h"

namespace turf {

namespace {
// Accepts 1 to 8192. For unsigned values one comparison covers both ends: 8192 gives 8191 and
// passes, 8193 gives 8192 and fails, and 0 wraps to the largest 64-bit value and fails. A value
// such as 2.0 is rejected earlier, as it is not stored as an integer.
int readAgentCount(const nlohmann::json& value, const std::string& file, const std::string& field) {
    constexpr int kLimit = NavigationSettings::kMaxCrowdAgents;
    if (!value.is_number_integer()) {
        throw SceneLoadError(file, "", field, "expected a whole number of agents");
    }
    // Compared wide, so that a huge number is rejected rather than wrapped.
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() - 1 < std::uint64_t{kLimit}
                             : value.get<std::int64_t>() >= 1 && value.get<std::int64_t>() <= kLimit;
    if (!inRange) {
        throw SceneLoadError(file, "", field,
                             "the crowd holds 1 to " + std::to_string(kLimit) + " agents, not " +
                                 value.dump());
    }
    return value.get<int>();
}
} // namespace

NavigationSettings NavigationSettings::fromSceneSettings(const nlohmann::json& settings,
                                                         const std::string& file) {
    NavigationSettings out;
    if (!settings.is_object() || !settings.contains("navigation")) {
        return out;
    }
    const nlohmann::json& nav = settings.at("navigation");
    if (!nav.is_object()) {
        throw SceneLoadError(file, "", "settings.navigation", "expected an object");
    }
    // Upper limits keep the voxel grid meaningful: a slope of 90 degrees or more would
    // make walls walkable.
    struct Key {
        // Must match the scene file's spelling exactly; a new float setting needs a row in the
        // table below.
        const char* name;
        float NavigationSettings::*member;
        float maxExclusive;
    };
    const std::array<Key, 6> keys = {{{"agentRadius", &NavigationSettings::agentRadius, 1e6f},
                                      {"agentHeight", &NavigationSettings::agentHeight, 1e6f},
                                      {"agentMaxClimb", &NavigationSettings::agentMaxClimb, 1e6f},
                                      {"agentMaxSlope", &NavigationSettings::agentMaxSlope, 90.0f},
                                      {"cellSize", &NavigationSettings::cellSize, 1e6f},
                                      {"cellHeight", &NavigationSettings::cellHeight, 1e6f}}};
    for (const auto& [name, value] : nav.items()) {
        const std::string field = "settings.navigation." + name;
        // Handled ahead of the table, which can only point at float members. The two are not
        // compared with each other: a denseCrowdFrom above maxAgents just means the coarse
        // avoidance is not reached.
        if (name == "maxAgents" || name == "denseCrowdFrom") {
            (name == "maxAgents" ? out.maxAgents : out.denseCrowdFrom) = readAgentCount(value, file, field);
            continue;
        }
        const Key* key = nullptr;
        for (const Key& k : keys) {
            if (name == k.name) {
                key = &k;
            }
        }
        if (key == nullptr) {
            throw SceneLoadError(file, "", field, "unknown navigation setting");
        }
        if (!value.is_number()) {
            throw SceneLoadError(file, "", field, "expected a number");
        }
        const float v = value.get<float>();
        // A climb of 0 is allowed (flat worlds); every size must be positive.
        const bool mayBeZero = key->member == &NavigationSettings::agentMaxClimb;
        // The checks run on the converted float, so a tiny positive size that rounds to 0 is
        // rejected. Both conditions are negated comparisons, which a NaN would fail too. A slope
        // of 90 is out and 89.9 is in; a climb of 0 is in and a cellSize of 0 is out.
        if (!(mayBeZero ? v >= 0.0f : v > 0.0f) || !(v < key->maxExclusive)) {
            throw SceneLoadError(file, "", field, "value out of range");
        }
        out.*(key->member) = v;
    }
    return out;
}

} // namespace turf
