#include "game/combat/CombatModule.h"

#include "game/combat/Health.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

void registerCombat(Registration& r) { r.registry.add<Health>("Health").field("startHealth", &Health::startHealth); }

} // namespace turf
