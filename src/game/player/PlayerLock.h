#pragma once

#include "platform/scene/Component.h"

namespace turf {

class FixedTouchField;

// Turns a body left and right with horizontal drags, tilts its own object with vertical
// drags within −90…35 degrees, and while pressed tweens a camera offset's height.
class PlayerLock : public Behaviour {
public:
    Ref<Transform> playerBody;
    Ref<Transform> playerCameraYOffset;
    float sensitivity = 2.5f;
    Vec2 yOffset{0.0f}; // (lowest, highest) local height of the camera offset
    float duration = 0; // seconds of each height tween
    float pos = 0;
    Ref<FixedTouchField> fixedTouchField;
    Vec2 LockAxis{0.0f};

    void onUpdate() override;

    float Pitch() const { return _xRototation; }

private:
    float _xRototation = 0;
};

} // namespace turf
