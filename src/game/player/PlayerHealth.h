#pragma once

#include <memory>

#include "game/combat/IDamagable.h"
#include "platform/scene/Component.h"

namespace turf {

class AudioClip;
class AudioSource;
class ParticleSystem;

// The player's hit points: damage, healing on every enemy death up to the start value,
// and death (sound, event, analytics).
class PlayerHealth : public Behaviour, public IDamagable {
public:
    // The player's health of the current scene; empty once that scene is gone.
    inline static Ref<PlayerHealth> Instance;

    int startHealth = 0;
    int healValue = 0;
    Ref<ParticleSystem> healEffect;
    std::shared_ptr<const AudioClip> deathClip;

    // (startHealth, current hit points), after every damage and every heal.
    GameEvent<int, int> OnHealthChanged;

    void onCreate() override;
    void onDestroy() override;

    void TakeDamage(int damage) override;
    bool IsDead() const override { return _isDead; }
    int CurrentHealth() const { return _health; }

    GameEvent<>& OnDamageTaken() override { return _onDamageTaken; }
    GameEvent<>& OnDeath() override { return _onDeath; }
    GameEvent<Health*>& OnDeathCurrently() override { return _onDeathCurrently; }

private:
    void OnEnemyDeath();
    void Death();

    Ref<AudioSource> _source;
    int _health = 0;
    bool _isDead = false;
    GameEvent<> _onDamageTaken;
    GameEvent<> _onDeath;
    GameEvent<Health*> _onDeathCurrently; // completes the interface; never raised
};

} // namespace turf
