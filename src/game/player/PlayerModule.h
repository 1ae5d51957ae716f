/*
 * Declares the function that adds the player's component types to a registration.
 */
#pragma once

#include "platform/di/Registration.h"

namespace turf {
void registerPlayer(Registration& r);
}
