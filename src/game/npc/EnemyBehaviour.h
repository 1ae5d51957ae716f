#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"

namespace turf {

class EnemyDeadEvents;
class IDamagable;

// What happens when an enemy dies: its listed components go off at once, and when the
// death animation says so the body shrinks away over 5 seconds and is deactivated.
class EnemyBehaviour : public Behaviour {
public:
    std::vector<Ref<Component>> components;

    // An enemy's body has finished its death animation and is about to disappear.
    inline static GameEvent<> OnEnemyDeath;

    void onCreate() override;
    void onDestroy() override;

    void SetUpEnemyDeathEvents(EnemyDeadEvents* deathEvents);
    void ChangeComponentsState(bool state);
    void DisableComponents() { ChangeComponentsState(false); }
    void EnableComponents() { ChangeComponentsState(true); }

private:
    void OnDeath();
    void OnDeathEvent();

    Ref<IDamagable> _iDamagable;
    Ref<EnemyDeadEvents> _enemyDeadEvents;
};

} // namespace turf
