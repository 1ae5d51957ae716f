#pragma once
// Internal: the 2D colliders of a world and their trigger reports. 2D colliders never
// reach Bullet: after each step every pair of them is tested directly (see Overlap2D.h).

#include <cstddef>
#include <cstdint>
#include <map>

#include "platform/physics/Collider2D.h"
#include "platform/physics/detail/TriggerReport.h"

namespace turf::detail {

class TriggerDispatch2D {
public:
    // By creation order, so that reports come in a deterministic order.
    using Colliders = std::map<std::uint64_t, Collider2D*>;

    void add(Collider2D& collider);
    // Drops the collider from its pairs without an exit.
    void remove(const Collider2D& collider);
    void dispatch();

    const Colliders& colliders() const { return colliders_; }

private:
    Colliders colliders_;
    TriggerPairs pairs_;
};

} // namespace turf::detail
