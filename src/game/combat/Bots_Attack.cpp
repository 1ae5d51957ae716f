/*
 * Lands a fighter's melee blows in step with its attack animation. Nothing happens until
 * SetUpEvents subscribes to the body model's events: the start event sets the attacking flag if
 * the cool-down is over, the middle one deals the damage and restarts the cool-down, and the last
 * one clears the flag. onUpdate only counts the cool-down up.
 */
#include "game/combat/Bots_Attack.h"

#include "game/combat/EnemyAttackEvents.h"
#include "game/combat/IDamagable.h"
#include "game/combat/PlayerTarget.h"
#include "game/core/RoulettePause.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace turf {

void Bots_Attack::onUpdate() {
    _attackTimeDelayCounter += time().deltaTime();
    if (_attackTimeDelayCounter >= attackTimeDelay) {
        // Held at the limit, so a rested fighter stays ready: with a delay of 2, a blow at 10 s
        // allows the next start from about 12 s.
        _attackTimeDelayCounter = attackTimeDelay;
        _canAttack = true;
    }
}

void Bots_Attack::onDestroy() {
    // If the event object outlives this component, it must not go on calling it.
    if (EnemyAttackEvents* events = _enemyAttackEvents.get()) {
        events->OnEnemyAttackEventEnded.remove(this, &Bots_Attack::OnAttackEnd);
        events->OnEnemyAttackEvent.remove(this, &Bots_Attack::AttackEvent);
        events->OnEnemyAttackEventStarted.remove(this, &Bots_Attack::OnAttackStart);
    }
}

void Bots_Attack::SetUpEvents(EnemyAttackEvents* events) {
    _enemyAttackEvents = events;
    if (events == nullptr) {
        return;
    }
    events->OnEnemyAttackEventEnded.add(this, &Bots_Attack::OnAttackEnd);
    events->OnEnemyAttackEvent.add(this, &Bots_Attack::AttackEvent);
    events->OnEnemyAttackEventStarted.add(this, &Bots_Attack::OnAttackStart);
}

void Bots_Attack::OnAttackStart() {
    if (_attackTimeDelayCounter >= attackTimeDelay && _canAttack && !RoulettePause::IsOn()) {
        _isAttack = true;
    }
}

void Bots_Attack::AttackEvent() {
    // An empty effect list still lands the blow; it just shows nothing.
    ParticleSystem* effect = nullptr;
    if (!attackEffects.empty()) {
        effect =
            attackEffects[static_cast<std::size_t>(random().range(0, static_cast<int>(attackEffects.size())))]
                .get();
    }
    // Rolled once per blow, so everyone hit takes the same amount; 5 and 8 give 5, 6 or 7.
    const int damage = random().range(minDamage, maxDamage);
    // The cool-down restarts even when the blow hits nobody.
    _attackTimeDelayCounter = 0;

    PhysicsWorld* world = PhysicsWorld::find(scene());
    if (world == nullptr) {
        return;
    }
    // Kept as Refs and checked again at each turn, because listeners run by TakeDamage may remove
    // a collider further down the list.
    std::vector<Ref<Collider>> hits;
    for (Collider* c :
         world->overlapBox(transform().position(), attackRadius, transform().localRotation(), layerMask)) {
        hits.emplace_back(c);
    }
    for (const Ref<Collider>& hit : hits) {
        Collider* collider = hit.get();
        if (collider == nullptr) {
            continue;
        }
        auto* target = collider->gameObject().getComponent<IDamagable>();
        if (target == nullptr) {
            continue;
        }
        if (effect != nullptr) {
            effect->play();
        }
        target->TakeDamage(damage);
        if (PlayerTarget::IsDead()) {
            _canAttack = false;
        }
    }
}

} // namespace turf
