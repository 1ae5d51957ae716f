#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/GameEvent.h"
#include "platform/services/ServiceWords.h"

namespace turf {

// How the service is set up, once per run.
struct AdServiceSetup {
    // Ask the player for consent on the first run (the answer is kept by the service).
    bool consentFlow = false;
    // Shown from the consent dialog.
    std::string privacyPolicyUrl;
    // Mediation extras, passed through to the mediated networks ("network.option" → value).
    std::map<std::string, std::string> extras;
    // Called once, on the main loop, when the service is ready to load advertisements.
    std::function<void()> onInitialized;
};

// Service-wide switches, applied after initialisation.
struct AdSettings {
    // Let an interstitial stand in when rewarded videos pay less at the moment.
    bool interstitialWhenRewardedCheaper = false;
    // Raise every callback on the main loop, inside a frame.
    bool callbacksOnMainLoop = false;
};

// The banner strip. It is owned by the service and lives for the whole run.
class AdBanner {
public:
    virtual ~AdBanner() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool shown() const = 0;
};

// The advertisement service: interstitial and rewarded advertisements and one banner,
// behind a consent flow. The engine owns it for the whole run; scenes reach it through
// the runtime. Every callback is raised on the main loop once callbacksOnMainLoop is set
// (the local network does so anyway). A show request that the service refuses raises the
// matching "failed to show" callback instead of its closing one.
class AdService {
public:
    virtual ~AdService() = default;

    // Starts the service; a second call does nothing.
    virtual void initialize(AdServiceSetup setup) = 0;
    virtual bool initialized() const = 0;
    virtual void apply(const AdSettings& settings) = 0;

    virtual bool isInterstitialReady() const = 0;
    virtual bool isRewardedReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual void showRewarded() = 0;

    // The adaptive banner, full screen width, at the bottom centre; created on first use.
    virtual AdBanner& adaptiveBanner() = 0;
    // Whether advertisements may appear when the player comes back to the application.
    virtual void setAdsOnReturn(bool enabled) = 0;
    // Forgets the player's consent answer; the next run asks again.
    virtual void resetConsent() = 0;
    // The words of whatever the service draws itself (the consent question, the banner),
    // for what shows now and what shows later.
    virtual void setWords(const ServiceWords& words) = 0;

    GameEvent<> InterstitialClosed;
    GameEvent<std::string> InterstitialFailedToShow; // the reason
    GameEvent<> RewardedCompleted;                   // watched to the end: pay the reward
    GameEvent<std::string> RewardedFailedToShow;     // the reason
    GameEvent<> RewardedClosed;                      // after RewardedCompleted when it was watched
};

} // namespace turf
