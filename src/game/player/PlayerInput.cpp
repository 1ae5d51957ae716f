/*
 * Each frame copies the joystick's direction and scales the touch drag into a look vector. The
 * sensitivity is read from the store at creation and again in the watch callback. If either
 * control is missing, both vectors keep their last values.
 */
#include "game/player/PlayerInput.h"

#include "game/player/FixedTouchField.h"
#include "platform/ui/Joystick.h"

namespace turf {

namespace {
constexpr const char* kSensitivityKey = "Sensitivity";
} // namespace

void PlayerInput::onCreate() {
    _storedSensitivity = store().getFloat(kSensitivityKey);
    // The callback captures this, so onDestroy has to drop the watch.
    _sensitivityWatch = store().watch(kSensitivityKey, [this](const std::string&) {
        _storedSensitivity = store().getFloat(kSensitivityKey);
    });
}

void PlayerInput::onDestroy() {
    store().unwatch(_sensitivityWatch);
}

void PlayerInput::onUpdate() {
    Joystick* joystick = _joystick.get();
    FixedTouchField* field = _touchField.get();
    if (joystick == nullptr || field == nullptr) {
        return;
    }
    // With a stored 1.5, a drag of (4, 3) becomes a look of (6, 6).
    lookSensitivity = Vec2(_storedSensitivity, 2.0f);
    _movement = joystick->direction();
    _look = Vec2(field->TouchDist.x * lookSensitivity.x, field->TouchDist.y * lookSensitivity.y);
}

} // namespace turf
