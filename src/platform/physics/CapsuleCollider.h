#pragma once

#include "platform/physics/Collider.h"

namespace turf {

// A capsule along one local axis (`direction` 0 = X, 1 = Y, 2 = Z). `height` runs end
// to end, caps included; a height below twice the radius gives a sphere. The height
// scales with the object's scale along the axis, the radius with the larger of the
// other two.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    void setDirection(int axis); // clamped to 0–2
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace turf
