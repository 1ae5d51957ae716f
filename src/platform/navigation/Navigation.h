#pragma once
// The navigation module: the NavMeshAgent component (scene-file fields speed,
// acceleration, angularSpeed, stoppingDistance, radius, height, baseOffset, isStopped)
// and a NavigationWorld for every scene, configured by `settings.navigation` and built
// once the scene's creation steps are done.

#include "platform/di/Registration.h"

namespace turf {

void registerNavigation(Registration& r);

} // namespace turf
