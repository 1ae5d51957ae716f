#include "game/economy/EconomyModule.h"

#include "game/economy/CatchedHoodsPayout.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

void registerEconomy(Registration& r) { r.registry.add<CatchedHoodsPayout>("CatchedHoodsPayout"); }

} // namespace turf
