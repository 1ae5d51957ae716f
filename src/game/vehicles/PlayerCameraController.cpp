/*
 * Switches one camera rig between the car and the player by listening to the car controller's
 * enter and exit events. Both handlers set the follow target, the look-at target and the shoulder
 * offset together, so no value from the other mode lingers.
 */
#include "game/vehicles/PlayerCameraController.h"

#include "game/player/PlayerMovement.h"
#include "game/vehicles/RavoltCarController.h"
#include "platform/render/CameraRig.h"
#include "platform/scene/Transform.h"

namespace turf {

void PlayerCameraController::onCreate() {
    RavoltCarController::OnPlayerEnterCar.add(this, &PlayerCameraController::OnPlayerEnterCar);
    RavoltCarController::OnPlayerExitCar.add(this, &PlayerCameraController::OnPlayerExitCar);
}

void PlayerCameraController::onStart() {
    // Applies the on-foot setup at once instead of waiting for a first exit event.
    OnPlayerExitCar();
}

void PlayerCameraController::onDestroy() {
    RavoltCarController::OnPlayerEnterCar.remove(this, &PlayerCameraController::OnPlayerEnterCar);
    RavoltCarController::OnPlayerExitCar.remove(this, &PlayerCameraController::OnPlayerExitCar);
}

void PlayerCameraController::OnPlayerEnterCar(Transform* target, Vec3 offset) {
    if (CameraRig* rig = cmVCam.get()) {
        rig->setFollow(target);
        rig->setLookAt(target);
        rig->setShoulderOffset(offset);
    }
}

void PlayerCameraController::OnPlayerExitCar() {
    if (CameraRig* rig = cmVCam.get()) {
        Transform* target = OnFootTarget();
        rig->setFollow(target);
        rig->setLookAt(target);
        rig->setShoulderOffset(cameraOffset);
    }
}

// The pivot wins when it is set; with neither reference set the result is null, and the rig is
// handed that null.
Transform* PlayerCameraController::OnFootTarget() const {
    if (Transform* pivot = playerCameraTarget.get()) {
        return pivot;
    }
    return _playerMovement ? &_playerMovement->transform() : nullptr;
}

} // namespace turf
