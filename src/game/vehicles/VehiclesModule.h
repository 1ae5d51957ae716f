/*
 * Declares the call that registers the vehicle components by name.
 */
#pragma once

#include "platform/di/Registration.h"

namespace turf {
void registerVehicles(Registration& r);
}
