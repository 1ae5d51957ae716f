#pragma once

#include "platform/scene/Component.h"

namespace turf {

class Joystick;
class PlayerAttack;
class PlayerHealth;
class Rigidbody;

// Walks the player with the joystick, relative to the camera's heading, and is the
// game's handle for "the player": capture zones know the player by this component.
class PlayerMovement : public Behaviour {
public:
    float speed = 5; // world units per second
    Ref<Joystick> playerJoystick;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onDestroy() override;

    // Whether the player walks; follows the joystick one frame late.
    bool IsMove() const { return _isMove; }

private:
    void GetInputs();
    void OnDeath();

    Ref<PlayerAttack> _playerAttack;
    Ref<PlayerHealth> _playerHealth;
    Ref<Transform> _playerTransform;
    Ref<Transform> _playerCamera;
    Ref<Rigidbody> _playerRb;
    Vec3 _moveInput{0.0f};
    bool _isMove = false;
};

} // namespace turf
