#pragma once

#include "platform/di/Registration.h"

namespace turf {

// The input's component types (the on-screen Joystick).
void registerInput(Registration& r);

} // namespace turf
