#pragma once

#include "platform/scene/GameEvent.h"

namespace turf {

class Health;

// Everything that can be hit: enemies and allies (Health) and the player (PlayerHealth).
class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void TakeDamage(int damage) = 0;
    virtual bool IsDead() const = 0;
    virtual GameEvent<>& OnDamageTaken() = 0;
    virtual GameEvent<>& OnDeath() = 0;
    virtual GameEvent<Health*>& OnDeathCurrently() = 0;
};

} // namespace turf
