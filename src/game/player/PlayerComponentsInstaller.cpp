#include "game/player/PlayerComponentsInstaller.h"

#include "game/player/PlayerMovement.h"

namespace turf {

void PlayerComponentsInstaller::InstallBindings() {
    Container().bindInstance<PlayerMovement>(playerMovement.get());
}

} // namespace turf
