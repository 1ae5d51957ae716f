/*
 * Registers the economy's components under the names that scene data uses, along with their
 * settable fields, injected members and callable entries. registerEconomy is the way in: it adds
 * the income, roulette and wallet types itself, then hands over to registerShop and
 * registerTutorial. The two kinds of shop cell get their common part from shopCellFields and add
 * their own members after it. The quoted names are separate from the C++ members, so renaming a
 * member does not rename its field.
 */
#include "game/economy/EconomyModule.h"

#include "game/economy/AlliasShopCell.h"
#include "game/economy/CatchedHoodsPayout.h"
#include "game/economy/PlayerMoney.h"
#include "game/economy/PlayerMoney_UI.h"
#include "game/economy/PlayerTutorial.h"
#include "game/economy/Roulette.h"
#include "game/economy/Shop_UI.h"
#include "game/economy/TutorialArrow.h"
#include "game/economy/WeaponShopCell.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerWeaponInventory.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {

// The fields every shop cell shares, declared on ShopCell.
template <class Cell> ComponentTypeBuilder<Cell>& shopCellFields(ComponentTypeBuilder<Cell>&& cell) {
    // These members are declared on ShopCell, not on Cell, so the value types are spelled out,
    // while the registrations below leave them to be deduced. The word "template" is required
    // because the builder's type depends on Cell. The builder arrives as a temporary and a
    // reference comes back, so a caller must finish its chain in the same statement.
    return cell.template field<Ref<Text>>("costText", &ShopCell::costText)
        .template field<Ref<Button>>("buyButton", &ShopCell::buyButton)
        .template field<Ref<Image>>("cellImage", &ShopCell::cellImage)
        .template field<Ref<GameObject>>("notEnoughMoney", &ShopCell::notEnoughMoney)
        .template field<Color>("costColor", &ShopCell::costColor)
        .template field<Color>("tooExpensiveColor", &ShopCell::tooExpensiveColor)
        .template field<float>("noticeDuration", &ShopCell::noticeDuration)
        .template inject<PlayerMoney>(&ShopCell::_playerMoney)
        .entry("Buy", &Cell::Buy);
}

// A field added to ShopCell belongs in shopCellFields, where both cell types pick it up; only
// members of a single cell type are listed here.
void registerShop(Registration& r) {
    r.registry.add<Shop_UI>("Shop_UI")
        .field("shopImage", &Shop_UI::shopImage)
        .field("openButton", &Shop_UI::openButton)
        .field("closeButton", &Shop_UI::closeButton)
        .field("weaponsMenuButton", &Shop_UI::weaponsMenuButton)
        .field("alliasMenuButton", &Shop_UI::alliasMenuButton)
        .field("weaponsMenu", &Shop_UI::weaponsMenu)
        .field("alliasMenu", &Shop_UI::alliasMenu)
        .field("openDuration", &Shop_UI::openDuration)
        .field("openEase", &Shop_UI::openEase);
    shopCellFields(r.registry.add<WeaponShopCell>("WeaponShopCell"))
        .field("weaponPrefab", &WeaponShopCell::weaponPrefab)
        .inject(&WeaponShopCell::_playerWeaponInventory);
    // SpawnAllias needs the prefab and both injected members: the player for the position, the
    // container to create the ally.
    shopCellFields(r.registry.add<AlliasShopCell>("AlliasShopCell"))
        .field("alliasPrefab", &AlliasShopCell::alliasPrefab)
        .field("itemIcon", &AlliasShopCell::itemIcon)
        .field("cost", &AlliasShopCell::cost)
        .inject(&AlliasShopCell::_playerMovement)
        .inject(&AlliasShopCell::_diContainer);
}

// Either arrow may stay unset, because PlayerTutorial skips an empty one. The reward defaults to
// 0.
void registerTutorial(Registration& r) {
    r.registry.add<PlayerTutorial>("PlayerTutorial")
        .field("firstHoodCatchReward", &PlayerTutorial::firstHoodCatchReward)
        .field("shopArrow", &PlayerTutorial::shopArrow)
        .field("buyBatArrow", &PlayerTutorial::buyBatArrow)
        .inject(&PlayerTutorial::_playerMoney);
    r.registry.add<TutorialArrow>("TutorialArrow")
        .field("minFade", &TutorialArrow::minFade)
        .field("maxFade", &TutorialArrow::maxFade)
        .field("scaleDuration", &TutorialArrow::scaleDuration)
        .field("scaleEase", &TutorialArrow::scaleEase)
        .field("loopType", &TutorialArrow::loopType);
}

} // namespace

void registerEconomy(Registration& r) {
    // With hoodPayoutValue 1 and payoutDel 10, 60 minutes away pay 6. A maxRewardDays of 2 caps
    // the time at 2880 minutes, so at most 288 is paid; a payoutDel of 0 or less pays nothing.
    r.registry.add<CatchedHoodsPayout>("CatchedHoodsPayout")
        .field("hoodPayoutValue", &CatchedHoodsPayout::hoodPayoutValue)
        .field("payoutDel", &CatchedHoodsPayout::payoutDel)
        .field("maxRewardDays", &CatchedHoodsPayout::maxRewardDays)
        .field("_roulettePanel", &CatchedHoodsPayout::_roulettePanel)
        .field("_roulettePanelMoneyText", &CatchedHoodsPayout::_roulettePanelMoneyText)
        .field("_rouletteScript", &CatchedHoodsPayout::_rouletteScript)
        .field("_payedSound", &CatchedHoodsPayout::_payedSound)
        .inject(&CatchedHoodsPayout::_playerMoney);
    // The wallet is a named field here, while the income component has it injected. The
    // RecieveMoneyReward entry only locks the current prize and turns to the advertisements; the
    // money is added later, in ReceieveReward.
    r.registry.add<Roulette>("Roulette")
        .field("_newMoneyText", &Roulette::_newMoneyText)
        .field("_playerMoney", &Roulette::_playerMoney)
        .field("_roulettePanel", &Roulette::_roulettePanel)
        .field("_roulettePanelExitButton", &Roulette::_roulettePanelExitButton)
        .field("_sectors", &Roulette::_sectors)
        .entry("RecieveMoneyReward", &Roulette::RecieveMoneyReward);
    // startMoney is credited only while the store has no balance, so changing it does not affect a
    // player who already has one.
    r.registry.add<PlayerMoney>("PlayerMoney")
        .field("startMoney", &PlayerMoney::startMoney)
        .entry("TestAddMoney", &PlayerMoney::TestAddMoney);
    r.registry.add<PlayerMoney_UI>("PlayerMoney_UI").field("moneyText", &PlayerMoney_UI::moneyText);
    registerShop(r);
    registerTutorial(r);
}

} // namespace turf
