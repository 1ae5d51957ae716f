#include "game/player/PickableWeapon.h"

#include "game/player/PlayerWeaponInventory.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace turf {

void PickableWeapon::onTriggerEnter(Collider& other) {
    // Only the collider on the player's own object counts, not a child of it.
    PlayerWeaponInventory* inventory = other.gameObject().getComponent<PlayerWeaponInventory>();
    if (inventory == nullptr) {
        return;
    }
    inventory->AddWeapon(weapon);
    gameObject().setActive(false);
}

} // namespace turf
