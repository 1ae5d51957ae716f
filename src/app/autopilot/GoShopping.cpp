/*
 * Runs a visit to the shop as a small state machine: Idle opens it when something affordable is
 * wanted, Buying taps a tab or a buy button, and Closing hands the frame back. Every tap goes
 * through tapAndWait, which notes the time and the next step, and the following frames are kept
 * from later tasks until the tap has settled. What to buy is worked out afresh from the cells
 * between taps, so a finished purchase changes the answer by itself.
 */
#include "app/autopilot/GoShopping.h"

#include <algorithm>
#include <string>

#include "app/autopilot/Hands.h"
#include "app/autopilot/Narration.h"
#include "game/core/FloatText.h"
#include "game/economy/AlliasShopCell.h"
#include "game/economy/PlayerMoney.h"
#include "game/economy/Shop_UI.h"
#include "game/economy/WeaponShopCell.h"
#include "game/npc/AlliasController.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace turf {

namespace {
constexpr double kTapSettles = 0.6; // seconds: the window's grow and the purchase's effect
// Without a limit, a purchase that does not go through would be tapped forever, since nextPurchase
// would keep naming it.
constexpr int kMostTaps = 6;        // taps in one visit: a tab and a purchase for each thing bought

// Game time as a player's clock shows it, "m:ss".
std::string clockText(double seconds) {
    // 125.7 seconds become 125 whole ones and read 2:05.
    const int whole = static_cast<int>(seconds);
    const int secs = whole % 60;
    return std::to_string(whole / 60) + (secs < 10 ? ":0" : ":") + std::to_string(secs);
}

// A null result means that the button cannot be tapped now, be it missing or hidden.
GameObject* buttonObject(const Ref<Button>& button) {
    Button* b = button.get();
    return b != nullptr && b->gameObject().activeInHierarchy() ? &b->gameObject() : nullptr;
}
} // namespace

GoShopping::GoShopping() {
    captureListener_ = HoodBehaviour::OnHoodCatched.add([this](HoodBehaviour*) { captured_ = true; });
}

GoShopping::~GoShopping() {
    HoodBehaviour::OnHoodCatched.remove(captureListener_);
}

void GoShopping::sceneChanged() {
    // Restored hoods announce themselves before the autopilot sees the new scene, so
    // `captured_` is kept.
    looked_ = false;
    // The wallet and the allies are not reset here; findShop replaces them on the first step in
    // the new scene.
    shop_ = nullptr;
    weapons_.clear();
    allyCell_ = nullptr;
    step_ = Step::Idle;
    taps_ = 0;
    gaveUp_ = false;
}

void GoShopping::findShop(PilotFrame& frame) {
    looked_ = true;
    shop_ = frame.scene.findObjectOfType<Shop_UI>();
    wallet_ = frame.scene.findObjectOfType<PlayerMoney>();
    allies_ = frame.scene.findObjectOfType<AlliasController>();
    allyCell_ = frame.scene.findObjectOfType<AlliasShopCell>(true);
    for (WeaponShopCell* cell : frame.scene.findObjectsOfType<WeaponShopCell>(true)) {
        weapons_.emplace_back(cell);
    }
}

bool GoShopping::anyWeaponOwned() const {
    return std::any_of(weapons_.begin(), weapons_.end(),
                       [](const Ref<WeaponShopCell>& cell) { return cell && cell->IsOwned(); });
}

WeaponShopCell* GoShopping::cheapestWeaponForSale() const {
    WeaponShopCell* cheapest = nullptr;
    for (const Ref<WeaponShopCell>& ref : weapons_) {
        WeaponShopCell* cell = ref.get();
        // Of two weapons at the same price the one listed first stays, as the comparison is
        // strict.
        if (cell != nullptr && cell->IsForSale() &&
            (cheapest == nullptr || cell->Price() < cheapest->Price())) {
            cheapest = cell;
        }
    }
    return cheapest;
}

ShopCell* GoShopping::nextPurchase() const {
    // A weapon comes first: until one is owned, an ally is not considered, even when the weapon is
    // too dear and the ally is not.
    if (!anyWeaponOwned()) {
        WeaponShopCell* weapon = cheapestWeaponForSale();
        return weapon != nullptr && weapon->CanAfford() ? weapon : nullptr;
    }
    AlliasShopCell* ally = allyCell_.get();
    const bool allyBeside = allies_ && !allies_->allias.empty();
    return ally != nullptr && allies_ && !allyBeside && ally->CanAfford() ? ally : nullptr;
}

bool GoShopping::waited(const PilotFrame& frame) const {
    return frame.now - tappedAt_ >= kTapSettles;
}

void GoShopping::tapAndWait(PilotFrame& frame, GameObject& button, Step next) {
    frame.hands.tap(button);
    tappedAt_ = frame.now;
    step_ = next;
}

bool GoShopping::step(PilotFrame& frame) {
    if (!looked_) {
        findShop(frame);
    }
    Shop_UI* shop = shop_.get();
    if (shop == nullptr || !captured_ || gaveUp_) {
        return false;
    }
    if (step_ == Step::Idle) {
        GameObject* open = buttonObject(shop->openButton);
        if (shop->IsOpen() || open == nullptr || nextPurchase() == nullptr) {
            return false;
        }
        frame.hands.releaseAll();
        frame.narration.say("opening the shop with " + floatText(wallet_ ? wallet_->Money() : 0.0f));
        tapAndWait(frame, *open, Step::Buying);
        return true;
    }
    if (!waited(frame)) {
        // Returning true holds the later tasks back while the window still moves.
        return true;
    }
    if (step_ == Step::Closing) {
        step_ = Step::Idle;
        taps_ = 0;
        // The visit is over: the count starts afresh for the next one, and the later tasks get
        // this very frame.
        return false;
    }
    buyOrClose(frame, *shop);
    return true;
}

void GoShopping::buyOrClose(PilotFrame& frame, Shop_UI& shop) {
    ShopCell* cell = taps_ < kMostTaps ? nextPurchase() : nullptr;
    if (cell != nullptr) {
        const bool isAlly = cell == allyCell_.get();
        // A cell of the tab shrunk away cannot be pressed: show its tab first.
        Transform* menu = isAlly ? shop.alliasMenu.get() : shop.weaponsMenu.get();
        GameObject* tab = buttonObject(isAlly ? shop.alliasMenuButton : shop.weaponsMenuButton);
        GameObject* buy = buttonObject(cell->buyButton);
        ++taps_;
        // A weapon on a shrunk tab costs two taps: the tab first, then, 0.6 s later, the buy
        // button. A tab still growing is below 0.99 too and is tapped again.
        if (menu != nullptr && menu->localScale().x < 0.99f && tab != nullptr) {
            tapAndWait(frame, *tab, Step::Buying);
            return;
        }
        if (buy != nullptr) {
            frame.narration.say("buying " + cell->ItemName() + " for " + floatText(cell->Price()) + " at " +
                                clockText(frame.now));
            tapAndWait(frame, *buy, Step::Buying);
            return;
        }
    }
    // Control gets here when nothing is to be bought, the buy button cannot be tapped or the taps
    // are used up. A full count also ends shopping until the scene changes.
    if (taps_ >= kMostTaps) {
        frame.narration.say("the shop sold nothing after " + std::to_string(taps_) +
                            " taps; leaving it alone");
        gaveUp_ = true;
    }
    if (GameObject* close = buttonObject(shop.closeButton)) {
        frame.narration.say("closing the shop with " + floatText(wallet_ ? wallet_->Money() : 0.0f));
        tapAndWait(frame, *close, Step::Closing);
    } else {
        step_ = Step::Idle;
    }
}

} // namespace turf
