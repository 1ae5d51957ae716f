/*
 * Builds the world circle from the current transform.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/scene/Transform.h"

namespace turf {

ColliderShape2D CircleCollider2D::worldShape() const {
    const Vec3 scale = transform().lossyScale();
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Circle;
    s.center = worldCenter();
    // A circle cannot stretch: radius 0.5 at scale (-3, 2) becomes 1.5.
    s.radius = radius() * glm::max(glm::abs(scale.x), glm::abs(scale.y));
    return s;
}

} // namespace turf
