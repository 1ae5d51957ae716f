#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace turf {

// One on-screen driving button: records whether it is held (pressed in scene data to
// ButtonDown and ButtonUp through a pointer trigger) and shrinks it about its pivot while held. On a
// desktop the button is held by its keys as well, so the car drives from the keyboard
// with the same buttons.
class RavoltTouchInput : public Behaviour {
public:
    bool changeScaleOnPressed = false;
    float scaleDownMultiplier = 0.85f;
    // Key names ("W", "Up", "Space"): any of them held holds the button.
    std::vector<std::string> keys;

    // Held by a pointer or by a key.
    bool buttonPressed = false;

    void onStart() override;
    void onUpdate() override;
    void ButtonDown();
    void ButtonUp();

private:
    bool AnyKeyHeld() const;
    void Refresh();

    Vec3 initialScale{1.0f};
    bool _pointerHeld = false;
    bool _keyHeld = false;
};

} // namespace turf
