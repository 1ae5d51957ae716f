#pragma once

#include "platform/scene/Component.h"

namespace turf {

class PlayerInput;

// Moves the main camera up and down within a range with the vertical look value.
class PlayerLook : public Behaviour {
public:
    Ref<PlayerInput> _player;
    Vec2 cameraYLookRange{0.0f};

    void onStart() override;
    void onUpdate() override;

private:
    Ref<Transform> _playerCamera;
};

} // namespace turf
