#pragma once

#include <vector>

#include "game/core/EnemyDeathChannel.h"
#include "platform/scene/Component.h"

namespace turf {

class EnemyDeadEvents;
class IDamagable;

// What happens when an enemy dies: its listed components go off at once, and when the
// death animation says so the body shrinks away over 5 seconds and is deactivated.
class EnemyBehaviour : public Behaviour, public EnemyDeathChannel {
public:
    std::vector<Ref<Component>> components;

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
