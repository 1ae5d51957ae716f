#pragma once

#include "platform/di/DiContainer.h"
#include "platform/scene/Component.h"

namespace turf {

class PlayerMoney;
class PlayerMovement;
class PlayerWeaponInventory;

// The scene's installer: registers the player's single instances with the container,
// which is how the rest of the game reaches the player. A reference the scene leaves
// empty registers nothing.
class PlayerComponentsInstaller : public Behaviour, public Installer {
public:
    Ref<PlayerMovement> playerMovement;
    Ref<PlayerWeaponInventory> weaponInventory;
    Ref<PlayerMoney> playerMoney;

    void InstallBindings() override;
};

} // namespace turf
