#pragma once
// Internal: closed triangle meshes of collider solids in world space, for the static
// geometry handed to the navigation mesh.

#include <vector>

#include "platform/physics/Collider.h"

namespace turf::detail {

// Appends the solid placed at `center`, turned by `rotation`. Triangles wind so that
// cross(b − a, c − a) points outward.
void appendMesh(const ColliderShape& shape, const Vec3& center, const Quat& rotation,
                std::vector<Vec3>& vertices, std::vector<int>& triangles);

} // namespace turf::detail
