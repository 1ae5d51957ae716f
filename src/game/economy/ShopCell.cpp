/*
 * Shared behaviour of a shop cell: onCreate wires the button and the wallet's money event, a press
 * goes through OnBuyClicked to the derived Buy, and Buy can use CanAfford, Refuse and LogPurchase.
 * ShowPrice and each money change meet in OnMoneyChange, which picks the label's colour.
 */
#include "game/economy/ShopCell.h"

#include "game/core/FloatText.h"
#include "game/economy/PlayerMoney.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace turf {

void ShopCell::onCreate() {
    if (Button* button = buyButton.get()) {
        button->onClick().add(this, &ShopCell::OnBuyClicked);
    }
    PlayerMoney::OnMoneyChange.add(this, &ShopCell::OnMoneyChange);
    if (GameObject* notice = notEnoughMoney.get()) {
        notice->setActive(false);
    }
}

// PlayerMoney::OnMoneyChange belongs to the class, not to one wallet, so it outlives this cell and
// would keep a dead handler.
void ShopCell::onDestroy() {
    PlayerMoney::OnMoneyChange.remove(this, &ShopCell::OnMoneyChange);
}

bool ShopCell::CanAfford() const {
    const PlayerMoney* wallet = _playerMoney.get();
    // A price equal to the wallet's money is affordable; without a wallet nothing is, not even a
    // price of 0.
    return wallet != nullptr && wallet->Money() >= Price();
}

void ShopCell::Refuse() {
    const PlayerMoney* wallet = _playerMoney.get();
    log::info("shop: " + ItemName() + " costs " + std::to_string(Price()) + ", the wallet holds " +
              std::to_string(wallet ? wallet->Money() : 0.0f) + "; nothing bought");
    GameObject* notice = notEnoughMoney.get();
    if (notice == nullptr) {
        return;
    }
    notice->setActive(true);
    // Restarts the countdown: with 1.5 seconds, refusals at 0 and 1 hide the notice at 2.5, not at
    // 1.5.
    cancelInvoke("HideNotice");
    Ref<GameObject> shown = notice;
    invoke("HideNotice", noticeDuration, [shown] {
        if (GameObject* n = shown.get()) {
            n->setActive(false);
        }
    });
}

void ShopCell::LogPurchase() const {
    const PlayerMoney* wallet = _playerMoney.get();
    log::info("shop: bought " + ItemName() + " for " + floatText(Price()) + ", the wallet holds " +
              floatText(wallet ? wallet->Money() : 0.0f));
}

void ShopCell::ShowPrice(const std::string& text) {
    if (Text* label = costText.get()) {
        label->setText(text);
    }
    // Colours the new text at once instead of waiting for the next money change; a missing wallet
    // counts as 0.
    OnMoneyChange(_playerMoney ? _playerMoney->Money() : 0.0f);
}

void ShopCell::OnMoneyChange(float money) {
    if (Text* label = costText.get()) {
        label->setColor(money >= Price() || !IsForSale() ? costColor : tooExpensiveColor);
    }
}

} // namespace turf
