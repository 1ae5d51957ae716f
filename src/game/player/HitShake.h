#pragma once

#include "platform/scene/Component.h"
#include "platform/store/StoreView.h"

namespace turf {

class PlayerHealth;

// A blow to the player jolts the view sideways for a moment and rumbles the gamepad,
// unless the player switched "Shake" off (on when absent).
class HitShake : public Behaviour {
public:
    Ref<Transform> _camera; // moved sideways on its mount, where nothing else moves it
    float strength = 0.12f; // metres at the start of a jolt
    float duration = 0.25f; // seconds

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

    bool IsShaking() const { return _left > 0.0f; }

private:
    void OnDamageTaken();
    void ReadSetting();

    Ref<PlayerHealth> _health;
    StoreView::WatchId _settingWatch = 0;
    bool _on = true;
    float _left = 0.0f;
};

} // namespace turf
