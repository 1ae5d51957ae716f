#pragma once

#include "platform/scene/Component.h"

namespace turf {

class HoodBehaviour;
class PlayerMoney;
class TutorialArrow;

// Leads a new player from the first captured hood to the shop and on to the first
// weapon: a capture pays a reward and shows the arrow to the shop, opening the shop
// shows the arrow to the weapon, and buying any weapon ends the tutorial for good.
class PlayerTutorial : public Behaviour {
public:
    float firstHoodCatchReward = 0;
    Ref<TutorialArrow> shopArrow;
    Ref<TutorialArrow> buyBatArrow;
    Ref<PlayerMoney> _playerMoney; // injected

    void onCreate() override;
    void onDestroy() override;

    bool HoodCatched() const { return _hoodCatched; }

private:
    void OnHoodCatch(HoodBehaviour* hood);
    void OnShopOpen();
    void OnWeaponBuyed();
    bool IsDone() const;
    static void Show(const Ref<TutorialArrow>& arrow, bool shown);

    bool _hoodCatched = false;
    bool _subscribed = false;
};

} // namespace turf
