#pragma once

#include "platform/di/Registration.h"

namespace turf {

// Gives every scene its TweenManager.
void registerTween(Registration& r);

} // namespace turf
