#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace turf {

class Text;

// The money label. It follows the wallet's change event only and never reads the
// balance itself, so it stays as the scene left it until the first credit or debit.
class PlayerMoney_UI : public Behaviour {
public:
    Ref<Text> moneyText;

    void onCreate() override;
    void onDestroy() override;

    // The balance as a whole number, truncated toward zero: 57.9 reads "57", -0.4 reads "0".
    static std::string FormatMoney(float money);

private:
    void OnMoneyChange(float money);
};

} // namespace turf
