#pragma once

#include "platform/physics/Collider2D.h"

namespace turf {

// A circle; its radius grows with the larger of the object's X and Y scale.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = glm::abs(radius); }
    ColliderShape2D worldShape() const override;

private:
    float radius_ = 0.5f;
};

} // namespace turf
