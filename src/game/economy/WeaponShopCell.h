#pragma once

#include "game/core/WeaponPurchaseChannel.h"
#include "game/economy/ShopCell.h"
#include "game/player/WeaponBehaviour.h"
#include "platform/scenefile/Prefab.h"

namespace turf {

class PlayerWeaponInventory;
class Sprite;

// A shop cell that sells one weapon, once: bought, it is the player's for good and is
// handed to the inventory again at every scene start. Its purchase news reaches the
// voice lines and the tutorial through OnWeaponBuyed.
class WeaponShopCell : public ShopCell, public WeaponPurchaseChannel {
public:
    Prefab<WeaponBehaviour> weaponPrefab;
    Ref<PlayerWeaponInventory> _playerWeaponInventory; // injected

    void onCreate() override;
    void onStart() override;
    void Buy() override;

    bool IsOwned() const { return _owned; }

    std::string ItemName() const override { return weaponPrefab.name; }
    float Price() const override { return static_cast<float>(_weaponCost); }
    bool IsForSale() const override { return !_owned; }

private:
    std::string StoreKey() const { return "ItemBuyed" + weaponPrefab.name; }
    void TakeOwnership();

    int _weaponCost = 0; // read from the template
    std::shared_ptr<const Sprite> _weaponIcon;
    bool _owned = false;
};

} // namespace turf
