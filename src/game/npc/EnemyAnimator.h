#pragma once

#include "platform/scene/Component.h"

namespace turf {

class Animator;
class AlliasMovement;
class Bots_Attack;
class EnemyMovement;
class Health;

// Picks one of four animation states every frame: death over attack over walking over
// idle, and cross-fades the body model's controller when the pick changes.
class EnemyAnimator : public Behaviour {
public:
    static int Idle();
    static int Walk();
    static int Death();
    static int Attack();

    void onCreate() override;
    void onUpdate() override;

    void SetUpAnimator(Animator* animator);
    int CurrentState() const { return _currentState; }

    Ref<Animator> _animator;

private:
    int _currentState = 0;
    Ref<EnemyMovement> _enemyMovement;
    Ref<AlliasMovement> _alliasMovement;
    Ref<Bots_Attack> _botsAttack;
    Ref<Health> _health;
};

} // namespace turf
