/*
 * Ties the ad service's events to the roulette, the analytics and the reward buttons. A request
 * notes which button asked and lowers a flag in AdInit; the callback that ends it acts on that
 * note and raises the flag again. The flags live in AdInit, which outlasts a scene, while the note
 * lives here. When a rewarded advertisement cannot be shown, a countdown run by onUpdate locks the
 * reward buttons.
 */
#include "game/services/Ads.h"

#include <cmath>

#include "game/core/RouletteRewards.h"
#include "game/services/AdInit.h"
#include "game/services/AnalyticsEventManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {
void closeRouletteWithBaseAmount() {
    if (RouletteRewards* roulette = RouletteRewards::Current.get()) {
        roulette->ExitTheRoulettePanelInterEnd();
    }
}
} // namespace

AdInit* Ads::Init() const {
    return AdInit::Singleton.get();
}

AdService* Ads::Manager() const {
    AdInit* init = Init();
    return init != nullptr ? init->manager : nullptr;
}

void Ads::onStart() {
    Singleton = this;
    runtime().screen().setNeverSleep(true);
    Subscribe();
    const SceneManager* scenes = runtime().sceneManager();
    // Read once at start; onUpdate runs the countdown only in the play scene. Without a scene
    // manager the name of this object's own scene decides.
    _isScenePlay = (scenes != nullptr ? scenes->activeSceneName() : scene().name()) == AdInit::kPlayScene;
}

// Subscribed before the first frame, dropped while switched off and taken up again when
// switched back on, never twice.
void Ads::onEnable() {
    if (isStarted()) {
        Subscribe();
    }
}

void Ads::onDisable() {
    Unsubscribe();
}

void Ads::onDestroy() {
    Unsubscribe();
}

void Ads::Subscribe() {
    AdService* ads = Manager();
    // _subscribedTo doubles as the guard: both onStart and onEnable come here, and a second round
    // of add would register the handlers again.
    if (ads == nullptr || _subscribedTo != nullptr) {
        return;
    }
    ads->InterstitialClosed.add(this, &Ads::Interstitial);
    ads->InterstitialFailedToShow.add(this, &Ads::OnInterstitialFailed);
    ads->RewardedCompleted.add(this, &Ads::RewardedVideoAdRewardedEvent);
    ads->RewardedFailedToShow.add(this, &Ads::OnRewardedAdFailedToShow);
    ads->RewardedClosed.add(this, &Ads::OnRewardedAdClosed);
    _subscribedTo = ads;
}

void Ads::Unsubscribe() {
    // Removes the handlers from the service they were added to, whatever Manager() returns by now.
    // Clearing the pointer makes the second call, from onDestroy after onDisable, do nothing.
    AdService* ads = _subscribedTo;
    if (ads == nullptr) {
        return;
    }
    ads->InterstitialClosed.remove(this, &Ads::Interstitial);
    ads->InterstitialFailedToShow.remove(this, &Ads::OnInterstitialFailed);
    ads->RewardedCompleted.remove(this, &Ads::RewardedVideoAdRewardedEvent);
    ads->RewardedFailedToShow.remove(this, &Ads::OnRewardedAdFailedToShow);
    ads->RewardedClosed.remove(this, &Ads::OnRewardedAdClosed);
    _subscribedTo = nullptr;
}

void Ads::JustInter() {
    AdService* ads = Manager();
    if (ads == nullptr || !ads->isInterstitialReady()) {
        return;
    }
    ads->showInterstitial();
    _whatButtonInter.clear();
    // Init() needs no null check here, because Manager() found its service through the same
    // instance.
    Init()->InterWas = false;
}

void Ads::RouletteInter() {
    AdService* ads = Manager();
    if (ads == nullptr || !ads->isInterstitialReady()) {
        // With nothing to show, no callback will come to close the roulette, so it is closed at
        // once.
        closeRouletteWithBaseAmount();
        return;
    }
    ads->showInterstitial();
    _whatButtonInter = kRouletteInter;
    Init()->InterWas = false;
}

void Ads::RecieveMoneyFromRulette() {
    AdService* ads = Manager();
    if (ads == nullptr || !ads->isRewardedReady()) {
        TextShow();
        return;
    }
    _whatButton = kRouletteReward;
    ads->showRewarded();
    Init()->RewardWas = false;
}

// A failed interstitial ends like a closed one, so the roulette waiting behind it still closes.
void Ads::OnInterstitialFailed(const std::string&) {
    Interstitial();
}

void Ads::Interstitial() {
    AdInit* init = Init();
    if (init == nullptr || init->InterWas) {
        return;
    }
    if (_whatButtonInter == kRouletteInter) {
        closeRouletteWithBaseAmount();
    }
    InterstitialEvent();
    InterstitialAndRewardedEvent();
    _whatButtonInter.clear();
    init->InterWas = true;
}

void Ads::RewardedVideoAdRewardedEvent() {
    AdInit* init = Init();
    if (init == nullptr || init->RewardWas) {
        return;
    }
    AnalyticsEventManager::OnEvent("Reward", "WhatReward", _whatButton);
    if (_whatButton == kRouletteReward) {
        if (RouletteRewards* roulette = RouletteRewards::Current.get()) {
            roulette->ReceieveReward();
        }
    }
    RewardedEvent();
    InterstitialAndRewardedEvent();
    // Ends the request, so a repeated completion callback gives no second reward.
    init->RewardWas = true;
}

void Ads::OnRewardedAdFailedToShow(const std::string&) {
    AdInit* init = Init();
    if (init == nullptr || init->RewardWas) {
        return;
    }
    TextShow();
    init->RewardWas = true;
}

void Ads::OnRewardedAdClosed() {
    // An advertisement closed without a reward has its request ended here; after a completed one
    // the flag is already true and this changes nothing.
    if (AdInit* init = Init()) {
        init->RewardWas = true;
    }
}

void Ads::InterstitialEvent() {
    AnalyticsEventManager::OnEvent("Interstitial", "Interstitial");
}

void Ads::RewardedEvent() {
    AnalyticsEventManager::OnEvent("Rewarded", "Rewarded");
}

void Ads::InterstitialAndRewardedEvent() {
    AnalyticsEventManager::OnEvent("InterstitialAndRewarded", "InterstitialAndRewarded");
}

void Ads::TextShow() {
    // Only sets the timer; the buttons are locked by ShowCountdown on the next update.
    _adButtonTimer = kLockSeconds;
    if (AudioSource* sound = _failedText.get()) {
        sound->playOneShot(sound->clip());
    }
}

void Ads::onUpdate() {
    if (!_isScenePlay) {
        return;
    }
    // The frame that takes the timer to zero or below still shows the countdown, and the buttons
    // unlock on the following update.
    if (_adButtonTimer > 0) {
        _adButtonTimer -= time().deltaTime();
        ShowCountdown();
    } else {
        UnlockButtons();
    }
}

void Ads::ShowCountdown() {
    _unlocked = false;
    // Cuts off the fraction, so 4.9 shows as 4, and the labels are rewritten only when the whole
    // number changes.
    const int seconds = static_cast<int>(std::trunc(_adButtonTimer));
    const bool changed = seconds != _shownSeconds;
    _shownSeconds = seconds;
    for (std::size_t i = 0; i < _rewardButtons.size(); ++i) {
        if (Button* button = _rewardButtons[i].get()) {
            button->setInteractable(false);
        }
        // Labels pair with buttons by index, and a button past the end of the label list simply
        // has none.
        Text* label = i < _rewardErrorTexts.size() ? _rewardErrorTexts[i].get() : nullptr;
        if (label != nullptr && changed) {
            label->setText(std::to_string(seconds));
        }
    }
}

// Outside a countdown the reward buttons are always interactive and the labels empty;
// they are put back once, when the countdown ends, instead of on every frame.
void Ads::UnlockButtons() {
    if (_unlocked) {
        return;
    }
    _unlocked = true;
    // Forgets the last number shown, since the labels are emptied below and the next countdown has
    // to write its first number again.
    _shownSeconds = -1;
    for (std::size_t i = 0; i < _rewardButtons.size(); ++i) {
        if (Button* button = _rewardButtons[i].get()) {
            button->setInteractable(true);
        }
        if (Text* label = i < _rewardErrorTexts.size() ? _rewardErrorTexts[i].get() : nullptr) {
            label->setText("");
        }
    }
}

} // namespace turf
