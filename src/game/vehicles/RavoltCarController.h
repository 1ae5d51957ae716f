#pragma once
// The player's car. For now only the class-level boarding events, so that what follows
// the player (the camera rig, the guidance marker) can switch to the car and back.

#include "game/core/CarBoardingChannel.h"
#include "platform/scene/Component.h"

namespace turf {

class RavoltCarController : public Behaviour, public CarBoardingChannel {};

} // namespace turf
