#pragma once

#include <array>
#include <cmath>

#include "platform/math/MathUtil.h"
#include "platform/math/Ray.h"

namespace turf {

// The plane of points p with dot(normal, p) + distance == 0. The normal is a unit
// vector; its side of the plane is the positive side.
struct Plane {
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vec3& n, float d) : normal(n), distance(d) {}
    // Through `point`, facing `inNormal` (normalised here).
    Plane(const Vec3& inNormal, const Vec3& point)
        : normal(math::normalizedOrZero(inNormal)), distance(-glm::dot(normal, point)) {}

    // Signed: positive on the side the normal points to.
    float getDistanceToPoint(const Vec3& p) const { return glm::dot(normal, p) + distance; }
    bool getSide(const Vec3& p) const { return getDistanceToPoint(p) > 0.0f; }

    // Where the ray meets the plane. Only a hit at a positive distance along the ray
    // counts; a ray parallel to the plane never hits. `enter` is the distance along
    // the ray (0 when parallel; negative when the plane lies behind the origin).
    bool raycast(const Ray& ray, float& enter) const {
        const float along = glm::dot(ray.direction, normal);
        const float towards = -glm::dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-6f) {
            enter = 0.0f;
            return false;
        }
        enter = towards / along;
        return enter > 0.0f;
    }
};

// The six planes of a view-projection's frustum (left, right, bottom, top, near, far),
// facing inward: a point is inside when every signed distance is >= 0.
inline std::array<Plane, 6> frustumPlanesOf(const Mat4& viewProjection) {
    const Mat4& m = viewProjection;
    auto row = [&m](int i) {
        return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
    };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const std::array<Vec4, 6> raw = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes;
    for (std::size_t i = 0; i < 6; ++i) {
        const Vec3 n(raw[i]);
        const float len = glm::length(n);
        planes[i] = len > 0 ? Plane(n / len, raw[i].w / len) : Plane(n, raw[i].w);
    }
    return planes;
}

} // namespace turf
