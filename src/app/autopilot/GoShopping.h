#pragma once

#include <vector>

#include "app/autopilot/AutopilotTask.h"
#include "platform/scene/GameEvent.h"
#include "platform/scene/Ref.h"

namespace turf {

class AlliasController;
class AlliasShopCell;
class GameObject;
class HoodBehaviour;
class PlayerMoney;
class ShopCell;
class Shop_UI;
class WeaponShopCell;

// After the first capture, when the wallet covers it: opens the shop, buys the cheapest
// weapon the player does not own yet, then, with a weapon in hand and no ally beside the
// player, an ally; then closes the shop and lets the other tasks go on capturing.
class GoShopping final : public AutopilotTask {
public:
    GoShopping();
    ~GoShopping() override;
    GoShopping(const GoShopping&) = delete;
    GoShopping& operator=(const GoShopping&) = delete;

    bool step(PilotFrame& frame) override;
    void sceneChanged() override;

private:
    enum class Step { Idle, Buying, Closing };

    void findShop(PilotFrame& frame);
    ShopCell* nextPurchase() const;
    WeaponShopCell* cheapestWeaponForSale() const;
    bool anyWeaponOwned() const;
    bool waited(const PilotFrame& frame) const;
    void tapAndWait(PilotFrame& frame, GameObject& button, Step next);
    void buyOrClose(PilotFrame& frame, Shop_UI& shop);

    GameEvent<HoodBehaviour*>::ListenerId captureListener_ = 0;
    bool captured_ = false; // a hood was taken (or restored) in this scene
    bool looked_ = false;   // the shop's parts were looked up in this scene
    Ref<Shop_UI> shop_;
    Ref<PlayerMoney> wallet_;
    Ref<AlliasController> allies_;
    std::vector<Ref<WeaponShopCell>> weapons_;
    Ref<AlliasShopCell> allyCell_;
    Step step_ = Step::Idle;
    double tappedAt_ = -1;
    int taps_ = 0;        // taps in this visit of the shop
    bool gaveUp_ = false; // a visit ran out of taps: the shop is left alone in this scene
};

} // namespace turf
