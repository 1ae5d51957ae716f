#pragma once

#include "platform/scene/GameEvent.h"

namespace turf {

// The game-wide news that a dead enemy's body starts to vanish. EnemyBehaviour raises
// it and inherits this struct; the player's health, below npc, heals on it from here.
struct EnemyDeathChannel {
    inline static GameEvent<> OnEnemyDeath;
};

} // namespace turf
