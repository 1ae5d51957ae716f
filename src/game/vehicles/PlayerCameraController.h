#pragma once

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class CameraRig;
class PlayerMovement;

// Points the camera rig at the player on foot and at the car while the player drives.
class PlayerCameraController : public Behaviour {
public:
    Ref<CameraRig> cmVCam;
    // The rig's shoulder offset on foot.
    Vec3 cameraOffset{0.6f, 0.8f, 5.0f};
    // What the rig follows and looks at on foot: the player's look pivot, which turns
    // with the player's view. Empty: the player object itself.
    Ref<Transform> playerCameraTarget;

    Ref<PlayerMovement> _playerMovement;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void OnPlayerEnterCar(Transform* target, Vec3 offset);
    void OnPlayerExitCar();
    Transform* OnFootTarget() const;
};

} // namespace turf
