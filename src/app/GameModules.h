#pragma once

#include "platform/di/Registration.h"

namespace turf {
// Registers every game component with the engine.
void registerGame(Registration& r);
} // namespace turf
