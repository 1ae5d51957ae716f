/*
 * Keeps a sphere's radius non-negative, reports a shape change only when the radius really
 * differs, and applies the object's world scale when the shape is asked for.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/scene/Transform.h"

namespace turf {

void SphereCollider::setRadius(float radius) {
    const float r = glm::abs(radius);
    if (r != radius_) {
        radius_ = r;
        shapeChanged();
    }
}

ColliderShape SphereCollider::shape() const {
    const Vec3 scale = transform().lossyScale();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius_ * largestAbs(scale.x, largestAbs(scale.y, scale.z));
    return s;
}

} // namespace turf
