#include "game/player/DeviceLook.h"

#include <cmath>

#include "game/player/FixedTouchField.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace turf {

namespace {
constexpr const char* kLookButton = "Mouse Right";

float beyondDeadZone(float value, float deadZone) {
    if (std::abs(value) <= deadZone) {
        return 0.0f;
    }
    // Rescaled so that the stick moves smoothly away from the dead zone's edge.
    return std::copysign((std::abs(value) - deadZone) / (1.0f - deadZone), value);
}
} // namespace

void DeviceLook::onUpdate() {
    FixedTouchField* field = fixedTouchField.get();
    if (field == nullptr) {
        return;
    }
    const Input& input = Input::of(*this);
    // Screen and stick y grow downward; the drag's y grows upward.
    if (input.key(kLookButton)) {
        const Vec2 motion = input.mouseMotion();
        field->TouchDist += Vec2(motion.x, -motion.y) * mouseScale;
    }
    const Vec2 stick(beyondDeadZone(input.gamepadAxis(GamepadAxis::RightX), stickDeadZone),
                     beyondDeadZone(input.gamepadAxis(GamepadAxis::RightY), stickDeadZone));
    field->TouchDist += Vec2(stick.x, -stick.y) * stickSpeed * time().deltaTime();
}

} // namespace turf
