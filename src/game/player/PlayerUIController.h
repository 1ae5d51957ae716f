#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace turf {

class Button;

// The player's on-screen controls: the punch and weapon buttons and the walking
// controls that are hidden while driving.
class PlayerUIController : public Behaviour {
public:
    Ref<Button> PunchButton;
    Ref<Button> NextWeaponButton;
    Ref<Button> PrevWeaponButton;
    std::vector<Ref<GameObject>> playerUIObjects;

    void OnCarEnter() { SetWalkingControlsShown(false); }
    void OnCarExit() { SetWalkingControlsShown(true); }

private:
    void SetWalkingControlsShown(bool shown);
};

} // namespace turf
