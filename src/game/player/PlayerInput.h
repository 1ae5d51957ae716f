#pragma once

#include "platform/scene/Component.h"
#include "platform/store/StoreView.h"

namespace turf {

class FixedTouchField;
class Joystick;

// Combines the joystick and the look drag into two vectors for other components.
class PlayerInput : public Behaviour {
public:
    Ref<Joystick> _joystick;
    Ref<FixedTouchField> _touchField;
    Vec2 lookSensitivity{0.0f};

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

    Vec2 Movement() const { return _movement; }
    Vec2 Look() const { return _look; }

private:
    Vec2 _movement{0.0f};
    Vec2 _look{0.0f};
    // "Sensitivity" as stored, followed through the store's view rather than read per frame.
    float _storedSensitivity = 0.0f;
    StoreView::WatchId _sensitivityWatch = 0;
};

} // namespace turf
