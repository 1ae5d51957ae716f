/*
 * Binds four player objects into the container: movement and weapon inventory under explicitly
 * named types, car controls and money under their own.
 */
#include "game/player/PlayerComponentsInstaller.h"

#include "game/player/PlayerMovement.h"
#include "game/player/PlayerWeaponInventory.h"

namespace turf {

void PlayerComponentsInstaller::InstallBindings() {
    Container().bindInstance<PlayerMovement>(playerMovement.get());
    Container().bindInstance<PlayerWeaponInventory>(weaponInventory.get());
    Container().bindInstanceOfOwnType(carControls.get());
    Container().bindInstanceOfOwnType(playerMoney.get());
}

} // namespace turf
