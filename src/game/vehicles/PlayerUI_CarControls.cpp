/*
 * Polls the detector and the player's car every frame to decide which buttons show, and turns
 * button clicks into boarding and leaving. A click handler passes the change to the car ride, the
 * detector and the player's UI. The handlers touch no button themselves: the next onUpdate reads
 * the new state and shows it.
 */
#include "game/vehicles/PlayerUI_CarControls.h"

#include "game/player/PlayerUIController.h"
#include "game/vehicles/PlayerCar.h"
#include "game/vehicles/PlayerCarDetector.h"
#include "game/vehicles/RavoltCarController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace turf {

namespace {
// Toggles the whole object that owns the component, and skips an empty reference.
template <class T> void show(const Ref<T>& target, bool shown) {
    if (T* t = target.get()) {
        t->gameObject().setActive(shown);
    }
}
} // namespace

void PlayerUI_CarControls::onCreate() {
    _carDetector = getComponent<PlayerCarDetector>();
    _playerCar = getComponent<PlayerCar>();
    _playerUIController = getComponent<PlayerUIController>();
    if (Button* enter = carEnterButton.get()) {
        enter->onClick().add(this, &PlayerUI_CarControls::OnCarEnterClick);
    }
    if (Button* exit = carExitButton.get()) {
        exit->onClick().add(this, &PlayerUI_CarControls::OnCarExitClick);
    }
}

void PlayerUI_CarControls::onDestroy() {
    if (Button* enter = carEnterButton.get()) {
        enter->onClick().remove(this, &PlayerUI_CarControls::OnCarEnterClick);
    }
    if (Button* exit = carExitButton.get()) {
        exit->onClick().remove(this, &PlayerUI_CarControls::OnCarExitClick);
    }
}

void PlayerUI_CarControls::onUpdate() {
    const bool inReach = _carDetector && _carDetector->CarController();
    const bool driving = _playerCar && _playerCar->CarController();
    show(carEnterButton, inReach);
    show(carExitButton, driving);
    if (GameObject* panel = carControlsObject.get()) {
        panel->setActive(driving);
    }
}

void PlayerUI_CarControls::OnCarEnterClick() {
    PlayerCarDetector* detector = _carDetector.get();
    // Taken as a pointer up front, because the detector's OnCarEnter below empties the reference
    // it came from.
    RavoltCarController* car = detector != nullptr ? detector->CarController().get() : nullptr;
    if (car == nullptr || !_playerCar) {
        return;
    }
    _playerCar->OnCarEnter(*car);
    detector->OnCarEnter();
    if (_playerUIController) {
        _playerUIController->OnCarEnter();
    }
}

void PlayerUI_CarControls::OnCarExitClick() {
    // PlayerCar forgets its car on exit, so a second click stops here and the exit does not run
    // twice.
    if (!_playerCar || !_playerCar->CarController()) {
        return;
    }
    if (_carDetector) {
        // Detection resumes with an empty result; the enter button returns once an update finds
        // the car in reach.
        _carDetector->OnCarExit();
    }
    _playerCar->OnCarExit();
    if (_playerUIController) {
        _playerUIController->OnCarExit();
    }
}

} // namespace turf
