#include "game/economy/EconomyModule.h"

#include "game/economy/CatchedHoodsPayout.h"
#include "game/economy/PlayerMoney.h"
#include "game/economy/PlayerMoney_UI.h"
#include "game/economy/Roulette.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace turf {

void registerEconomy(Registration& r) {
    r.registry.add<CatchedHoodsPayout>("CatchedHoodsPayout")
        .field("hoodPayoutValue", &CatchedHoodsPayout::hoodPayoutValue)
        .field("payoutDel", &CatchedHoodsPayout::payoutDel)
        .field("maxRewardDays", &CatchedHoodsPayout::maxRewardDays)
        .field("_roulettePanel", &CatchedHoodsPayout::_roulettePanel)
        .field("_roulettePanelMoneyText", &CatchedHoodsPayout::_roulettePanelMoneyText)
        .field("_rouletteScript", &CatchedHoodsPayout::_rouletteScript)
        .field("_payedSound", &CatchedHoodsPayout::_payedSound)
        .inject(&CatchedHoodsPayout::_playerMoney);
    r.registry.add<Roulette>("Roulette")
        .field("_newMoneyText", &Roulette::_newMoneyText)
        .field("_playerMoney", &Roulette::_playerMoney)
        .field("_roulettePanel", &Roulette::_roulettePanel)
        .field("_roulettePanelExitButton", &Roulette::_roulettePanelExitButton)
        .field("_sectors", &Roulette::_sectors)
        .entry("RecieveMoneyReward", &Roulette::RecieveMoneyReward);
    r.registry.add<PlayerMoney>("PlayerMoney")
        .field("startMoney", &PlayerMoney::startMoney)
        .entry("TestAddMoney", &PlayerMoney::TestAddMoney);
    r.registry.add<PlayerMoney_UI>("PlayerMoney_UI").field("moneyText", &PlayerMoney_UI::moneyText);
}

} // namespace turf
