#pragma once

#include <vector>

#include "game/core/RouletteRewards.h"
#include "platform/scene/Component.h"

namespace turf {

class Collider2D;
class GameObject;
class PlayerMoney;
class Text;

// The reward roulette, on the pointer above the turning wheel. The wheel's sectors are
// 2D triggers tagged with their multipliers; the sector passing the pointer sets the
// multiplier, and the panel shows the base amount times it. The reward button locks that
// amount and asks for a rewarded advertisement, which pays it when watched to the end;
// the exit button (shown after 3 seconds) pays the base amount after an interstitial.
class Roulette : public Behaviour, public RouletteRewards {
public:
    static constexpr float kExitButtonDelay = 3;

    // The roulette of the current scene; empty once that scene is gone.
    inline static Ref<Roulette> Singelton;

    Ref<Text> _newMoneyText;
    Ref<PlayerMoney> _playerMoney;
    Ref<GameObject> _roulettePanel;
    Ref<GameObject> _roulettePanelExitButton;
    // The wheel's sectors, so the one under the pointer counts from the moment the panel
    // opens, before any sector has moved into the pointer.
    std::vector<Ref<Collider2D>> _sectors;

    float NewMoney = 0;     // the amount locked by the reward button
    float NewMoneyInUI = 0; // the base amount of this payout

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onTriggerEnter2D(Collider2D& other) override;

    // The reward button.
    void RecieveMoneyReward();
    void ReceieveReward() override;
    void ExitTheRoulettePanelInterEnd() override;
    // Hides the exit button for kExitButtonDelay seconds, timed by `runner` (the income
    // component: the roulette itself is still hidden when a payout starts this).
    void ExitButtonOn(Component& runner);

    float WhatPrize() const { return _whatPrize; }
    float NewMoneyCurrent() const { return _newMoneyCurrent; }

private:
    void TakePrizeUnderThePointer();
    void TakePrizeOf(const GameObject& sector);
    void ShowAmount();
    void Close(float amount, const char* how);

    float _whatPrize = 0;
    float _newMoneyCurrent = 0;
    float _shownAmount = -1; // the amount _newMoneyText shows
    bool _warnedBadTag = false;
};

} // namespace turf
