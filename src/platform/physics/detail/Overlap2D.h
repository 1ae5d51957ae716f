#pragma once
// Internal: overlap tests of 2D shapes. Touching counts as overlapping.

#include "platform/physics/Collider2D.h"

namespace turf::detail {

bool overlaps(const ColliderShape2D& a, const ColliderShape2D& b);

} // namespace turf::detail
