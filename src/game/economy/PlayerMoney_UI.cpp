/*
 * Keeps the money label in step with the wallet by listening to its change event from creation to
 * destruction.
 */
#include "game/economy/PlayerMoney_UI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/economy/PlayerMoney.h"
#include "platform/ui/Text.h"

namespace turf {

void PlayerMoney_UI::onCreate() {
    PlayerMoney::OnMoneyChange.add(this, &PlayerMoney_UI::OnMoneyChange);
}

// The event is static and outlives the scene's components, so the listener is taken off here.
void PlayerMoney_UI::onDestroy() {
    PlayerMoney::OnMoneyChange.remove(this, &PlayerMoney_UI::OnMoneyChange);
}

std::string PlayerMoney_UI::FormatMoney(float money) {
    // Clamp before converting: a float beyond int's range (or NaN) has no defined int value.
    constexpr double lo = std::numeric_limits<int>::min();
    // As doubles both int limits are exact; a float would round 2147483647 up to 2147483648, which
    // no longer fits. A balance of 3 billion reads "2147483647".
    constexpr double hi = std::numeric_limits<int>::max();
    const double whole = std::isnan(money) ? 0.0 : std::trunc(static_cast<double>(money));
    return std::to_string(static_cast<int>(std::clamp(whole, lo, hi)));
}

void PlayerMoney_UI::OnMoneyChange(float money) {
    if (auto* text = moneyText.get()) {
        text->setText(FormatMoney(money));
    }
}

} // namespace turf
