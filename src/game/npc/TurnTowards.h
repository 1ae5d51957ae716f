#pragma once

#include "platform/scene/Transform.h"

namespace turf {

// Turns a fighter toward a point on the horizontal plane: the look rotation along the
// flattened direction, approached by a clamped, normalised interpolation of 4 × dt.
inline void TurnTowards(Transform& self, const Vec3& target, float deltaTime) {
    Vec3 direction = math::normalizedOrZero(target - self.position());
    direction.y = 0;
    const Quat look = math::lookRotation(direction, math::kUp);
    self.setRotation(math::lerpClamped(self.rotation(), look, 4 * deltaTime));
}

} // namespace turf
