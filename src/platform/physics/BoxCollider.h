#pragma once

#include "platform/physics/Collider.h"

namespace turf {

// A box of `size` (local units, before scale) around the collider's centre.
class BoxCollider final : public Collider {
public:
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& size);
    ColliderShape shape() const override;

private:
    Vec3 size_{1.0f};
};

} // namespace turf
