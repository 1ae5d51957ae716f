#pragma once

#include "platform/scene/Component.h"

namespace turf {

class FixedTouchField;

// Turns a body left and right with horizontal drags, tilts its own object with vertical
// drags within −90…35 degrees, and while pressed tweens a camera offset's height. The
// player's "Sensitivity" setting (1 when absent) scales both turns.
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

    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

    float Pitch() const { return _xRototation; }

private:
    void ReadSensitivitySetting();

    float _xRototation = 0;
    float _sensitivitySetting = 1.0f;
    std::uint64_t _settingWatch = 0;
};

} // namespace turf
