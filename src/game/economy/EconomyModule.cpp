#include "game/economy/EconomyModule.h"

#include "game/economy/CatchedHoodsPayout.h"
#include "game/economy/PlayerMoney.h"
#include "game/economy/PlayerMoney_UI.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace turf {

void registerEconomy(Registration& r) {
    r.registry.add<CatchedHoodsPayout>("CatchedHoodsPayout");
    r.registry.add<PlayerMoney>("PlayerMoney")
        .field("startMoney", &PlayerMoney::startMoney)
        .entry("TestAddMoney", &PlayerMoney::TestAddMoney);
    r.registry.add<PlayerMoney_UI>("PlayerMoney_UI").field("moneyText", &PlayerMoney_UI::moneyText);
}

} // namespace turf
