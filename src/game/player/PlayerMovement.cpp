/*
 * Splits walking over two callbacks: onUpdate samples the joystick into _moveInput, and
 * onFixedUpdate turns the player to the camera's heading and writes the body's velocity from that
 * sample. A running attack holds back the physics step. Death disables the joystick and removes
 * the horizontal speed.
 */
#include "game/player/PlayerMovement.h"

#include "game/player/PlayerAttack.h"
#include "game/player/PlayerHealth.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Joystick.h"

namespace turf {

void PlayerMovement::onCreate() {
    _playerHealth = getComponent<PlayerHealth>();
    if (PlayerHealth* health = _playerHealth.get()) {
        health->OnDeath().add(this, &PlayerMovement::OnDeath);
    }
}

void PlayerMovement::onStart() {
    _playerAttack = getComponent<PlayerAttack>();
    _playerRb = getComponent<Rigidbody>();
    if (Camera* camera = Camera::main()) {
        _playerCamera = &camera->transform();
    }
    _playerTransform = &transform();
}

void PlayerMovement::onDestroy() {
    if (PlayerHealth* health = _playerHealth.get()) {
        health->OnDeath().remove(this, &PlayerMovement::OnDeath);
    }
}

void PlayerMovement::onUpdate() {
    // Evaluated before GetInputs() refreshes the input, which is what makes the flag one frame
    // late.
    _isMove = !math::approximatelyEqual(_moveInput, Vec3(0.0f));
    GetInputs();
}

void PlayerMovement::GetInputs() {
    if (Joystick* joystick = playerJoystick.get()) {
        _moveInput = Vec3(joystick->horizontal(), 0.0f, joystick->vertical());
    }
    if (PlayerAttack* attack = _playerAttack.get()) {
        attack->SetAttackStatus(false);
    }
}

void PlayerMovement::onFixedUpdate() {
    // Skips the turn and the velocity write alike, so during an attack this method leaves the
    // body's motion alone.
    if (PlayerAttack* attack = _playerAttack.get(); attack != nullptr && attack->IsAttack()) {
        return;
    }
    Transform* self = _playerTransform.get();
    Transform* camera = _playerCamera.get();
    if (self == nullptr) {
        return;
    }
    if (camera != nullptr) {
        const Vec3 own = self->eulerAngles();
        // Only the camera's yaw is taken; copying its pitch as well would tip the player over.
        self->setEulerAngles({own.x, camera->eulerAngles().y, own.z});
    }
    if (Rigidbody* body = _playerRb.get()) {
        const Quat heading = math::lookRotation(self->forward(), math::kUp);
        // A stick pushed halfway forward, (0, 0, 0.5), at speed 5 gives 2.5 units per second along
        // the heading.
        body->setVelocity(heading * Vec3(_moveInput.x, 0.0f, _moveInput.z) * speed);
    }
}

void PlayerMovement::OnDeath() {
    if (Joystick* joystick = playerJoystick.get()) {
        joystick->setEnabled(false);
    }
    // The hub switches this component off at death, so nothing would write the velocity
    // again: a body left with its walking speed slides on for metres. Gravity still acts.
    Rigidbody* body = _playerRb ? _playerRb.get() : getComponent<Rigidbody>();
    // _playerRb is filled in onStart, but the death listener is added in onCreate, so the lookup
    // above covers a death between the two.
    if (body != nullptr) {
        body->setVelocity({0.0f, body->velocity().y, 0.0f});
    }
}

} // namespace turf
