#pragma once
// Internal: conversions between the engine's glm types and Bullet's. Includes Bullet;
// only the physics module's sources use it.

#include <btBulletDynamicsCommon.h>

#include "platform/math/MathUtil.h"

namespace turf::detail {

inline btVector3 toBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform toBt(const Vec3& position, const Quat& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}
inline Vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat toGlm(const btQuaternion& q) {
    return glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()));
}

} // namespace turf::detail
