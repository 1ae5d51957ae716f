#pragma once
// The player's car. For now only the class-level boarding events, so that what follows
// the player (the camera rig, the guidance marker) can switch to the car and back.

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"

namespace turf {

class RavoltCarController : public Behaviour {
public:
    // The car's transform and the camera offset to use while driving.
    inline static GameEvent<Transform*, Vec3> OnPlayerEnterCar;
    inline static GameEvent<> OnPlayerExitCar;
};

} // namespace turf
