/*
 * Declares the single call that registers the presentation components.
 */
#pragma once

#include "platform/di/Registration.h"

namespace turf {
void registerPresentation(Registration& r);
}
