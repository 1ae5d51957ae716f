#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace turf {

class AdInit;
class AdService;
class AudioSource;
class Button;
class Text;

// The play scene's advertisements: interstitials and rewarded advertisements on request,
// their outcome handed to the reward roulette, and the three advertisement counters.
// When a rewarded advertisement is not ready or fails to show, the reward buttons lock
// for five seconds with a countdown. Opened without the start-up scene (no AdInit), it
// treats every advertisement as not ready.
class Ads : public Behaviour {
public:
    static constexpr float kLockSeconds = 5;
    static constexpr const char* kRouletteReward = "MoneyFromRulette";
    static constexpr const char* kRouletteInter = "RouletteInter";

    // The instance of the current play scene, set before its first frame.
    inline static Ref<Ads> Singleton;
    // The reward tag of the last rewarded request, and the tag of the last interstitial.
    inline static std::string _whatButton;
    inline static std::string _whatButtonInter;

    std::vector<Ref<Button>> _rewardButtons;
    // One countdown label per reward button, at the same index; missing ones are skipped.
    std::vector<Ref<Text>> _rewardErrorTexts;
    Ref<AudioSource> _failedText;

    float AdButtonTimer() const { return _adButtonTimer; }

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onUpdate() override;

    // The death screen's restart (and any button): an interstitial if one is ready.
    void JustInter();
    // The roulette's exit: an interstitial, then the base amount; at once without one.
    void RouletteInter();
    // The roulette's reward button: a rewarded advertisement, or the countdown.
    void RecieveMoneyFromRulette();
    void TextShow();

private:
    void Interstitial();
    void OnInterstitialFailed(const std::string& error);
    void RewardedVideoAdRewardedEvent();
    void OnRewardedAdFailedToShow(const std::string& error);
    void OnRewardedAdClosed();
    void InterstitialEvent();
    void RewardedEvent();
    void InterstitialAndRewardedEvent();
    void Subscribe();
    void Unsubscribe();
    void ShowCountdown();
    void UnlockButtons();
    // The service and the flags, or null when the scene was opened without AdInit.
    AdService* Manager() const;
    AdInit* Init() const;

    float _adButtonTimer = 0;
    bool _isScenePlay = false;
    AdService* _subscribedTo = nullptr;
    int _shownSeconds = -1;
    bool _unlocked = false;
};

} // namespace turf
