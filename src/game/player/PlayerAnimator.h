#pragma once

#include "platform/scene/Component.h"

namespace turf {

class Animator;
class PlayerAttack;
class PlayerHealth;
class PlayerMovement;
class PlayerWeaponInventory;

// Keeps the player's animation in idle, walk or death, and fires the bare-handed or
// the weapon attack trigger when a punch is accepted.
class PlayerAnimator : public Behaviour {
public:
    static int Idle();
    static int Walk();
    static int Death();

    Ref<Transform> modelTransform;

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    int CurrentState() const { return _currentState; }
    Animator* GetAnimator() const { return _animator.get(); }

private:
    void OnAttack();
    int GetState() const;
    bool IsEquipped() const;

    int _currentState = 0;
    Ref<Animator> _animator;
    Ref<PlayerAttack> _playerAttack;
    Ref<PlayerMovement> _playerMovement;
    Ref<PlayerHealth> _playerHealth;

public:
    Ref<PlayerWeaponInventory> _playerWeaponInventory; // injected
};

} // namespace turf
