#pragma once

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class RectTransform;

// Moves the player's marker over the 2D map so that it sits where the player stands
// within the world rectangle from map3dParent to map3dEnd. Only the ground plane counts.
class MiniMap : public Behaviour {
public:
    Ref<RectTransform> playerInMap;
    Ref<RectTransform> map2dEnd;
    Ref<Transform> map3dParent;
    Ref<Transform> map3dEnd;
    Vec3 normalized{0.0f};
    Vec3 mapped{0.0f};

    void onUpdate() override;

    static Vec3 Divide(const Vec3& a, const Vec3& b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    static Vec3 Multiply(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

} // namespace turf
