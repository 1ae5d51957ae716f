#pragma once

#include <memory>

#include "game/core/AllyPurchaseChannel.h"
#include "game/economy/ShopCell.h"
#include "game/npc/AlliasMovement.h"
#include "platform/scenefile/Prefab.h"

namespace turf {

class DiContainer;
class PlayerMovement;
class Sprite;

// A shop cell that sells allies, as many as the player likes. Each purchase spawns one
// ally beside the player and raises the stored count; at scene start the owned allies
// are spawned again, once for the whole shop however many ally cells it has. Every ally
// spawned reaches the ally registry through OnAlliasBuyed.
class AlliasShopCell : public ShopCell, public AllyPurchaseChannel {
public:
    Prefab<AlliasMovement> alliasPrefab;
    std::shared_ptr<const Sprite> itemIcon;
    float cost = 0;

    Ref<PlayerMovement> _playerMovement; // injected
    DiContainer* _diContainer = nullptr; // injected

    void onStart() override;
    void Buy() override;

    std::string ItemName() const override { return "an ally"; }
    float Price() const override { return cost; }

private:
    void RestoreOwnedAllias();
    void SpawnAllias();

    // The cell that brought back the owned allies in the running scene; empty once that
    // scene is gone, so the next scene's first ally cell does it again.
    inline static Ref<AlliasShopCell> _restoredBy;
};

} // namespace turf
