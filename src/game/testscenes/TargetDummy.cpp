/*
 * Acts as a fighter that hits back on a timer and reports the fight in the log. onUpdate adds up
 * frame time and calls Strike, which searches a sphere around the object and damages one enemy.
 * Two subscriptions do the reporting: one on its own Health, one on the class-wide enemy death
 * event, so any enemy's death is logged.
 */
#include "game/testscenes/TargetDummy.h"

#include <limits>

#include "game/combat/Health.h"
#include "game/npc/EnemyBehaviour.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace turf {

void TargetDummy::onCreate() {
    _health = getComponent<Health>();
    if (Health* h = _health.get()) {
        h->OnDamageTaken().add(this, &TargetDummy::OnDamageTaken);
    }
    EnemyBehaviour::OnEnemyDeath.add(this, &TargetDummy::OnEnemyDeath);
}

void TargetDummy::OnEnemyDeath() {
    log::info("an enemy's body starts to vanish at " + std::to_string(time().time()) + " s");
}

void TargetDummy::onDestroy() {
    if (Health* h = _health.get()) {
        h->OnDamageTaken().remove(this, &TargetDummy::OnDamageTaken);
    }
    EnemyBehaviour::OnEnemyDeath.remove(this, &TargetDummy::OnEnemyDeath);
}

void TargetDummy::OnDamageTaken() {
    if (Health* h = _health.get()) {
        log::info("target health: " + std::to_string(h->CurrentHealth()));
    }
}

void TargetDummy::onUpdate() {
    _sinceStrike += time().deltaTime();
    if (_sinceStrike >= strikeInterval) {
        // The time beyond the interval is dropped, not carried over: with an interval of 1 s and
        // frames of 0.3 s, strikes come every 1.2 s. The timer also restarts when nobody is in
        // reach.
        _sinceStrike = 0;
        Strike();
    }
}

void TargetDummy::Strike() {
    PhysicsWorld* world = PhysicsWorld::find(scene());
    if (world == nullptr) {
        return;
    }
    Health* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Collider* c : world->overlapSphere(transform().position(), reach, enemyMask)) {
        Health* h = c->gameObject().getComponent<Health>();
        // The sphere is centred on this object, so its own Health can turn up and must be passed
        // over.
        if (h == nullptr || h->IsDead() || h == _health.get()) {
            continue;
        }
        const float d = glm::distance(c->transform().position(), transform().position());
        // On equal distances the first one found is kept.
        if (d < best) {
            best = d;
            nearest = h;
        }
    }
    if (nearest != nullptr) {
        nearest->TakeDamage(damage);
        // Health is read after the damage, so the line shows the result of this strike.
        log::info("target strikes an enemy: " + std::to_string(nearest->CurrentHealth()) +
                  " hit points left" + (nearest->IsDead() ? ", it falls" : ""));
    }
}

} // namespace turf
