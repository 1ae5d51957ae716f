#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace turf {

class Button;
class Image;
class PlayerMoney;
class Text;

// One item of the shop: its icon, its price and its buy button. A price the wallet
// cannot cover is drawn in `tooExpensiveColor`, and pressing buy then only shows the
// `notEnoughMoney` notice for a moment.
class ShopCell : public Behaviour {
public:
    Ref<Text> costText;
    Ref<Button> buyButton;
    Ref<Image> cellImage;
    Ref<GameObject> notEnoughMoney; // optional notice shown when a purchase is refused
    Color costColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color tooExpensiveColor{1.0f, 0.35f, 0.35f, 1.0f};
    float noticeDuration = 1.5f; // seconds the notice stays up

    Ref<PlayerMoney> _playerMoney; // injected

    void onCreate() override;
    void onDestroy() override;

    virtual void Buy() {}

    // What the cell sells, for the log and the analytics.
    virtual std::string ItemName() const = 0;
    virtual float Price() const = 0;
    // An owned weapon is no longer for sale, and its price no longer warns.
    virtual bool IsForSale() const { return true; }
    bool CanAfford() const;

protected:
    // Ends a purchase the wallet cannot cover: nothing is bought, the player is told.
    void Refuse();
    // Tells the log what was bought and what is left, after the money was taken.
    void LogPurchase() const;
    void ShowPrice(const std::string& text);

private:
    void OnMoneyChange(float money);
    void OnBuyClicked() { Buy(); }
};

} // namespace turf
