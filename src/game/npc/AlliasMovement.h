#pragma once

#include "game/npc/FighterSteps.h"
#include "platform/scene/Component.h"

namespace turf {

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
    Health* GetHealth() const { return _parts.health.get(); }
    void SetTarget(Transform* target) { Target = target; }

    Ref<Transform> Target;
    Ref<PlayerMovement> _playerMovement; // injected

protected:
    virtual void SetUp();
    virtual void Tick();

private:
    bool _isMove = false;
    FighterParts _parts;
};

} // namespace turf
