/*
 * Declares the call that registers the combat components.
 */
#pragma once

#include "platform/di/Registration.h"

namespace turf {
void registerCombat(Registration& r);
}
