#pragma once
// Internal: finds the pairs of 3D colliders that overlap a trigger after each step, with
// contact tests in Bullet, and reports the pairs that started or ended. Includes Bullet.

#include <cstdint>

#include "platform/physics/detail/BodySync.h"
#include "platform/physics/detail/TriggerReport.h"

namespace turf::detail {

class TriggerDispatch {
public:
    // `bodies` must be prepared (nothing waiting to be rebuilt).
    void dispatch(const BodySync& bodies, btCollisionWorld& world);
    void forget(std::uint64_t colliderOrder) { dropPairs(pairs_, colliderOrder); }

private:
    TriggerPairs pairs_;
};

} // namespace turf::detail
