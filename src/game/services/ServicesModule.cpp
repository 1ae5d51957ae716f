#include "game/services/ServicesModule.h"

#include "game/services/TimeEvents.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

void registerGameServices(Registration& r) { r.registry.add<TimeEvents>("TimeEvents"); }

} // namespace turf
