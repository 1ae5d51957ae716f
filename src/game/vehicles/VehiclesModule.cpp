/*
 * Registers the vehicle classes under the names by which they are looked up. Each add call ties a
 * class to a string, and the calls chained to it list the members set by name (field), those
 * supplied by injection (inject) and the methods callable by name (entry). registerVehicles is the
 * way in and runs the file-local registerCarController first. No component is created here; the
 * code hands over strings and member pointers.
 */
#include "game/vehicles/VehiclesModule.h"

#include "game/player/PlayerMovement.h"
#include "game/vehicles/CameraFollow.h"
#include "game/vehicles/PlayerCameraController.h"
#include "game/vehicles/PlayerCar.h"
#include "game/vehicles/PlayerCarDetector.h"
#include "game/vehicles/PlayerUI_CarControls.h"
#include "game/vehicles/RavoltCarController.h"
#include "game/vehicles/RavoltTouchInput.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailEmitter.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {

// Takes member pointers from outside the class, so whatever is bound here must be accessible to a
// free function, the injected members with a leading underscore included. A new car setting needs
// a line here as well as its declaration before it can be set by name.
void registerCarController(Registration& r) {
    using Car = RavoltCarController;
    // The string and the member are independent. Renaming the C++ member leaves the string, and
    // data that uses it, as it was; changing the string cuts off data written with the old one.
    // The compiler checks the member but not the text.
    r.registry.add<Car>("RavoltCarController")
        .inject(&Car::_playerUICarControls)
        .inject(&Car::_playerMovement)
        .field("OnOutFromCarPosition", &Car::OnOutFromCarPosition)
        .field("CarCamera", &Car::CarCamera)
        .field("CameraPosition", &Car::CameraPosition)
        .field("maxSpeed", &Car::maxSpeed)
        .field("maxReverseSpeed", &Car::maxReverseSpeed)
        .field("accelerationMultiplier", &Car::accelerationMultiplier)
        .field("maxSteeringAngle", &Car::maxSteeringAngle)
        .field("steeringSpeed", &Car::steeringSpeed)
        .field("brakeForce", &Car::brakeForce)
        .field("decelerationMultiplier", &Car::decelerationMultiplier)
        .field("handbrakeDriftMultiplier", &Car::handbrakeDriftMultiplier)
        .field("bodyMassCenter", &Car::bodyMassCenter)
        .field("frontLeftMesh", &Car::frontLeftMesh)
        .field("frontLeftCollider", &Car::frontLeftCollider)
        .field("frontRightMesh", &Car::frontRightMesh)
        .field("frontRightCollider", &Car::frontRightCollider)
        .field("rearLeftMesh", &Car::rearLeftMesh)
        .field("rearLeftCollider", &Car::rearLeftCollider)
        .field("rearRightMesh", &Car::rearRightMesh)
        .field("rearRightCollider", &Car::rearRightCollider)
        .field("useEffects", &Car::useEffects)
        .field("RLWParticleSystem", &Car::RLWParticleSystem)
        .field("RRWParticleSystem", &Car::RRWParticleSystem)
        .field("RLWTireSkid", &Car::RLWTireSkid)
        .field("RRWTireSkid", &Car::RRWTireSkid)
        .field("useUI", &Car::useUI)
        .field("carSpeedText", &Car::carSpeedText)
        .field("useSounds", &Car::useSounds)
        .field("carEngineSound", &Car::carEngineSound)
        .field("tireScreechSound", &Car::tireScreechSound)
        .field("useTouchControls", &Car::useTouchControls);
}

} // namespace

void registerVehicles(Registration& r) {
    registerCarController(r);
    // buttonPressed is not listed because Refresh derives it from the pointer and the keys.
    // ButtonDown and ButtonUp are entries, so a pointer trigger can reach them by name without a
    // C++ caller; renaming either string breaks that link without a compile error.
    r.registry.add<RavoltTouchInput>("RavoltTouchInput")
        .field("changeScaleOnPressed", &RavoltTouchInput::changeScaleOnPressed)
        .field("scaleDownMultiplier", &RavoltTouchInput::scaleDownMultiplier)
        .field("keys", &RavoltTouchInput::keys)
        .entry("ButtonDown", &RavoltTouchInput::ButtonDown)
        .entry("ButtonUp", &RavoltTouchInput::ButtonUp);
    // Here the underscore member is a field set by name, unlike those of the car controller, which
    // are injected.
    r.registry.add<PlayerCarDetector>("PlayerCarDetector").field("_car", &PlayerCarDetector::_car);
    // Has nothing to set or call by name, but still needs the registration to be known by its own.
    r.registry.add<PlayerCar>("PlayerCar");
    r.registry.add<PlayerUI_CarControls>("PlayerUI_CarControls")
        .field("carControlsObject", &PlayerUI_CarControls::carControlsObject)
        .field("carEnterButton", &PlayerUI_CarControls::carEnterButton)
        .field("carExitButton", &PlayerUI_CarControls::carExitButton)
        .field("ThrottleButton", &PlayerUI_CarControls::ThrottleButton)
        .field("ReverseButton", &PlayerUI_CarControls::ReverseButton)
        .field("TurnLeftButton", &PlayerUI_CarControls::TurnLeftButton)
        .field("TurnRightButton", &PlayerUI_CarControls::TurnRightButton)
        .field("HandBrakeButton", &PlayerUI_CarControls::HandBrakeButton);
    // Uses both routes: three members are set by name, while the player movement is injected.
    r.registry.add<PlayerCameraController>("PlayerCameraController")
        .field("cmVCam", &PlayerCameraController::cmVCam)
        .field("cameraOffset", &PlayerCameraController::cameraOffset)
        .field("playerCameraTarget", &PlayerCameraController::playerCameraTarget)
        .inject(&PlayerCameraController::_playerMovement);
    r.registry.add<CameraFollow>("CameraFollow")
        .field("carTransform", &CameraFollow::carTransform)
        .field("followSpeed", &CameraFollow::followSpeed)
        .field("lookSpeed", &CameraFollow::lookSpeed);
}

} // namespace turf
