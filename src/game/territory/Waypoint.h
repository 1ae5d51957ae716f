#pragma once
// The guidance marker of one hood. It places the marker only once it has been given
// one: where the line from the player (or the car being driven) to the hood leaves the
// camera's view, turned toward that screen edge, with the distance in metres.

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class Camera;
class PlayerMovement;
class Text;

class Waypoint : public Behaviour {
public:
    Ref<Text> _distanceText;             // may be absent
    Ref<PlayerMovement> _playerMovement; // injected; its object is the player

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    void SetMarkerIcon(Transform* marker) { _pointerIconTransform = marker; }
    Transform* MarkerIcon() const { return _pointerIconTransform.get(); }
    // Where the distance is measured from: the player, or the car while driving.
    Transform* TargetTransform() const { return _targetTransform.get(); }

private:
    void OnCarEnter(Transform* carTransform, Vec3 offset);
    void OnCarExit();
    void UpdateText(float distance);
    void PlaceMarker(const Vec3& screenPoint, const Quat& rotation);
    static Quat GetIconRotation(int planeIndex);

    Ref<Transform> _pointerIconTransform;
    Ref<Transform> _targetTransform;
    Ref<Camera> _carCamera; // kept for the car's own view; nothing uses it yet
    Ref<Camera> _characterCamera;
    Ref<Camera> _camera;
};

} // namespace turf
