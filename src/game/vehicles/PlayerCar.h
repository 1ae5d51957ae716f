#pragma once

#include "platform/scene/Component.h"

namespace turf {

class PlayerBehaviour;
class RavoltCarController;

// The player's side of a car ride: which car they are in, and the player's own
// components switched off for the ride.
class PlayerCar : public Behaviour {
public:
    // The car the player is in, or empty.
    const Ref<RavoltCarController>& CarController() const { return _carController; }

    void onCreate() override;
    void OnCarEnter(RavoltCarController& carController);
    void OnCarExit();

private:
    Ref<RavoltCarController> _carController;
    Ref<PlayerBehaviour> _playerBehaviour;
};

} // namespace turf
