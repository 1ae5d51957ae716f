#pragma once
// How the navigation mesh of a scene is built: the size of the agent it is made for and
// the size of the voxels the walkable surface is sampled with. Scene files set them in
// `settings.navigation`; every key is optional.

#include <string>

#include <nlohmann/json.hpp>

namespace turf {

struct NavigationSettings {
    // The crowd's places are allocated when the mesh is installed, about 3 KB each, so
    // the limit keeps a typo from reserving gigabytes.
    static constexpr int kMaxCrowdAgents = 8192;

    float agentRadius = 0.5f;    // metres kept free around walls
    float agentHeight = 2.0f;    // metres of head room an agent needs
    float agentMaxClimb = 0.4f;  // highest step, in metres, an agent walks up
    float agentMaxSlope = 45.0f; // steepest walkable slope, in degrees
    float cellSize = 0.2f;       // horizontal voxel size, in metres
    float cellHeight = 0.1f;     // vertical voxel size, in metres
    int maxAgents = 1024;        // agents walking at once [Limits: 1 <= value <= kMaxCrowdAgents]
    // From this many agents in the crowd on, each samples fewer velocities when it steers
    // around the others: in a packed crowd that sampling is most of the walking's cost,
    // and the finer steering is lost in the crush anyway. [Limits: 1 <= value <= kMaxCrowdAgents]
    int denseCrowdFrom = 64;

    // Reads `navigation` from a scene file's settings object (defaults when absent).
    // An unknown key or a bad value is a SceneLoadError naming the file and the field.
    static NavigationSettings fromSceneSettings(const nlohmann::json& settings, const std::string& file);
};

} // namespace turf
