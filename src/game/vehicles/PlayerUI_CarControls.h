#pragma once

#include "platform/scene/Component.h"

namespace turf {

class Button;
class PlayerCar;
class PlayerCarDetector;
class PlayerUIController;

// The car's buttons on the player's screen: the enter button while a car is in reach,
// the exit button and the driving panel while driving. Keeps running while the player's
// own components are off for the ride.
class PlayerUI_CarControls : public Behaviour {
public:
    Ref<GameObject> carControlsObject;
    Ref<Button> carEnterButton;
    Ref<Button> carExitButton;
    // Each carries a RavoltTouchInput that the car reads.
    Ref<GameObject> ThrottleButton;
    Ref<GameObject> ReverseButton;
    Ref<GameObject> TurnLeftButton;
    Ref<GameObject> TurnRightButton;
    Ref<GameObject> HandBrakeButton;

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    void OnCarEnterClick();
    void OnCarExitClick();

    Ref<PlayerCarDetector> _carDetector;
    Ref<PlayerCar> _playerCar;
    Ref<PlayerUIController> _playerUIController;
};

} // namespace turf
