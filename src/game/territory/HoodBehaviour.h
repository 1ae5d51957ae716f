#pragma once
// One capturable hood. Entering its zone starts a capture: enemies appear at its spawn
// points, and the hood is taken when its timer reaches the duration or when an enemy
// dies with the pool empty. Captures are stored under the hood object's name.

#include <vector>

#include "game/combat/Health.h"
#include "game/core/HoodCaptureChannel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"
#include "platform/scenefile/Prefab.h"

namespace turf {

class DiContainer;
class HoodCatchStart;
class ParticleSystem;
class Waypoint;

class HoodBehaviour : public Behaviour, public HoodCaptureChannel {
public:
    // Scene data.
    Ref<Transform> spawnPointParent;
    Prefab<Health> behaviour; // the enemy template
    int startEnemiesCount = 0;
    int enemiesCount = 0; // the pool; lowered at every spawn, never persisted
    Ref<ParticleSystem> onHoodNotCatchedEffect;
    Ref<ParticleSystem> onHoodCatchedEffect;
    float hoodCatchDuration = 0;

    GameEvent<> OnHoodCatchedLocally;

    void onCreate() override;
    void onUpdate() override;

    void StartHoodCatch();
    void CancelCatch();
    void LoadSavedHood();
    // Development commands.
    void FinishCatch();
    void ClearPrefs();

    float HoodCatchDuration() const { return hoodCatchDuration; }
    float HoodCatchDurationCounter() const { return _hoodCatchDurationCounter; }
    bool IsCatch() const { return _isCatch; }
    bool IsCatching() const { return _isCatching; }
    // True while the hood announces a capture stored in an earlier run (at scene start).
    bool IsRestoring() const { return _isRestoring; }
    Waypoint* GetWaypoint() const { return _waypoint.get(); }
    const std::vector<Ref<Health>>& Enemies() const { return _enemies; }

    DiContainer* _diContainer = nullptr;

private:
    void Spawn();

    std::vector<Ref<Transform>> _spawnPoints;
    std::vector<Ref<Health>> _enemies;
    Ref<Health> _currentSpawned;
    Ref<HoodCatchStart> _hoodCatchStart;
    Ref<Waypoint> _waypoint;
    float _hoodCatchDurationCounter = 0;
    bool _isCatch = false;
    bool _isCatching = false;
    bool _isRestoring = false;
};

} // namespace turf
