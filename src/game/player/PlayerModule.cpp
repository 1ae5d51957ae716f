#include "game/player/PlayerModule.h"

#include "game/player/PlayerMovement.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

void registerPlayer(Registration& r) {
    r.registry.add<PlayerMovement>("PlayerMovement").field("speed", &PlayerMovement::speed);
}

} // namespace turf
