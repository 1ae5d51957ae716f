/*
 * Couples a ride to the player's own components: entering tells the car first and then switches
 * the components off, leaving forgets the car and switches them back on.
 */
#include "game/vehicles/PlayerCar.h"

#include "game/player/PlayerBehaviour.h"
#include "game/vehicles/RavoltCarController.h"

namespace turf {

void PlayerCar::onCreate() {
    _playerBehaviour = getComponent<PlayerBehaviour>();
}

void PlayerCar::OnCarEnter(RavoltCarController& carController) {
    _carController = &carController;
    PlayerBehaviour* hub = _playerBehaviour.get();
    carController.OnCarEnter(hub != nullptr ? hub->UICamera.get() : nullptr);
    if (hub != nullptr) {
        hub->ChangeComponentsState(false);
    }
}

void PlayerCar::OnCarExit() {
    if (RavoltCarController* car = _carController.get()) {
        car->OnCarExit();
    }
    // Cleared even when the car itself is already gone, so the ride still ends.
    _carController = {};
    if (PlayerBehaviour* hub = _playerBehaviour.get()) {
        hub->ChangeComponentsState(true);
    }
}

} // namespace turf
