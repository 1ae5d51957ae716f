#pragma once
// Whether bounds can be seen through a frustum (planes facing inward, as
// frustumPlanesOf gives them). Conservative: near a corner of the frustum a volume may
// pass that lies just outside.

#include <array>

#include "platform/math/Plane.h"

namespace turf::render {

inline bool sphereVisible(const std::array<Plane, 6>& planes, const Vec3& centre, float radius) {
    for (const Plane& p : planes) {
        if (p.getDistanceToPoint(centre) < -radius) {
            return false;
        }
    }
    return true;
}

inline bool boxVisible(const std::array<Plane, 6>& planes, const Vec3& min, const Vec3& max) {
    for (const Plane& p : planes) {
        // The corner furthest along the plane's normal.
        const Vec3 far{p.normal.x >= 0 ? max.x : min.x, p.normal.y >= 0 ? max.y : min.y,
                       p.normal.z >= 0 ? max.z : min.z};
        if (p.getDistanceToPoint(far) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace turf::render
