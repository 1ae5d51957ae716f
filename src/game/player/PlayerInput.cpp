#include "game/player/PlayerInput.h"

#include "game/player/FixedTouchField.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Joystick.h"

namespace turf {

void PlayerInput::onUpdate() {
    Joystick* joystick = _joystick.get();
    FixedTouchField* field = _touchField.get();
    if (joystick == nullptr || field == nullptr) {
        return;
    }
    lookSensitivity = Vec2(store().getFloat("Sensitivity"), 2.0f);
    _movement = joystick->direction();
    _look = Vec2(field->TouchDist.x * lookSensitivity.x, field->TouchDist.y * lookSensitivity.y);
}

} // namespace turf
