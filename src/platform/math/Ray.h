#pragma once

#include "platform/math/MathUtil.h"

namespace turf {

// A half-line: an origin and a unit direction (normalised on construction; a zero
// direction stays zero).
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vec3& o, const Vec3& d) : origin(o), direction(math::normalizedOrZero(d)) {}

    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

} // namespace turf
