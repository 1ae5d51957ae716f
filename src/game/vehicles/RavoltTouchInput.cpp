/*
 * Merges two ways of holding a button, pointer and keyboard, into one pressed flag and scales the
 * object by it. ButtonDown and ButtonUp set the pointer flag, onUpdate polls the keys and acts
 * only on a change, and all three end in Refresh. Releasing one source therefore keeps the button
 * pressed while the other holds it.
 */
#include "game/vehicles/RavoltTouchInput.h"

#include "platform/input/Input.h"
#include "platform/scene/Transform.h"

namespace turf {

void RavoltTouchInput::onStart() {
    initialScale = transform().localScale();
}

void RavoltTouchInput::onUpdate() {
    const bool held = AnyKeyHeld();
    if (held != _keyHeld) {
        _keyHeld = held;
        Refresh();
    }
}

void RavoltTouchInput::ButtonDown() {
    _pointerHeld = true;
    Refresh();
}

void RavoltTouchInput::ButtonUp() {
    _pointerHeld = false;
    Refresh();
}

bool RavoltTouchInput::AnyKeyHeld() const {
    const Input& input = Input::of(*this);
    for (const std::string& key : keys) {
        if (input.key(key)) {
            return true;
        }
    }
    return false;
}

void RavoltTouchInput::Refresh() {
    const bool pressed = _pointerHeld || _keyHeld;
    // Sampled only on the change to pressed: sampled again while shrunk, 0.85 would become 0.7225
    // of the true size.
    if (pressed && !buttonPressed) {
        // The player may have resized the pedal in the layout mode since the start.
        initialScale = transform().localScale();
    }
    buttonPressed = pressed;
    if (changeScaleOnPressed) {
        transform().setLocalScale(buttonPressed ? initialScale * scaleDownMultiplier : initialScale);
    }
}

} // namespace turf
