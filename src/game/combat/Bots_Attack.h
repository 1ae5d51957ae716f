#pragma once

#include <vector>

#include "platform/base/LayerMask.h"
#include "platform/scene/Component.h"

namespace turf {

class EnemyAttackEvents;
class ParticleSystem;

// The melee attack of every computer-controlled fighter: the cool-down, whether an
// attack may start, and the blow, timed by the body model's attack animation.
class Bots_Attack : public Behaviour {
public:
    int minDamage = 0;
    int maxDamage = 0;         // exclusive
    float attackTimeDelay = 0; // seconds between a blow and the next attack start
    LayerMask layerMask;
    Vec3 attackRadius{0.0f}; // half extents of the blow's box
    std::vector<Ref<ParticleSystem>> attackEffects;
    Vec3 attackOffset{0.0f}; // only for drawing the box while debugging

    void onUpdate() override;
    void onDestroy() override;

    bool IsAttack() const { return _isAttack; }
    bool CanAttack() const { return _canAttack; }
    void SetUpEvents(EnemyAttackEvents* events);
    void OnAttackStart();
    void OnAttackEnd() { _isAttack = false; }

private:
    void AttackEvent();

    float _attackTimeDelayCounter = 0;
    bool _isAttack = false;
    bool _canAttack = false;
    Ref<EnemyAttackEvents> _enemyAttackEvents;
};

} // namespace turf
