/*
 * Lowers hit points and reports each hit; _isDead lets the death events through once, and not at
 * all after TriggerDeath.
 */
#include "game/combat/Health.h"

namespace turf {

void Health::onCreate() {
    _health = startHealth;
    _isDead = false;
}

void Health::TakeDamage(int damage) {
    _health -= damage;
    _onDamageTaken.raise();
    if (_health <= 0) {
        Death();
    }
}

void Health::Death() {
    if (_isDead) {
        return;
    }
    // Set before the events, so a listener that deals more damage cannot start a second death.
    _isDead = true;
    _onDeath.raise();
    _onDeathCurrently.raise(this);
}

void Health::TriggerDeath() {
    _isDead = true;
}

} // namespace turf
