/*
 * Declares the call that registers the territory components and their load check.
 */
#pragma once

#include "platform/di/Registration.h"

namespace turf {
void registerTerritory(Registration& r);
}
