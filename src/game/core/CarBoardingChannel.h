#pragma once

#include "platform/math/MathUtil.h"
#include "platform/scene/GameEvent.h"

namespace turf {

class Transform;

// The game-wide news of the player getting into and out of a car. The car controller
// raises it and inherits this struct; what follows the player (the guidance marker in
// territory, below vehicles) switches to the car and back from here.
struct CarBoardingChannel {
    // The car's transform and the camera offset to use while driving.
    inline static GameEvent<Transform*, Vec3> OnPlayerEnterCar;
    inline static GameEvent<> OnPlayerExitCar;
};

} // namespace turf
