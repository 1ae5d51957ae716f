#pragma once

#include <string>
#include <vector>

#include "game/core/RoulettePause.h"
#include "platform/scene/Component.h"
#include "platform/scene/WallClock.h"

namespace turf {

class AudioSource;
class GameObject;
class HoodBehaviour;
class PlayerMoney;
class Roulette;
class Text;

// The territory income. At scene start it credits the minutes since the game was last
// paused, resumed or closed (up to maxRewardDays); while the scene runs it opens the
// reward roulette at a growing interval (30, 60, 70, 80 ... seconds) with a base amount
// that grows with the captured hoods. While the roulette is open (IsRouletteOpened, the
// roulette pause) capture timers, attack starts and this component's own timer wait.
class CatchedHoodsPayout : public Behaviour, public RoulettePause {
public:
    static constexpr const char* kLastTimeKey = "LastCatchedHoodTime";
    static constexpr float kFirstInterval = 30;

    // The income component of the current scene; empty once that scene is gone.
    inline static Ref<CatchedHoodsPayout> Instance;

    float hoodPayoutValue = 1;
    float payoutDel = 10;  // minutes offline per hoodPayoutValue
    int maxRewardDays = 2; // cap of the offline time
    Ref<PlayerMoney> _playerMoney;
    Ref<GameObject> _roulettePanel;
    Ref<Text> _roulettePanelMoneyText;
    Ref<Roulette> _rouletteScript;
    Ref<AudioSource> _payedSound;

    // Every hood announced as captured in this scene, in order (duplicates kept).
    std::vector<Ref<HoodBehaviour>> catchedHoods;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

    float PayoutTimer() const { return _payoutTimer; }
    float PayoutTimerCounter() const { return _payoutTimerCounter; }
    // Whole minutes offline, truncated and clamped to [0, maxRewardDays days].
    int RewardMinutes(double minutes) const;
    // hoodPayoutValue per payoutDel minutes.
    float OfflineIncome(int minutes) const;

private:
    void OnHoodCatched(HoodBehaviour* hood);
    void CreditOfflineIncome();
    void Payout();
    float BaseAmount() const;
    void SaveTime();

    float _payoutTimer = kFirstInterval;
    float _payoutTimerCounter = 0;
    bool _warnedNoRoulette = false;
};

} // namespace turf
