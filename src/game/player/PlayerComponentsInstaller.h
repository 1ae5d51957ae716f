#pragma once

#include "platform/di/DiContainer.h"
#include "platform/scene/Component.h"
#include "platform/scenefile/ComponentRef.h"

namespace turf {

class PlayerMovement;
class PlayerWeaponInventory;

// The scene's installer: registers the player's single instances with the container,
// which is how the rest of the game reaches the player. A reference the scene leaves
// empty registers nothing. The car controls and the wallet belong to subsystems above
// the player, so the scene names them by type ("@Player#PlayerMoney") and each is bound
// as its own type.
class PlayerComponentsInstaller : public Behaviour, public Installer {
public:
    Ref<PlayerMovement> playerMovement;
    Ref<PlayerWeaponInventory> weaponInventory;
    ComponentRef carControls;
    ComponentRef playerMoney;

    void InstallBindings() override;
};

} // namespace turf
