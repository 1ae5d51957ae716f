#pragma once

#include "platform/di/Registration.h"

namespace turf {
// Components that only the test scenes use.
void registerTestScenes(Registration& r);
} // namespace turf
