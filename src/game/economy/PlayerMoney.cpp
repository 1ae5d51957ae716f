#include "game/economy/PlayerMoney.h"

#include "platform/store/StoreView.h"

namespace turf {

namespace {
constexpr const char* kMoneyKey = "Money";
}

void PlayerMoney::onCreate() {
    if (!store().hasKey(kMoneyKey)) {
        AddMoney(startMoney);
        return;
    }
    // A stored balance is taken silently; the first credit of the scene fills the label.
    SetMoney(store().getFloat(kMoneyKey));
}

void PlayerMoney::AddMoney(float amount) {
    SetMoney(Money() + amount);
    Changed();
}

void PlayerMoney::RemoveMoney(float amount) {
    SetMoney(Money() - amount);
    Changed();
}

void PlayerMoney::TestAddMoney() {
    AddMoney(1000);
}

void PlayerMoney::Changed() {
    OnMoneyChange.raise(Money());
    store().setFloat(kMoneyKey, Money());
}

} // namespace turf
