#pragma once
// Internal: Bullet's broadphase test for a new pair of collision objects, with the
// world's rule of layer pairs whose solids pass through each other on top of Bullet's
// own group test. Bullet asks only when two boxes first meet, so the rule costs nothing
// per step. Includes Bullet.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace turf::detail {

class LayerCollisionFilter final : public btOverlapFilterCallback {
public:
    // Pairs of layers 0–31; others are ignored.
    explicit LayerCollisionFilter(const std::vector<std::pair<int, int>>& ignoredPairs);

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

    bool ignoresAny() const { return ignoresAny_; }

private:
    // Bit b of ignored_[a] set: layers a and b pass through each other.
    std::array<std::uint32_t, 32> ignored_{};
    bool ignoresAny_ = false;
};

} // namespace turf::detail
