#include "game/player/PlayerModule.h"

#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scenefile/ComponentRegistry.h"

namespace turf {

void registerPlayer(Registration& r) {
    r.registry.add<PlayerMovement>("PlayerMovement").field("speed", &PlayerMovement::speed);
    r.registry.add<PlayerHealth>("PlayerHealth")
        .field("startHealth", &PlayerHealth::startHealth)
        .field("healValue", &PlayerHealth::healValue)
        .field("healEffect", &PlayerHealth::healEffect)
        .field("deathClip", &PlayerHealth::deathClip);
}

} // namespace turf
