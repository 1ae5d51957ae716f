#pragma once

#include "platform/math/MathUtil.h"

namespace turf {

// An axis-aligned box in world space: a centre and the half size along each axis.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};

    static Bounds fromMinMax(const Vec3& min, const Vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    // Points on the surface count as inside.
    bool contains(const Vec3& point) const;
    bool intersects(const Bounds& other) const;
};

} // namespace turf
