#pragma once

#include <vector>

#include "platform/base/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"

namespace turf {

class ParticleSystem;
class PlayerAttackAnimationsEvents;
class PlayerMovement;
class PlayerUIController;

// The player's melee attack: the punch button starts it while standing, the attack
// animation's events time the swing, and the hit damages every Health in a box
// around the player.
class PlayerAttack : public Behaviour {
public:
    int damage = 0;
    Ref<PlayerAttackAnimationsEvents> playerAttackAnimationsEvents;
    LayerMask layerMask;
    Vec3 attackRadius{0.0f}; // half extents of the hit box
    std::vector<Ref<ParticleSystem>> attackEffects;

    GameEvent<> OnAttack;

    void onCreate() override;
    void onDestroy() override;

    bool IsAttack() const { return _isAttack; }
    void SetAttackStatus(bool status) { _isAttack = status; }
    // The weapon's bonus replaces the previous one.
    void AddDamageBonus(int damageBonus) { _trueDamage = damage + damageBonus; }
    int TrueDamage() const { return _trueDamage; }
    // The punch button's click.
    void Punch();

    Ref<PlayerMovement> _movement; // injected

private:
    void OnAttackStart() { _isAttack = true; }
    void OnAttackEvent() { ApplyDamage(_trueDamage); }
    void OnAttackEnded() { _isAttack = false; }
    void ApplyDamage(int damageAmount);

    int _trueDamage = 0;
    bool _isAttack = false;
    Ref<PlayerUIController> _playerUIController;
};

} // namespace turf
