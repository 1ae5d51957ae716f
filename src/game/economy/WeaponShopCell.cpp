/*
 * Sells one weapon and remembers the sale in the store. The cost and icon come from the weapon's
 * template at creation; at start, a stored key leads straight to TakeOwnership, and otherwise Buy
 * gets there after checking the wallet.
 */
#include "game/economy/WeaponShopCell.h"

#include "game/economy/PlayerMoney.h"
#include "game/player/PlayerWeaponInventory.h"
#include "game/services/AnalyticsEventManager.h"
#include "game/services/Review.h"
#include "platform/base/Log.h"
#include "platform/store/StoreView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace turf {

void WeaponShopCell::onCreate() {
    // Read before the base class subscribes to money changes, so that Price() is already the real
    // cost when the first one arrives.
    weaponPrefab.peek([this](const WeaponBehaviour& weapon) {
        _weaponCost = weapon.WeaponCost;
        _weaponIcon = weapon.WeaponIcon;
    });
    ShopCell::onCreate();
}

void WeaponShopCell::onStart() {
    if (Image* image = cellImage.get(); image != nullptr && _weaponIcon) {
        image->setSprite(_weaponIcon);
    }
    ShowPrice(std::to_string(_weaponCost));
    // Only the key's presence counts, not its value. The key contains the prefab's name, so
    // renaming the prefab makes an owned weapon buyable again.
    if (store().hasKey(StoreKey())) {
        log::info("shop: " + weaponPrefab.name + " owned, back in the inventory");
        TakeOwnership();
    }
}

void WeaponShopCell::Buy() {
    if (_owned) {
        return;
    }
    if (!CanAfford()) {
        Refuse();
        return;
    }
    store().setInt(StoreKey(), 1);
    // _owned is set before the money goes, so a money change raised from here on no longer paints
    // the price as too expensive.
    TakeOwnership();
    // CanAfford() has already ruled out a missing wallet, hence no null check here.
    _playerMoney->RemoveMoney(static_cast<float>(_weaponCost));
    LogPurchase();
    OnWeaponBuyed.raise();
    AnalyticsEventManager::OnEvent("Item_buyed", "whatItem", weaponPrefab.name);
    if (Review* review = Review::Instance.get()) {
        review->OnReview();
    }
}

// Shared by a purchase and by the restore at scene start, so it must not charge, write the store
// or raise OnWeaponBuyed.
void WeaponShopCell::TakeOwnership() {
    _owned = true;
    if (Button* button = buyButton.get()) {
        button->setInteractable(false);
    }
    if (PlayerWeaponInventory* inventory = _playerWeaponInventory.get()) {
        inventory->AddWeapon(weaponPrefab);
    }
    // Redraws the price now that IsForSale() is false, which gives it costColor whatever the
    // wallet holds.
    ShowPrice(std::to_string(_weaponCost));
}

} // namespace turf
