#pragma once

#include "platform/scene/Component.h"

namespace turf {

// The player's movement, and the game's handle for "the player": capture zones know
// the player as the collider whose object carries this component.
class PlayerMovement : public Behaviour {
public:
    float speed = 5;

    bool IsMove() const { return _isMove; }

private:
    bool _isMove = false;
};

} // namespace turf
