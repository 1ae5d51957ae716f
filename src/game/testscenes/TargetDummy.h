#pragma once

#include "platform/base/LayerMask.h"
#include "platform/scene/Component.h"

namespace turf {

class Health;

// Test-scene stand-in for the player in a fight: logs "target health: N" whenever its
// Health changes and strikes the nearest living enemy in reach once a second.
class TargetDummy : public Behaviour {
public:
    float reach = 2.0f;
    int damage = 25;
    float strikeInterval = 1.0f;
    LayerMask enemyMask;

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    void OnDamageTaken();
    void OnEnemyDeath();
    void Strike();

    Ref<Health> _health;
    float _sinceStrike = 0;
};

} // namespace turf
