#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"

namespace turf {

// On each body model: relays the attack clip's events to the fighter's Bots_Attack.
class EnemyAttackEvents : public Behaviour {
public:
    GameEvent<> OnEnemyAttackEventStarted;
    GameEvent<> OnEnemyAttackEvent;
    GameEvent<> OnEnemyAttackEventEnded;

    // Entry points called by the attack animation.
    void OnEnemyAttackStart() { OnEnemyAttackEventStarted.raise(); }
    void OnEnemyAttack() { OnEnemyAttackEvent.raise(); }
    void OnEnemyAttackEnded() { OnEnemyAttackEventEnded.raise(); }
};

} // namespace turf
