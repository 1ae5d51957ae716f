/*
 * Flattens the box into the XY plane, from the transform as it stands at the call.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/scene/Transform.h"

namespace turf {

ColliderShape2D BoxCollider2D::worldShape() const {
    const Vec3 scale = transform().lossyScale();
    const Vec3 x = transform().rotation() * math::kRight;
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Box;
    s.center = worldCenter();
    const Vec2 axis{x.x, x.y};
    // Turned 90 degrees about Y, the X axis has no length in the plane and cannot be normalized.
    s.axisX = math::sqrMagnitude(axis) > 1e-12f ? glm::normalize(axis) : Vec2(1.0f, 0.0f);
    s.halfExtents = size() * 0.5f * glm::abs(Vec2(scale.x, scale.y));
    return s;
}

} // namespace turf
