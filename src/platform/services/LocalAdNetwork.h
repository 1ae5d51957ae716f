#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/AdService.h"

namespace turf {

class KeyValueStore;
class Runtime;
class Scene;

// How the local network fills requests, so that every path of the game can be tried.
enum class AdFill {
    Ready,    // advertisements load after a short delay and show
    NoFill,   // nothing ever loads: no advertisement is ever ready
    FailShow, // advertisements report ready but fail when shown
    Slow,     // loading takes long, so early requests find nothing ready
};

struct LocalAdOptions {
    AdFill fill = AdFill::Ready;
    // Nobody is there to press close: an advertisement closes itself when it ends.
    bool closeByItself = false;
    float initSeconds = 0.5f;      // game seconds from initialize() to ready-to-load
    float loadSeconds = 1.0f;      // per advertisement, after start-up and after every show
    float slowLoadSeconds = 45.0f; // the same with AdFill::Slow
    float interstitialSeconds = 4.0f;
    float rewardedSeconds = 6.0f;
    float rewardedCloseAfter = 2.0f; // a rewarded one may be closed early (unpaid) from then on
    AdOverlay::Look look;            // the house advertisement
    // Opens the privacy policy; absent, the address is only logged.
    std::function<void(const std::string& url)> openLink;
};

// The advertisement service of a desktop run: a network of our own that serves the
// game's house advertisement. It really behaves like one: it loads after a delay, shows
// an interstitial or a rewarded advertisement as a full-screen panel with a countdown,
// pays a rewarded one only when it was watched to the end, shows the banner, and asks for
// consent on the first run, keeping the answer in the store under "AdConsent" (1 given,
// 0 refused). Nothing is ready while that question is open. Everything runs on the frames'
// clock, pauses included, on the main loop: the overlay's frame step drives it, so
// callbacks come inside a frame.
class LocalAdNetwork final : public AdService {
public:
    static constexpr const char* kConsentKey = "AdConsent";

    // `activeScene` tells where to build the overlay when it is first needed.
    LocalAdNetwork(Runtime& runtime, LocalAdOptions options, std::function<Scene*()> activeScene);
    ~LocalAdNetwork() override;

    void initialize(AdServiceSetup setup) override;
    bool initialized() const override { return initialized_; }
    void apply(const AdSettings& settings) override { settings_ = settings; }
    bool isInterstitialReady() const override { return isReady(interstitialReadyAt_); }
    bool isRewardedReady() const override { return isReady(rewardedReadyAt_); }
    void showInterstitial() override { show(Kind::Interstitial); }
    void showRewarded() override { show(Kind::Rewarded); }
    AdBanner& adaptiveBanner() override { return banner_; }
    void setAdsOnReturn(bool enabled) override { adsOnReturn_ = enabled; }
    void resetConsent() override;
    void setWords(const ServiceWords& words) override;

    // One step of the network's own clock; the overlay calls it every frame.
    void tick();
    // The overlay, built on first need; null before that or without an active scene.
    AdOverlay* overlay();
    bool consentPending() const { return consentPending_; }
    const AdSettings& settings() const { return settings_; }
    bool adsOnReturn() const { return adsOnReturn_; }

private:
    enum class Kind { Interstitial, Rewarded };
    class Banner final : public AdBanner {
    public:
        explicit Banner(LocalAdNetwork& network) : network_(&network) {}
        void show() override;
        void hide() override;
        bool shown() const override { return shown_; }

    private:
        LocalAdNetwork* network_;
        bool shown_ = false;
    };
    struct Failure {
        Kind kind;
        std::string reason;
    };

    double now() const;
    bool isReady(double readyAt) const;
    double loadedAt() const;
    void show(Kind kind);
    void finishStartUp();
    void runShowing();
    void close();
    void answerConsent(bool accepted);
    void openPrivacyPolicy();
    void raiseFailures();

    Runtime* runtime_;
    KeyValueStore* store_;
    LocalAdOptions options_;
    std::function<Scene*()> activeScene_;
    AdServiceSetup setup_;
    AdSettings settings_;
    ServiceWords words_;
    Banner banner_{*this};
    Ref<AdOverlay> overlay_;
    std::vector<Failure> failures_; // raised on the next frame, as a real network would
    double startUpAt_ = -1;         // the frames' clock when initialisation completes; -1 before initialize()
    bool initialized_ = false;
    bool consentPending_ = false;
    bool adsOnReturn_ = false;
    double interstitialReadyAt_ = -1; // -1: nothing loaded or loading
    double rewardedReadyAt_ = -1;
    std::optional<Kind> showing_;
    double shownAt_ = 0;
    int shownSeconds_ = -1; // the countdown last drawn
    bool rewardEarned_ = false;
};

} // namespace turf
