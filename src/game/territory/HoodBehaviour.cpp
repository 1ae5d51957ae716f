/*
 * Runs one hood's capture from entry to stored result. StartHoodCatch announces it and spawns the
 * first enemies, onUpdate advances the timer, and an enemy's death calls Spawn for the next. The
 * timer and an empty pool both end in FinishCatch, and so does a capture loaded from the store.
 * HoodCatchStart switches this behaviour on and off and makes the start, cancel and load calls.
 */
#include "game/territory/HoodBehaviour.h"

#include "game/core/RoulettePause.h"
#include "game/services/AnalyticsEventManager.h"
#include "game/territory/HoodCatchStart.h"
#include "game/territory/Waypoint.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "platform/store/StoreView.h"

namespace turf {

void HoodBehaviour::onCreate() {
    _hoodCatchStart = getComponent<HoodCatchStart>();
    if (Transform* parent = spawnPointParent.get()) {
        for (Transform* child : parent->children()) {
            _spawnPoints.emplace_back(child);
        }
    }
    _waypoint = getComponent<Waypoint>();
}

void HoodBehaviour::onUpdate() {
    if (!_isCatching) {
        return;
    }
    // The roulette pause holds the timer still without ending the capture.
    if (!RoulettePause::IsOn()) {
        _hoodCatchDurationCounter += time().deltaTime();
    }
    if (_hoodCatchDurationCounter >= hoodCatchDuration) {
        // Clamped so that readers of the counter never see more than the duration, say 30 and not
        // 30.02.
        _hoodCatchDurationCounter = hoodCatchDuration;
        FinishCatch();
    }
}

void HoodBehaviour::StartHoodCatch() {
    if (_isCatch) {
        return;
    }
    _isCatching = true;
    if (auto* effect = onHoodNotCatchedEffect.get()) {
        effect->stop();
    }
    OnHoodCatchStarted.raise(this);
    // The start count should not exceed the pool: with 2 in the pool and a count of 3, the third
    // call finds it empty and finishes the capture at once.
    for (int i = 0; i < startEnemiesCount; ++i) {
        Spawn();
    }
}

void HoodBehaviour::CancelCatch() {
    if (_isCatch) {
        return;
    }
    // The timer, the living enemies and _isCatching stay as they are, so a later entry goes on
    // from the same counter.
    OnHoodCatchCanceled.raise();
    if (auto* effect = onHoodNotCatchedEffect.get()) {
        effect->play();
    }
}

void HoodBehaviour::LoadSavedHood() {
    // Only the key's presence counts, not its value.
    if (!store().hasKey("CatchedHood" + gameObject().name())) {
        return;
    }
    // Set around FinishCatch so that listeners to its events can tell a restored capture from a
    // new one.
    _isRestoring = true;
    FinishCatch();
    _isRestoring = false;
    if (auto* zone = _hoodCatchStart.get()) {
        zone->OnHoodLoaded();
    }
}

void HoodBehaviour::Spawn() {
    if (enemiesCount == 0) {
        FinishCatch();
        return;
    }
    if (_spawnPoints.empty() || _diContainer == nullptr) {
        // A hood that can spawn needs spawn points; without them the capture runs on its timer alone.
        log::warning("hood '" + gameObject().name() + "' has no spawn point to send an enemy from");
        return;
    }
    --enemiesCount;
    // Relies on range leaving out its upper bound, which keeps the index within 0 to size - 1.
    const int index = random().range(0, static_cast<int>(_spawnPoints.size()));
    Transform* point = _spawnPoints[static_cast<std::size_t>(index)].get();
    if (point == nullptr) {
        return;
    }
    Health* enemy = _diContainer->instantiate(behaviour, point->position(), math::identity(), point);
    if (enemy == nullptr) {
        return;
    }
    _currentSpawned = enemy;
    _enemies.emplace_back(enemy);
    // With a pool of 5 and a start count of 2, the first three deaths bring replacements and the
    // fourth finishes the capture.
    enemy->OnDeath().add(this, &HoodBehaviour::Spawn);
}

void HoodBehaviour::FinishCatch() {
    if (_isCatch) {
        return;
    }
    for (const Ref<Health>& enemy : _enemies) {
        if (Health* h = enemy.get()) {
            h->TriggerDeath();
        }
    }
    _isCatch = true;
    _isCatching = false;
    if (auto* effect = onHoodCatchedEffect.get()) {
        effect->play();
    }
    if (auto* effect = onHoodNotCatchedEffect.get()) {
        effect->stop();
    }
    OnHoodCatched.raise(this);
    OnHoodCatchedLocally.raise();
    store().setInt("CatchedHood" + gameObject().name(), 1);
    AnalyticsEventManager::OnEvent("HoodIsCathched", "CathchedHoodCounter");
}

void HoodBehaviour::ClearPrefs() {
    // Empties the whole store, not just this hood's key.
    store().deleteAll();
}

} // namespace turf
