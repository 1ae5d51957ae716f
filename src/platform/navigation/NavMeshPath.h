#pragma once

#include <vector>

#include "platform/math/MathUtil.h"

namespace turf {

enum class NavMeshPathStatus {
    Complete, // ends at the requested point (or the mesh point nearest to it)
    Partial,  // the target cannot be reached; ends at the closest reachable point
    Invalid,  // no mesh, or no mesh near the start
};

// A walkable route as the corners an agent turns at, from start to end.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vec3> corners;

    // Sum of the corner-to-corner distances; 0 for an invalid path.
    float length() const {
        float total = 0.0f;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            total += glm::distance(corners[i - 1], corners[i]);
        }
        return total;
    }
};

} // namespace turf
