/*
 * Keeps the hit points from creation to death. onCreate publishes the instance, also as the
 * PlayerTarget, and fills the points; a hit subtracts, an enemy's death adds, and both then raise
 * the change event. The hit that brings the points to zero or below runs Death once.
 */
#include "game/player/PlayerHealth.h"

#include <algorithm>

#include "game/combat/PlayerTarget.h"
#include "game/core/EnemyDeathChannel.h"
#include "game/services/AnalyticsEventManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace turf {

void PlayerHealth::onCreate() {
    Instance = this;
    PlayerTarget::Instance = this;
    _source = getComponent<AudioSource>();
    _health = startHealth;
    EnemyDeathChannel::OnEnemyDeath.add(this, &PlayerHealth::OnEnemyDeath);
}

void PlayerHealth::onDestroy() {
    EnemyDeathChannel::OnEnemyDeath.remove(this, &PlayerHealth::OnEnemyDeath);
}

void PlayerHealth::OnEnemyDeath() {
    if (ParticleSystem* effect = healEffect.get()) {
        effect->play();
    }
    // With startHealth 100, healValue 30 and 85 points left, the sum of 115 is capped to 100.
    _health = std::min(_health + healValue, startHealth);
    OnHealthChanged.raise(startHealth, _health);
}

void PlayerHealth::TakeDamage(int damage) {
    _health -= damage;
    _onDamageTaken.raise();
    OnHealthChanged.raise(startHealth, _health);
    if (_health <= 0 && !_isDead) {
        Death();
    }
}

void PlayerHealth::Death() {
    if (_isDead) {
        return;
    }
    if (AudioSource* source = _source.get(); source != nullptr && deathClip) {
        source->playOneShot(deathClip);
    }
    // Set before the event is raised, so listeners already see IsDead() as true and damage dealt
    // from one cannot start a second death.
    _isDead = true;
    _onDeath.raise();
    AnalyticsEventManager::OnEvent("Death", "DeathCounter");
}

} // namespace turf
