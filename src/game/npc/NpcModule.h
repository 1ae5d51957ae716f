/*
 * Declares the single call that registers the NPC types.
 */
#pragma once

#include "platform/di/Registration.h"

namespace turf {
void registerNpc(Registration& r);
}
