/*
 * Overlap tests that compare centre distances with half sizes, axis by axis.
 */
#include "platform/physics/Bounds.h"

namespace turf {

bool Bounds::contains(const Vec3& point) const {
    const Vec3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::intersects(const Bounds& other) const {
    const Vec3 d = glm::abs(other.center - center);
    // Centres 3 apart with half sizes 1 and 2 just touch, which counts.
    const Vec3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

} // namespace turf
