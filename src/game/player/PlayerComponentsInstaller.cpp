#include "game/player/PlayerComponentsInstaller.h"

#include "game/economy/PlayerMoney.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerWeaponInventory.h"

namespace turf {

void PlayerComponentsInstaller::InstallBindings() {
    Container().bindInstance<PlayerMovement>(playerMovement.get());
    Container().bindInstance<PlayerWeaponInventory>(weaponInventory.get());
    Container().bindInstance<PlayerMoney>(playerMoney.get());
}

} // namespace turf
