#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace turf {

class Camera;
class HoodBehaviour;
class IDamagable;

// The player's hub: switches the player's components off and on as a whole (at death,
// and around car rides) and knows whether a capture is running.
class PlayerBehaviour : public Behaviour {
public:
    // The hub of the current scene; empty once that scene is gone.
    inline static Ref<PlayerBehaviour> Instance;

    std::vector<Ref<Component>> components;
    Ref<Camera> UICamera;

    void onCreate() override;
    void onDestroy() override;

    void ChangeComponentsState(bool state);
    void DisableComponents() { ChangeComponentsState(false); }
    void EnableComponents() { ChangeComponentsState(true); }
    bool IsPlayerInFight() const { return _isPlayerInFight; }

private:
    void OnDeath();
    void OnHoodCatchStarted(HoodBehaviour* hood);
    void OnHoodCatched(HoodBehaviour* hood);
    void OnHoodCatchCanceled();

    Ref<IDamagable> _iDamagable;
    bool _isPlayerInFight = false;
};

} // namespace turf
