/*
 * Moves the tutorial along as events arrive: a capture shows the shop arrow, opening the shop
 * swaps it for the weapon arrow, and a weapon purchase stores the end. Progress within a scene
 * lives in _hoodCatched, while completion lives in the store. A finished tutorial does not
 * subscribe at all in later scenes.
 */
#include "game/economy/PlayerTutorial.h"

#include "game/core/FloatText.h"
#include "game/economy/PlayerMoney.h"
#include "game/economy/Shop_UI.h"
#include "game/economy/TutorialArrow.h"
#include "game/economy/WeaponShopCell.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/store/StoreView.h"

namespace turf {

namespace {
constexpr const char* kTutorialDone = "TutorialDone";
}

void PlayerTutorial::onCreate() {
    if (IsDone()) {
        return;
    }
    HoodBehaviour::OnHoodCatched.add(this, &PlayerTutorial::OnHoodCatch);
    Shop_UI::OnShopOpen.add(this, &PlayerTutorial::OnShopOpen);
    WeaponShopCell::OnWeaponBuyed.add(this, &PlayerTutorial::OnWeaponBuyed);
    // Kept as a flag because IsDone can turn true during the scene; asking it again in onDestroy
    // would then leave the listeners attached.
    _subscribed = true;
}

void PlayerTutorial::onDestroy() {
    if (!_subscribed) {
        return;
    }
    HoodBehaviour::OnHoodCatched.remove(this, &PlayerTutorial::OnHoodCatch);
    Shop_UI::OnShopOpen.remove(this, &PlayerTutorial::OnShopOpen);
    WeaponShopCell::OnWeaponBuyed.remove(this, &PlayerTutorial::OnWeaponBuyed);
}

bool PlayerTutorial::IsDone() const {
    // Only the key's presence counts, not the number stored under it.
    return store().hasKey(kTutorialDone);
}

void PlayerTutorial::OnHoodCatch(HoodBehaviour* hood) {
    // The listeners stay attached after the weapon purchase, so this check keeps later captures in
    // the same scene from paying or showing the arrow.
    if (IsDone()) {
        return;
    }
    // A hood taken in an earlier run was paid for then; restoring it at scene start
    // still leads the player to the shop, but pays nothing again.
    const bool restored = hood != nullptr && hood->IsRestoring();
    if (!restored) {
        if (PlayerMoney* wallet = _playerMoney.get()) {
            wallet->AddMoney(firstHoodCatchReward);
            log::info("tutorial: " + floatText(firstHoodCatchReward) + " paid for the capture");
        }
    }
    Show(shopArrow, true);
    _hoodCatched = true;
}

void PlayerTutorial::OnShopOpen() {
    Show(shopArrow, false);
    // Opening the shop before a hood is captured shows no weapon arrow.
    if (_hoodCatched && !IsDone()) {
        Show(buyBatArrow, true);
    }
}

// Does not look at _hoodCatched, so a weapon bought before the first capture ends the tutorial
// too.
void PlayerTutorial::OnWeaponBuyed() {
    Show(buyBatArrow, false);
    store().setInt(kTutorialDone, 1);
}

void PlayerTutorial::Show(const Ref<TutorialArrow>& arrow, bool shown) {
    if (TutorialArrow* a = arrow.get()) {
        a->gameObject().setActive(shown);
    }
}

} // namespace turf
