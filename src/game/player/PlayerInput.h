#pragma once

#include "platform/scene/Component.h"

namespace turf {

class FixedTouchField;
class Joystick;

// Combines the joystick and the look drag into two vectors for other components.
class PlayerInput : public Behaviour {
public:
    Ref<Joystick> _joystick;
    Ref<FixedTouchField> _touchField;
    Vec2 lookSensitivity{0.0f};

    void onUpdate() override;

    Vec2 Movement() const { return _movement; }
    Vec2 Look() const { return _look; }

private:
    Vec2 _movement{0.0f};
    Vec2 _look{0.0f};
};

} // namespace turf
