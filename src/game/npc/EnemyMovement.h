#pragma once

#include "game/npc/FighterSteps.h"
#include "platform/scene/Component.h"

namespace turf {

// An enemy's decisions every frame: chase what it sees, give up after losePlayerTime
// seconds without sight and walk home, or start an attack and turn to the target.
class EnemyMovement : public Behaviour {
public:
    float movementSpeed = 0;
    float stoppingDistance = 0; // also the attack reach
    float losePlayerTime = 0;

    void onCreate() override;
    void onUpdate() override;

    bool IsMove() const { return _isMove; }
    void SetTarget(Transform* target) { Target = target; }

    Ref<Transform> Target;

private:
    void TurnTowardsTarget();

    bool _isMove = false;
    Vec3 _startPosition{0.0f};
    float _losePlayerTimeCounter = 0;
    FighterParts _parts;
};

} // namespace turf
