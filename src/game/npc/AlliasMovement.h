#pragma once

#include "platform/scene/Component.h"

namespace turf {

class Bots_Attack;
class FieldOfView;
class Health;
class NavMeshAgent;
class PlayerMovement;

// An ally's loop every frame: fight the enemy it sees, otherwise follow the player to
// an offset point.
class AlliasMovement : public Behaviour {
public:
    float movementSpeed = 0;
    float stoppingDistance = 0; // also the attack reach
    float offset = 0;           // added to each coordinate of the player's position

    void onCreate() override { SetUp(); }
    void onUpdate() override { Tick(); }

    bool IsMove() const { return _isMove; }
    Health* GetHealth() const { return _health.get(); }
    void SetTarget(Transform* target) { Target = target; }

    Ref<Transform> Target;
    Ref<PlayerMovement> _playerMovement; // injected

protected:
    virtual void SetUp();
    virtual void Tick();

private:
    bool _isMove = false;
    Ref<Health> _health;
    Ref<NavMeshAgent> _agent;
    Ref<FieldOfView> _fieldOfView;
    Ref<Bots_Attack> _botsAttack;
};

} // namespace turf
