/*
 * Turns held pedals into motor torque, brake torque, steering angle and sideways grip for four
 * wheels. Each onUpdate first measures wheel speed and the body's local velocity, then reads one
 * input source, then places the wheel meshes, so the driving methods decide on this frame's
 * numbers. Coasting, grip recovery, the speed text and the sounds run as named timers beside that
 * loop and share its axes and drift flags. onStart saves the grip figures that the handbrake
 * stretches and recovery restores, and leaves the component disabled until OnCarEnter.
 */
#include "game/vehicles/RavoltCarController.h"

#include <array>
#include <cmath>
#include <string>

#include "game/player/PlayerMovement.h"
#include "game/vehicles/CarSettings.h"
#include "game/vehicles/PlayerUI_CarControls.h"
#include "game/vehicles/RavoltTouchInput.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailEmitter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {

// Sideways speed (units/s) above which the car counts as drifting, and above which it
// leaves skid marks without the handbrake.
constexpr float kDriftSideSpeed = 2.5f;
constexpr float kSkidSideSpeed = 5.0f;
// Wheel speed (km/h) under which neither skid marks nor a handbrake screech start.
constexpr float kSkidWheelSpeed = 12.0f;

// An empty reference counts as a released button.
bool held(const Ref<RavoltTouchInput>& button) {
    return button && button->buttonPressed;
}

} // namespace

// One wheel's scene references and grip records, as members of the controller.
struct RavoltCarController::Wheel {
    // These are pointers to members, so one static table serves every controller; a loop reaches
    // this car's own field with this->*w.collider.
    Ref<GameObject> RavoltCarController::*mesh;
    Ref<WheelCollider> RavoltCarController::*collider;
    WheelFrictionCurve RavoltCarController::*friction;
    float RavoltCarController::*savedSlip;
};

const std::array<RavoltCarController::Wheel, 4>& RavoltCarController::Wheels() {
    using Car = RavoltCarController;
    static const std::array<Wheel, 4> wheels{{
        {&Car::frontLeftMesh, &Car::frontLeftCollider, &Car::FLwheelFriction, &Car::FLWextremumSlip},
        {&Car::frontRightMesh, &Car::frontRightCollider, &Car::FRwheelFriction, &Car::FRWextremumSlip},
        {&Car::rearLeftMesh, &Car::rearLeftCollider, &Car::RLwheelFriction, &Car::RLWextremumSlip},
        {&Car::rearRightMesh, &Car::rearRightCollider, &Car::RRwheelFriction, &Car::RRWextremumSlip},
    }};
    return wheels;
}

void RavoltCarController::onStart() {
    // This also disables the component, but the rest of onStart still runs within the same call.
    SetUpMobileControls();
    carRigidbody = getComponent<Rigidbody>();
    if (carRigidbody) {
        carRigidbody->setCenterOfMass(bodyMassCenter);
    }
    for (const Wheel& w : Wheels()) {
        // A wheel without a collider keeps its saved slip of 0.
        if (const WheelCollider* collider = (this->*w.collider).get()) {
            this->*w.friction = collider->sidewaysFriction();
            this->*w.savedSlip = collider->sidewaysFriction().extremumSlip;
        }
    }
    if (carEngineSound) {
        // The pitch at rest; CarSounds adds the speed share to this figure and not to the current
        // pitch, so the ticks do not add up.
        initialCarEngineSoundPitch = carEngineSound->pitch();
    }
    if (useUI) {
        invokeRepeating("CarSpeedUI", 0.0f, 0.1f, [this] { CarSpeedUI(); });
    } else if (carSpeedText) {
        carSpeedText->setText("0");
    }
    if (useSounds) {
        invokeRepeating("CarSounds", 0.0f, 0.1f, [this] { CarSounds(); });
    } else {
        for (const Ref<AudioSource>* source : {&carEngineSound, &tireScreechSound}) {
            if (AudioSource* s = source->get()) {
                s->stop();
            }
        }
    }
    if (!useEffects) {
        // With effects off this takes the stopping branch, which ends smoke or skid trails already
        // running in the scene.
        DriftCarPS();
    }
}

void RavoltCarController::SetUpMobileControls() {
    if (const PlayerUI_CarControls* controls = _playerUICarControls.get()) {
        throttleButton = controls->ThrottleButton;
        reverseButton = controls->ReverseButton;
        turnLeftButton = controls->TurnLeftButton;
        turnRightButton = controls->TurnRightButton;
        handbrakeButton = controls->HandBrakeButton;
    }
    auto touchInputOf = [](const Ref<GameObject>& button) {
        // An empty button gives an empty touch input, which held() reads as not pressed.
        return button ? Ref<RavoltTouchInput>(button->getComponent<RavoltTouchInput>())
                      : Ref<RavoltTouchInput>();
    };
    throttlePTI = touchInputOf(throttleButton);
    reversePTI = touchInputOf(reverseButton);
    turnLeftPTI = touchInputOf(turnLeftButton);
    turnRightPTI = touchInputOf(turnRightButton);
    handbrakePTI = touchInputOf(handbrakeButton);
    touchControlsSetup = true;
    CheckTouchControls();
    // Nobody drives until the player gets in.
    setEnabled(false);
}

void RavoltCarController::CheckTouchControls() {
    const bool allButtons =
        throttleButton && reverseButton && turnLeftButton && turnRightButton && handbrakeButton;
    if (useTouchControls && !allButtons) {
        log::warning(kTouchControlsWarning);
    }
}

void RavoltCarController::onUpdate() {
    if (const WheelCollider* frontLeft = frontLeftCollider.get()) {
        // Circumference times rpm is distance per minute, and 60 / 1000 makes it km/h. A radius of
        // 0.35 at 600 rpm gives 2.199 × 600 × 0.06, about 79 km/h.
        carSpeed = 2.0f * glm::pi<float>() * frontLeft->radius() * frontLeft->rpm() * 60.0f / 1000.0f;
    }
    if (const Rigidbody* body = carRigidbody.get()) {
        // In the car's own frame x is the sideways slide, which decides drifting, and z is the
        // forward motion, which decides whether a pedal drives or brakes.
        const Vec3 local = transform().inverseTransformDirection(body->velocity());
        localVelocityX = local.x;
        localVelocityZ = local.z;
    }
    // Until the buttons have been looked up, the keyboard drives even with touch controls on.
    if (useTouchControls && touchControlsSetup) {
        TouchInput();
    } else {
        KeyboardInput();
    }
    AnimateWheelMeshes();
}

void RavoltCarController::TouchInput() {
    const bool throttle = held(throttlePTI);
    const bool reverse = held(reversePTI);
    const bool left = held(turnLeftPTI);
    const bool right = held(turnRightPTI);
    const bool handbrake = held(handbrakePTI);
    if (throttle) {
        StopDecelerating();
        GoForward();
        if (!_throttleWasHeld) {
            log::info("GoForward");
        }
    }
    // Remembered so that the log line above appears once per press and not once per frame.
    _throttleWasHeld = throttle;
    // With both pedals held, GoForward has just added its step to throttleAxis and GoReverse takes
    // the same step off again, so the axis hardly moves.
    if (reverse) {
        StopDecelerating();
        GoReverse();
    }
    if (left) {
        TurnLeft();
    }
    if (right) {
        TurnRight();
    }
    // The on-screen handbrake drifts the car as the space key does.
    if (handbrake) {
        StopDecelerating();
        Handbrake();
    } else {
        RecoverTraction();
    }
    if (!throttle && !reverse) {
        ThrottleOff();
    }
    // The flag keeps a running slow-down from being started anew each frame. It stays set after
    // DecelerateCar has ended its own timer, until a pedal or the handbrake clears it.
    if (!reverse && !throttle && !handbrake && !deceleratingCar) {
        StartDecelerating();
    }
    if (!left && !right && steeringAxis != 0.0f) {
        ResetSteeringAngle();
    }
}

void RavoltCarController::KeyboardInput() {
    const Input& input = Input::of(*this);
    const bool forward = input.key("W");
    const bool backward = input.key("S");
    const bool handbrake = input.key("Space");
    if (forward) {
        StopDecelerating();
        GoForward();
    }
    if (backward) {
        StopDecelerating();
        GoReverse();
    }
    if (input.key("A")) {
        TurnLeft();
    }
    if (input.key("D")) {
        TurnRight();
    }
    if (handbrake) {
        StopDecelerating();
        Handbrake();
    }
    // The release asks for recovery once; RecoverTraction then calls itself again until the grip
    // is back.
    if (input.keyUp("Space")) {
        RecoverTraction();
    }
    if (!backward && !forward) {
        ThrottleOff();
    }
    if (!backward && !forward && !handbrake && !deceleratingCar) {
        StartDecelerating();
    }
    if (!input.key("A") && !input.key("D") && steeringAxis != 0.0f) {
        ResetSteeringAngle();
    }
}

void RavoltCarController::SetUpCarSettings(const CarSettings& settings) {
    maxSpeed = settings.MaxSpeed;
    maxReverseSpeed = settings.MaxReverseSpeed;
    accelerationMultiplier = settings.AccelerationMultiplier;
    maxSteeringAngle = settings.MaxSteeringAngle;
    // A whole number here means at least rate 1 for any positive setting, and at rate 1
    // SteerFrontWheels puts the wheels on the target angle in a single call.
    steeringSpeed = static_cast<float>(settings.SteeringSpeed);
    brakeForce = settings.BrakeForce;
    decelerationMultiplier = settings.DecelerationMultiplier;
}

void RavoltCarController::OnCarEnter(Camera* /*uiCamera*/) {
    setEnabled(true);
    ParkPlayer();
    // PlayerCameraController listens to this and points its rig at the given transform with the
    // given shoulder offset.
    OnPlayerEnterCar.raise(&transform(), CameraPosition);
}

void RavoltCarController::OnCarExit() {
    setEnabled(false);
    // A pedal held at the moment of getting out would otherwise drive the empty car on.
    ThrottleOff();
    if (!deceleratingCar) {
        StartDecelerating();
    }
    // Input is no longer read once the component is disabled, so a handbrake held while getting
    // out has to be released here.
    if (isTractionLocked) {
        RecoverTraction();
    }
    // The player is moved back before the news goes out, so listeners that look for the player do
    // not find them at the parked position.
    UnparkPlayer();
    OnPlayerExitCar.raise();
}

// The player waits out of sight without falling: kinematic, so nothing moves the body
// until they get out. Moving them out of a hood's zone is an exit like any other.
void RavoltCarController::ParkPlayer() {
    PlayerMovement* player = _playerMovement.get();
    if (player == nullptr) {
        return;
    }
    if (Rigidbody* body = player->getComponent<Rigidbody>()) {
        // Saved before it is overwritten, because UnparkPlayer puts this value back and does not
        // assume the body was dynamic.
        _playerWasKinematic = body->isKinematic();
        body->setVelocity(Vec3(0.0f));
        body->setIsKinematic(true);
    }
    player->transform().setPosition(kParkedPlayerPosition);
}

void RavoltCarController::UnparkPlayer() {
    PlayerMovement* player = _playerMovement.get();
    if (player == nullptr) {
        return;
    }
    if (const Transform* out = OnOutFromCarPosition.get()) {
        player->transform().setPosition(out->position());
    }
    if (Rigidbody* body = player->getComponent<Rigidbody>()) {
        body->setIsKinematic(_playerWasKinematic);
        body->setVelocity(Vec3(0.0f));
    }
}

void RavoltCarController::CarSpeedUI() {
    if (useUI && Present(static_cast<bool>(carSpeedText), kSpeedText, "carSpeedText")) {
        // The sign is dropped, so reversing at −12.4 shows 12. A tie goes to the even number: 12.5
        // also shows 12, while 13.5 shows 14.
        carSpeedText->setText(std::to_string(math::roundHalfEven(std::fabs(carSpeed))));
    }
}

void RavoltCarController::CarSounds() {
    // Reached when useSounds is switched off after onStart has already started the timer.
    if (!useSounds) {
        for (const Ref<AudioSource>* source : {&carEngineSound, &tireScreechSound}) {
            if (AudioSource* s = source->get(); s != nullptr && s->isPlaying()) {
                s->stop();
            }
        }
        return;
    }
    if (AudioSource* engine = carEngineSound.get()) {
        const float bodySpeed = carRigidbody ? glm::length(carRigidbody->velocity()) : 0.0f;
        // Uses the speed of the body and not of the wheels, so wheelspin on the spot does not
        // raise the pitch. At 25 units/s a resting pitch of 1.0 becomes 2.0.
        engine->setPitch(initialCarEngineSoundPitch + bodySpeed / 25.0f);
    }
    if (!Present(static_cast<bool>(tireScreechSound), kScreech, "tireScreechSound")) {
        return;
    }
    const float wheelSpeed = std::fabs(carSpeed);
    // With the handbrake on, no drift and the wheels at exactly kSkidWheelSpeed, neither branch
    // applies and the screech stays as it was.
    if (isDrifting || (isTractionLocked && wheelSpeed > kSkidWheelSpeed)) {
        if (!tireScreechSound->isPlaying()) {
            tireScreechSound->play();
        }
    } else if (!isTractionLocked || wheelSpeed < kSkidWheelSpeed) {
        tireScreechSound->stop();
    }
}

void RavoltCarController::TurnLeft() {
    // At a steering speed of 0.5 and a frame of 0.02 s the step is 0.1, so full lock from the
    // centre takes about ten frames.
    steeringAxis = glm::max(steeringAxis - FrameTime() * 10.0f * steeringSpeed, -1.0f);
    SteerFrontWheels();
}

void RavoltCarController::TurnRight() {
    steeringAxis = glm::min(steeringAxis + FrameTime() * 10.0f * steeringSpeed, 1.0f);
    SteerFrontWheels();
}

void RavoltCarController::ResetSteeringAngle() {
    const float step = FrameTime() * 10.0f * steeringSpeed;
    if (steeringAxis < 0.0f) {
        steeringAxis += step;
    } else if (steeringAxis > 0.0f) {
        steeringAxis -= step;
    }
    // A fixed step can jump across 0 without landing on it: 0.05 less 0.1 is −0.05. Snapping to
    // the centre once the wheel is within one degree ends that swinging. The angle tested is the
    // one from before this call, as the wheels are turned afterwards.
    if (frontLeftCollider && std::fabs(frontLeftCollider->steerAngle) < 1.0f) {
        steeringAxis = 0.0f;
    }
    SteerFrontWheels();
}

void RavoltCarController::SteerFrontWheels() {
    const float target = steeringAxis * static_cast<float>(maxSteeringAngle);
    const float rate = math::clamp01(steeringSpeed);
    for (const Ref<WheelCollider>* front : {&frontLeftCollider, &frontRightCollider}) {
        if (WheelCollider* wheel = front->get()) {
            // Closes a share of the remaining gap on each call. With a target of 27 and a rate of
            // 0.5 the angle goes 0, 13.5, 20.25; the clamp on the rate keeps it from passing the
            // target.
            wheel->steerAngle += (target - wheel->steerAngle) * rate;
        }
    }
}

void RavoltCarController::GoForward() {
    isDrifting = std::fabs(localVelocityX) > kDriftSideSpeed;
    DriftCarPS();
    // Builds up at 3 per second, so the pedal takes a third of a second from rest to full. With a
    // multiplier of 2 the full torque is 2 × 50 × 1 = 100 on each wheel.
    throttleAxis = glm::min(throttleAxis + FrameTime() * 3.0f, 1.0f);
    // A roll back of up to 1 unit/s is driven against directly; anything faster is braked first.
    if (localVelocityZ < -1.0f) {
        Brakes(); // still rolling backwards
        return;
    }
    if (math::roundHalfEven(carSpeed) < maxSpeed) {
        // Lets go of a brake that Brakes() set in an earlier frame, which would otherwise work
        // against the motor.
        SetBrakeTorque(0.0f);
        SetMotorTorque(static_cast<float>(accelerationMultiplier) * 50.0f * throttleAxis);
    } else {
        // At the limit the motor is cut but no brake is applied.
        SetMotorTorque(0.0f);
    }
}

void RavoltCarController::GoReverse() {
    isDrifting = std::fabs(localVelocityX) > kDriftSideSpeed;
    DriftCarPS();
    throttleAxis = glm::max(throttleAxis - FrameTime() * 3.0f, -1.0f);
    if (localVelocityZ > 1.0f) {
        Brakes(); // still rolling forwards
        return;
    }
    // carSpeed is negative in reverse, so without the absolute value the limit would never be
    // reached.
    if (std::abs(math::roundHalfEven(carSpeed)) < maxReverseSpeed) {
        SetBrakeTorque(0.0f);
        // throttleAxis is below 0 when the car is being driven backwards, which makes the torque
        // negative.
        SetMotorTorque(static_cast<float>(accelerationMultiplier) * 50.0f * throttleAxis);
    } else {
        SetMotorTorque(0.0f);
    }
}

// Cuts the motor alone; throttleAxis keeps its value until DecelerateCar winds it down.
void RavoltCarController::ThrottleOff() {
    SetMotorTorque(0.0f);
}

void RavoltCarController::Brakes() {
    SetBrakeTorque(static_cast<float>(brakeForce));
}

void RavoltCarController::DecelerateCar() {
    isDrifting = std::fabs(localVelocityX) > kDriftSideSpeed;
    DriftCarPS();
    // Runs on its own tick, so the throttle eases off at the same rate whatever the frame
    // rate; it settles on 0 rather than swinging past it.
    throttleAxis = math::moveTowards(throttleAxis, 0.0f, kDecelerationTick * 10.0f);
    if (std::fabs(throttleAxis) < 0.15f) {
        throttleAxis = 0.0f;
    }
    if (Rigidbody* body = carRigidbody.get()) {
        // With a multiplier of 2 each tick divides the speed by 1.05, so 20 becomes 19.05. By this
        // division alone, 20 units/s falls under the 0.25 limit after about 90 ticks, or 9
        // seconds.
        body->setVelocity(body->velocity() / (1.0f + 0.025f * static_cast<float>(decelerationMultiplier)));
        // Division only approaches 0, so the last crawl is cut off and the timer ends itself.
        if (glm::length(body->velocity()) < 0.25f) {
            body->setVelocity(Vec3(0.0f));
            cancelInvoke("DecelerateCar");
        }
    }
    SetMotorTorque(0.0f);
}

void RavoltCarController::Handbrake() {
    // A follow-up still pending from an earlier release would clear the lock and hand back grip
    // while the handbrake is held.
    cancelInvoke("RecoverTraction");
    driftingAxis += FrameTime();
    // The stretched slip never starts below the saved one; with a multiplier or slip of 0
    // there is nothing to stretch, and nothing is divided by it.
    const float fullStretch = FLWextremumSlip * static_cast<float>(handbrakeDriftMultiplier);
    // With a saved slip of 0.4 and a multiplier of 5 the full stretch is 2.0. The axis then starts
    // at 0.2, where 2.0 × 0.2 is just the saved 0.4, and needs another 0.8 s to reach 1.
    if (driftingAxis * fullStretch < FLWextremumSlip) {
        driftingAxis = fullStretch != 0.0f ? FLWextremumSlip / fullStretch : 1.0f;
    }
    driftingAxis = glm::min(driftingAxis, 1.0f);
    isDrifting = std::fabs(localVelocityX) > kDriftSideSpeed;
    // Once the axis is at 1 the curves keep the last stretch written. A multiplier of 1 puts the
    // starting point at 1 straight away, so the slip is not stretched at all.
    if (driftingAxis < 1.0f) {
        StretchSlip(driftingAxis);
    }
    isTractionLocked = true;
    DriftCarPS();
}

void RavoltCarController::RecoverTraction() {
    isTractionLocked = false;
    const float dt = FrameTime();
    // The grip comes back one step a frame. The touch branch asks every frame and the
    // follow-up asks again in the same frame; the second call only keeps the follow-up going.
    const std::uint64_t frame = time().frameCount();
    const bool steppedThisFrame = frame == _tractionStepFrame;
    if (!steppedThisFrame) {
        _tractionStepFrame = frame;
        // Falls more slowly than Handbrake builds it up: going from 1 back to a starting point of
        // 0.2 takes 0.8 × 1.5 = 1.2 s.
        driftingAxis = glm::max(driftingAxis - dt / 1.5f, 0.0f);
    }
    // The front-left wheel speaks for all four, since StretchSlip scales each saved slip by the
    // same factor.
    if (FLwheelFriction.extremumSlip > FLWextremumSlip) {
        if (!steppedThisFrame) {
            StretchSlip(driftingAxis);
        }
        // One pending follow-up at a time, however often this is called.
        cancelInvoke("RecoverTraction");
        invoke("RecoverTraction", dt, [this] { RecoverTraction(); });
    } else if (FLwheelFriction.extremumSlip < FLWextremumSlip) {
        // The last step down usually lands under the saved slip: an axis of 0.19 gives 2.0 × 0.19
        // = 0.38 against 0.4. The next call comes here and puts the exact saved values back. When
        // the two are equal there is nothing left to do.
        for (const Wheel& w : Wheels()) {
            (this->*w.friction).extremumSlip = this->*w.savedSlip;
            if (WheelCollider* collider = (this->*w.collider).get()) {
                collider->setSidewaysFriction(this->*w.friction);
            }
        }
        driftingAxis = 0.0f;
    }
}

// Always scales the saved slip and not the current one, so repeated calls do not compound.
void RavoltCarController::StretchSlip(float axis) {
    for (const Wheel& w : Wheels()) {
        (this->*w.friction).extremumSlip =
            this->*w.savedSlip * static_cast<float>(handbrakeDriftMultiplier) * axis;
        if (WheelCollider* collider = (this->*w.collider).get()) {
            collider->setSidewaysFriction(this->*w.friction);
        }
    }
}

void RavoltCarController::DriftCarPS() {
    // Stops both effects on each call, so switching useEffects off during a drive takes hold at
    // the next pedal, handbrake or coasting call.
    if (!useEffects) {
        for (const Ref<ParticleSystem>* smoke : {&RLWParticleSystem, &RRWParticleSystem}) {
            if (ParticleSystem* s = smoke->get()) {
                s->stop();
            }
        }
        for (const Ref<TrailEmitter>* skid : {&RLWTireSkid, &RRWTireSkid}) {
            if (TrailEmitter* t = skid->get()) {
                t->setEmitting(false);
            }
        }
        return;
    }
    if (Present(RLWParticleSystem && RRWParticleSystem, kSmoke, "drift smoke")) {
        for (ParticleSystem* smoke : {RLWParticleSystem.get(), RRWParticleSystem.get()}) {
            if (isDrifting) {
                smoke->play();
            } else {
                smoke->stop();
            }
        }
    }
    if (Present(RLWTireSkid && RRWTireSkid, kSkids, "skid marks")) {
        // Marks need more than smoke does. A sideways slide of 3 units/s counts as a drift and
        // smokes, but leaves no marks unless the handbrake is on, and the wheels must turn faster
        // than 12 km/h in either case.
        const bool skidding = (isTractionLocked || std::fabs(localVelocityX) > kSkidSideSpeed) &&
                              std::fabs(carSpeed) > kSkidWheelSpeed;
        RLWTireSkid->setEmitting(skidding);
        RRWTireSkid->setEmitting(skidding);
    }
}

void RavoltCarController::AnimateWheelMeshes() {
    for (const Wheel& w : Wheels()) {
        const WheelCollider* collider = (this->*w.collider).get();
        GameObject* mesh = (this->*w.mesh).get();
        // The first wheel that lacks a part ends the pass, so the wheels after it in the table are
        // not placed either.
        if (!Present(collider != nullptr && mesh != nullptr, kWheelMeshes, "a wheel mesh or collider")) {
            return;
        }
        const WheelPose pose = collider->worldPose();
        mesh->transform().setPositionAndRotation(pose.position, pose.rotation);
    }
}

void RavoltCarController::StartDecelerating() {
    // The first tick comes without delay. Callers test deceleratingCar beforehand, which keeps
    // this to one timer at a time.
    invokeRepeating("DecelerateCar", 0.0f, kDecelerationTick, [this] { DecelerateCar(); });
    deceleratingCar = true;
}

void RavoltCarController::StopDecelerating() {
    cancelInvoke("DecelerateCar");
    deceleratingCar = false;
}

void RavoltCarController::SetMotorTorque(float torque) {
    // All four wheels are driven alike, and a missing collider is passed over.
    for (const Wheel& w : Wheels()) {
        if (WheelCollider* collider = (this->*w.collider).get()) {
            collider->motorTorque = torque;
        }
    }
}

void RavoltCarController::SetBrakeTorque(float torque) {
    for (const Wheel& w : Wheels()) {
        if (WheelCollider* collider = (this->*w.collider).get()) {
            collider->brakeTorque = torque;
        }
    }
}

bool RavoltCarController::Present(bool present, Guarded block, const char* what) {
    // The condition is returned unchanged, so callers can use the call as their own test. The bit
    // is not cleared again, which keeps checks made every frame from filling the log.
    if (!present && !_warned[block]) {
        _warned[block] = true;
        log::warning("RavoltCarController on '" + gameObject().name() + "': " + what + " missing");
    }
    return present;
}

float RavoltCarController::FrameTime() const {
    return time().deltaTime();
}

} // namespace turf
