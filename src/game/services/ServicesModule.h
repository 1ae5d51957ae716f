/*
 * Declares the one call that registers the game's service components.
 */
#pragma once

#include "platform/di/Registration.h"

namespace turf {
void registerGameServices(Registration& r);
}
