#pragma once

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class RectTransform;

// Moves the player's marker over the 2D maps so that it sits where the player stands
// within the world rectangle from map3dParent to map3dEnd, turned the way the player
// faces. Only the ground plane counts. While the player drives, the car is what moves,
// so the markers follow the car. The full-size map's marker is optional.
class MiniMap : public Behaviour {
public:
    Ref<RectTransform> playerInMap;
    Ref<RectTransform> map2dEnd;
    Ref<RectTransform> playerInFullMap;
    Ref<RectTransform> fullMap2dEnd;
    Ref<Transform> map3dParent;
    Ref<Transform> map3dEnd;
    Vec3 normalized{0.0f};
    Vec3 mapped{0.0f};

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    static Vec3 Divide(const Vec3& a, const Vec3& b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    static Vec3 Multiply(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

private:
    void OnEnterCar(Transform* car, Vec3 offset);
    void OnExitCar() { _ride = nullptr; }
    void Place(RectTransform* marker, const RectTransform* end2d, const Quat& heading) const;

    Ref<Transform> _ride;
};

} // namespace turf
