/*
 * Runs an enemy's death in two stages, each started by an event. The damageable part's death event
 * switches the listed components off at once; the body model's relay later raises its own event,
 * which passes the news on through OnEnemyDeath and shrinks the body. The relay is handed in
 * through SetUpEnemyDeathEvents, and both subscriptions are dropped on destroy.
 */
#include "game/npc/EnemyBehaviour.h"

#include "game/combat/IDamagable.h"
#include "game/npc/EnemyDeadEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace turf {

void EnemyBehaviour::onCreate() {
    _iDamagable = getComponent<IDamagable>();
    if (IDamagable* damagable = _iDamagable.get()) {
        damagable->OnDeath().add(this, &EnemyBehaviour::OnDeath);
    }
}

void EnemyBehaviour::onDestroy() {
    if (IDamagable* damagable = _iDamagable.get()) {
        damagable->OnDeath().remove(this, &EnemyBehaviour::OnDeath);
    }
    if (EnemyDeadEvents* events = _enemyDeadEvents.get()) {
        events->OnDeathEvent.remove(this, &EnemyBehaviour::OnDeathEvent);
    }
}

void EnemyBehaviour::SetUpEnemyDeathEvents(EnemyDeadEvents* deathEvents) {
    _enemyDeadEvents = deathEvents;
    if (deathEvents != nullptr) {
        deathEvents->OnDeathEvent.add(this, &EnemyBehaviour::OnDeathEvent);
    }
}

void EnemyBehaviour::ChangeComponentsState(bool state) {
    for (const Ref<Component>& c : components) {
        if (Component* component = c.get()) {
            component->setEnabled(state);
        }
    }
}

void EnemyBehaviour::OnDeath() {
    ChangeComponentsState(false);
}

void EnemyBehaviour::OnDeathEvent() {
    OnEnemyDeath.raise();
    // The tween ends long after this call returns, so it keeps a Ref and looks the object up
    // again; if it is gone by then, nothing happens.
    Ref<GameObject> body = &gameObject();
    TweenManager::of(*this).scale(transform(), 0.0f, 5.0f).from(1.0f).onComplete([body] {
        if (GameObject* o = body.get()) {
            o->setActive(false);
        }
    });
}

} // namespace turf
