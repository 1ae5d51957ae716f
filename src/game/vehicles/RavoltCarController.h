#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "game/core/CarBoardingChannel.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Component.h"

namespace turf {

class AudioSource;
class Camera;
class ParticleSystem;
class PlayerMovement;
class PlayerUI_CarControls;
class RavoltTouchInput;
class Rigidbody;
class Text;
class TrailEmitter;
struct CarSettings;

// The drivable car: turns the pedals, steering and handbrake (on-screen buttons, or the
// keyboard with touch controls off) into wheel torques and steer angles, coasts down when
// no pedal is held, drifts on the handbrake and gives the grip back gradually. Also
// places the wheel meshes, shows the speed, sets the engine pitch, screeches the tyres
// and shows drift smoke and skid marks. Raises the boarding news when the player gets in
// and out (through PlayerCar).
class RavoltCarController : public Behaviour, public CarBoardingChannel {
public:
    static constexpr const char* kTouchControlsWarning =
        "Touch controls are not completely set up. You must drag and drop your scene buttons in the "
        "RavoltCarController component.";
    // Where the player waits while driving, out of the playable area.
    static constexpr Vec3 kParkedPlayerPosition{0.0f, -1000.0f, 0.0f};

    Ref<PlayerUI_CarControls> _playerUICarControls;
    Ref<PlayerMovement> _playerMovement;
    Ref<Transform> OnOutFromCarPosition;
    Ref<Camera> CarCamera;
    // The camera rig's shoulder offset while driving, in the car's frame.
    Vec3 CameraPosition{0.0f, 2.5f, 7.0f};

    int maxSpeed = 290;       // km/h of wheel speed; forward drive stops here
    int maxReverseSpeed = 45; // km/h, backwards
    int accelerationMultiplier = 2;
    int maxSteeringAngle = 27; // degrees at full lock
    float steeringSpeed = 0.5f;
    int brakeForce = 350;
    int decelerationMultiplier = 2;
    int handbrakeDriftMultiplier = 5;
    Vec3 bodyMassCenter{0.0f};
    Ref<GameObject> frontLeftMesh;
    Ref<WheelCollider> frontLeftCollider;
    Ref<GameObject> frontRightMesh;
    Ref<WheelCollider> frontRightCollider;
    Ref<GameObject> rearLeftMesh;
    Ref<WheelCollider> rearLeftCollider;
    Ref<GameObject> rearRightMesh;
    Ref<WheelCollider> rearRightCollider;
    bool useEffects = false;
    Ref<ParticleSystem> RLWParticleSystem;
    Ref<ParticleSystem> RRWParticleSystem;
    Ref<TrailEmitter> RLWTireSkid;
    Ref<TrailEmitter> RRWTireSkid;
    bool useUI = false;
    Ref<Text> carSpeedText;
    bool useSounds = false;
    Ref<AudioSource> carEngineSound;
    Ref<AudioSource> tireScreechSound;
    bool useTouchControls = false;

    // What the car is doing; read by its UI, its sounds and the tests.
    float carSpeed = 0.0f; // km/h of front-left wheel speed, negative backwards
    bool isDrifting = false;
    bool isTractionLocked = false;
    float steeringAxis = 0.0f; // −1 full left .. 1 full right
    float throttleAxis = 0.0f; // −1 full reverse .. 1 full forward
    float driftingAxis = 0.0f; // 0 .. 1, how far the handbrake drift has built up
    float localVelocityZ = 0.0f;
    float localVelocityX = 0.0f;
    bool deceleratingCar = false;
    bool touchControlsSetup = false;
    float initialCarEngineSoundPitch = 1.0f;

    void onStart() override;
    void onUpdate() override;

    void SetUpCarSettings(const CarSettings& settings);
    void OnCarEnter(Camera* uiCamera);
    void OnCarExit();

    void CarSpeedUI();
    void CarSounds();
    void TurnLeft();
    void TurnRight();
    void ResetSteeringAngle();
    void GoForward();
    void GoReverse();
    void ThrottleOff();
    void DecelerateCar();
    void Brakes();
    void Handbrake();
    void DriftCarPS();
    void RecoverTraction();

    // The slow-down's own tick, seconds.
    static constexpr float kDecelerationTick = 0.1f;

private:
    // Blocks that skip themselves when a scene reference is missing; each warns once.
    enum Guarded { kSmoke, kSkids, kWheelMeshes, kSpeedText, kScreech, kGuardedCount };
    struct Wheel;
    static const std::array<Wheel, 4>& Wheels();

    void SetUpMobileControls();
    void CheckTouchControls();
    void TouchInput();
    void KeyboardInput();
    void AnimateWheelMeshes();
    void StartDecelerating();
    void StopDecelerating();
    void SetMotorTorque(float torque);
    void SetBrakeTorque(float torque);
    void SteerFrontWheels();
    void StretchSlip(float axis);
    void ParkPlayer();
    void UnparkPlayer();
    bool Present(bool present, Guarded block, const char* what);
    float FrameTime() const;

    Ref<Rigidbody> carRigidbody;
    Ref<GameObject> throttleButton;
    Ref<RavoltTouchInput> throttlePTI;
    Ref<GameObject> reverseButton;
    Ref<RavoltTouchInput> reversePTI;
    Ref<GameObject> turnRightButton;
    Ref<RavoltTouchInput> turnRightPTI;
    Ref<GameObject> turnLeftButton;
    Ref<RavoltTouchInput> turnLeftPTI;
    Ref<GameObject> handbrakeButton;
    Ref<RavoltTouchInput> handbrakePTI;
    WheelFrictionCurve FLwheelFriction;
    float FLWextremumSlip = 0.0f;
    WheelFrictionCurve FRwheelFriction;
    float FRWextremumSlip = 0.0f;
    WheelFrictionCurve RLwheelFriction;
    float RLWextremumSlip = 0.0f;
    WheelFrictionCurve RRwheelFriction;
    float RRWextremumSlip = 0.0f;

    bool _throttleWasHeld = false;
    std::uint64_t _tractionStepFrame = 0;
    bool _playerWasKinematic = false;
    std::bitset<kGuardedCount> _warned;
};

} // namespace turf
