/*
 * Stores the capsule's local measures, reporting only real changes, and scales them on request.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace turf {

void CapsuleCollider::setRadius(float radius) {
    const float r = glm::abs(radius);
    if (r != radius_) {
        radius_ = r;
        shapeChanged();
    }
}

void CapsuleCollider::setHeight(float height) {
    const float h = glm::abs(height);
    if (h != height_) {
        height_ = h;
        shapeChanged();
    }
}

void CapsuleCollider::setDirection(int axis) {
    const int a = std::clamp(axis, 0, 2);
    if (a != direction_) {
        direction_ = a;
        shapeChanged();
    }
}

ColliderShape CapsuleCollider::shape() const {
    const Vec3 scale = transform().lossyScale();
    const int a = direction_;
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.axis = a;
    // The modulo picks the two axes across the capsule: for direction 1, Z and X. Radius 0.5 at
    // scale (2, 1, -4) becomes 2.
    s.radius = radius_ * largestAbs(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    // In that example height 2 is raised to 4, a sphere.
    s.height = glm::max(height_ * glm::abs(scale[a]), 2.0f * s.radius);
    return s;
}

} // namespace turf
