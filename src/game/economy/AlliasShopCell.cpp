/*
 * Sells allies and brings the owned ones back at scene start. Both routes end in SpawnAllias, so
 * restored and bought allies alike are announced through OnAlliasBuyed. The stored count is what
 * carries ownership between scenes: a purchase raises it, a restore only reads it.
 */
#include "game/economy/AlliasShopCell.h"

#include "game/core/FloatText.h"
#include "game/economy/PlayerMoney.h"
#include "game/player/PlayerMovement.h"
#include "game/services/AnalyticsEventManager.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/store/StoreView.h"
#include "platform/ui/Image.h"

namespace turf {

namespace {
constexpr const char* kAlliasBuyed = "AlliasBuyed";
// Farther than this from the player, a spawn point was moved out of a wall or a building.
constexpr float kMovedNoticeably = 0.5f;
} // namespace

void AlliasShopCell::onStart() {
    if (Image* image = cellImage.get(); image != nullptr && itemIcon) {
        image->setSprite(itemIcon);
    }
    ShowPrice(floatText(cost));
    // All ally cells share _restoredBy, so the first one to start claims the restore. Without the
    // claim, a shop with two cells would turn 3 owned allies into 6.
    if (!_restoredBy) {
        _restoredBy = this;
        RestoreOwnedAllias();
    }
}

void AlliasShopCell::RestoreOwnedAllias() {
    const int owned = store().getInt(kAlliasBuyed);
    if (owned > 0) {
        log::info("shop: " + std::to_string(owned) + " owned allies back beside the player");
    }
    for (int i = 0; i < owned; ++i) {
        SpawnAllias();
    }
}

void AlliasShopCell::Buy() {
    // RemoveMoney checks nothing itself, so the price has to be tested before the debit.
    if (!CanAfford()) {
        Refuse();
        return;
    }
    _playerMoney->RemoveMoney(cost);
    LogPurchase();
    AnalyticsEventManager::OnEvent("Item_buyed", "whatItem", "Alias");
    SpawnAllias();
    const int owned = store().getInt(kAlliasBuyed) + 1;
    store().setInt(kAlliasBuyed, owned);
    log::info("allies owned: " + std::to_string(owned));
}

void AlliasShopCell::SpawnAllias() {
    if (_diContainer == nullptr || !_playerMovement) {
        return;
    }
    const Vec3 beside = _playerMovement->transform().position();
    Vec3 at = beside;
    // When no standing point is found, the ally appears at the player's own position.
    if (const std::optional<Vec3> onMesh = AlliasMovement::StandingPointNear(scene(), beside, beside)) {
        at = *onMesh;
        // Height is left out of this distance, so a mesh point directly above or below the player
        // is not logged as a move.
        if (glm::distance(Vec2(at.x, at.z), Vec2(beside.x, beside.z)) > kMovedNoticeably) {
            log::info("shop: the player stands off the walkable ground; the ally appears " +
                      floatText(glm::distance(at, beside)) + " m away, on the navigation mesh");
        }
    }
    AlliasMovement* ally = _diContainer->instantiate(alliasPrefab, at, math::identity());
    if (ally != nullptr) {
        OnAlliasBuyed.raise(ally);
    }
}

} // namespace turf
