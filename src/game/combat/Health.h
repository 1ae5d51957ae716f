#pragma once

#include "game/combat/IDamagable.h"
#include "platform/scene/Component.h"

namespace turf {

// Hit points of an enemy or an ally. What a death looks like is up to the listeners.
class Health : public Behaviour, public IDamagable {
public:
    int startHealth = 0;

    void onCreate() override;

    // The only way to lower hit points; amounts are applied as they are, also on the dead.
    void TakeDamage(int damage) override;
    // Marks the character dead without any event (a finished capture stops its enemies).
    void TriggerDeath();
    bool IsDead() const override { return _isDead; }
    int CurrentHealth() const { return _health; }

    GameEvent<>& OnDamageTaken() override { return _onDamageTaken; }
    GameEvent<>& OnDeath() override { return _onDeath; }
    GameEvent<Health*>& OnDeathCurrently() override { return _onDeathCurrently; }

private:
    void Death();

    int _health = 0;
    bool _isDead = false;
    GameEvent<> _onDamageTaken;
    GameEvent<> _onDeath;
    GameEvent<Health*> _onDeathCurrently;
};

} // namespace turf
