/*
 * Builds, blends and takes apart quaternion rotations, with angles in degrees, and adds small
 * vector and float helpers. euler and eulerAngles share one order, z applied first, then x, then
 * y, so a change to one needs the same change in the other.
 */
#include "platform/math/MathUtil.h"

#include <cmath>

namespace turf::math {

Quat identity() {
    return Quat(1, 0, 0, 0);
}

Quat angleAxis(float degrees, const Vec3& axis) {
    // The axis may have any length but zero.
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quat euler(const Vec3& d) {
    // The axes are unit already; animation calls this for every bone of every frame.
    const Quat qx = glm::angleAxis(d.x * kDeg2Rad, kRight);
    const Quat qy = glm::angleAxis(d.y * kDeg2Rad, kUp);
    const Quat qz = glm::angleAxis(d.z * kDeg2Rad, kForward);
    return glm::normalize(qy * qx * qz);
}

static float wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) {
        w += 360.0f;
    }
    // A tiny negative angle plus 360 can round to exactly 360, which has to become 0 to keep the
    // result below 360.
    if (w >= 360.0f) {
        w -= 360.0f;
    }
    return w;
}

Vec3 eulerAngles(const Quat& q) {
    // R = Ry * Rx * Rz; m[col][row] in glm.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float r12 = m[2][1];
    const float sx = clamp(-r12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0;
    float z = 0;
    // Near 90 degrees of pitch the cosine of x approaches 0, and with it both arguments of each
    // atan2, so y and z could no longer be told apart.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the heading.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    if (sqrMagnitude(forward) < 1e-12f) {
        return identity();
    }
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    if (sqrMagnitude(x) < 1e-12f) {
        // Up and forward are parallel: pick any perpendicular right.
        x = glm::cross(std::fabs(z.y) < 0.99f ? kUp : kRight, z);
    }
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    glm::mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

Quat lerpClamped(const Quat& a, const Quat& b, float t) {
    t = clamp01(t);
    Quat target = b;
    // q and -q are the same rotation; flipping b to the side of a blends along the shorter way.
    if (glm::dot(a, b) < 0) {
        target = -b;
    }
    Quat r(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t,
           a.z + (target.z - a.z) * t);
    return glm::normalize(r);
}

bool approximatelyEqual(const Vec3& a, const Vec3& b) {
    return sqrMagnitude(a - b) < kVectorEqualitySqr;
}
bool approximatelyEqual(const Vec2& a, const Vec2& b) {
    return sqrMagnitude(a - b) < kVectorEqualitySqr;
}

Vec3 normalizedOrZero(const Vec3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3(0);
}

Vec2 normalizedOrZero(const Vec2& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec2(0);
}

float unsignedAngle(const Vec3& from, const Vec3& to) {
    const float denominator = std::sqrt(sqrMagnitude(from) * sqrMagnitude(to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    const float cosine = clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRad2Deg;
}

float clamp(float v, float lo, float hi) {
    if (v < lo) {
        return lo;
    }
    if (v > hi) {
        return hi;
    }
    return v;
}

float clamp01(float v) {
    return clamp(v, 0.0f, 1.0f);
}

int roundHalfEven(float v) {
    const double d = v;
    const double floor = std::floor(d);
    const double diff = d - floor;
    if (diff > 0.5) {
        return static_cast<int>(floor + 1);
    }
    if (diff < 0.5) {
        return static_cast<int>(floor);
    }
    // Only exact halves get here: 2.5 has the even floor 2 and stays 2, 3.5 goes to 4, and -2.5
    // has the odd floor -3 and goes to -2.
    const auto f = static_cast<long long>(floor);
    return static_cast<int>(f % 2 == 0 ? f : f + 1);
}

float moveTowards(float current, float target, float maxDelta) {
    // Landing on the target prevents overshoot: from 0 to 10 in steps of 3 gives 3, 6, 9, 10.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

} // namespace turf::math
