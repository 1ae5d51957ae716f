/*
 * Stores a box's local size and works out its scaled half extents on request.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/scene/Transform.h"

namespace turf {

void BoxCollider::setSize(const Vec3& size) {
    const Vec3 s = glm::abs(size);
    if (s != size_) {
        size_ = s;
        shapeChanged();
    }
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // A mirrored scale still gives positive extents: size 2 at scale -3 gives 3.
    s.halfExtents = size_ * 0.5f * glm::abs(transform().lossyScale());
    return s;
}

} // namespace turf
