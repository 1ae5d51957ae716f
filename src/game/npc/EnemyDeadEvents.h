#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"

namespace turf {

// On each body model: the death clip's event says the body may start to vanish.
class EnemyDeadEvents : public Behaviour {
public:
    GameEvent<> OnDeathEvent;
    // Entry point called by the death animation.
    void OnDeath() { OnDeathEvent.raise(); }
};

} // namespace turf
