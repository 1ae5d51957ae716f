/*
 * Declares the single call that registers all of the economy's components.
 */
#pragma once

#include "platform/di/Registration.h"

namespace turf {
void registerEconomy(Registration& r);
}
