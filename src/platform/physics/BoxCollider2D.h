#pragma once

#include "platform/physics/Collider2D.h"

namespace turf {

// A rectangle of `size` (local units, before scale) around the offset, turned with its
// object about Z.
class BoxCollider2D final : public Collider2D {
public:
    const Vec2& size() const { return size_; }
    void setSize(const Vec2& size) { size_ = glm::abs(size); }
    ColliderShape2D worldShape() const override;

private:
    Vec2 size_{1.0f};
};

} // namespace turf
