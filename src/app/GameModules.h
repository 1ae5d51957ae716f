#pragma once

#include "platform/di/Registration.h"

namespace turf {
// Registers every game component with the engine, and the game's scenes.
void registerGame(Registration& r);
} // namespace turf
