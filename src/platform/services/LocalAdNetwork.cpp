/*
 * Simulates an advertisement network with time stamps instead of real loading: each kind has a
 * moment from which it counts as ready. The overlay's frame callback drives tick, which completes
 * start-up, raises queued failures and then advances the showing advertisement. Closing it
 * schedules the next load of that kind. Banner, consent and showing state live here, so the
 * overlay can be rebuilt from them.
 */
#include "platform/services/LocalAdNetwork.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/store/StoreView.h"

namespace turf {

namespace {
const char* nameOf(bool rewarded) {
    return rewarded ? "rewarded advertisement" : "interstitial";
}
} // namespace

void LocalAdNetwork::Banner::show() {
    // Remembered even when there is no overlay yet; overlay() applies it once one is built.
    shown_ = true;
    if (AdOverlay* overlay = network_->overlay()) {
        overlay->showBanner(true);
    }
}

void LocalAdNetwork::Banner::hide() {
    shown_ = false;
    if (AdOverlay* overlay = network_->overlay()) {
        overlay->showBanner(false);
    }
}

LocalAdNetwork::LocalAdNetwork(Runtime& runtime, LocalAdOptions options, std::function<Scene*()> activeScene)
    : runtime_(&runtime), store_(&runtime.store()), options_(std::move(options)),
      activeScene_(std::move(activeScene)) {}

LocalAdNetwork::~LocalAdNetwork() {
    // The overlay belongs to a scene and may outlive the network in tests.
    if (AdOverlay* o = overlay_.get()) {
        // The callbacks capture this network, so leaving them set would let the overlay's next
        // frame call a destroyed object.
        o->onFrame = nullptr;
        o->onClose = nullptr;
        o->onConsent = nullptr;
        o->onPrivacyPolicy = nullptr;
    }
}

// The frames' own clock, pauses included: a pause menu opened under a showing
// advertisement (the focus lost in the middle of it) must not freeze its countdown, or a
// touch player, who can reach only the advertisement's close button, would be stuck.
double LocalAdNetwork::now() const {
    return runtime_->time().realTime();
}

AdOverlay* LocalAdNetwork::overlay() {
    if (AdOverlay* o = overlay_.get()) {
        return o;
    }
    Scene* scene = activeScene_ ? activeScene_() : nullptr;
    if (scene == nullptr) {
        return nullptr;
    }
    AdOverlay& o = AdOverlay::create(*scene, options_.look, words_);
    o.onFrame = [this] {
        tick();
    };
    o.onClose = [this] {
        close();
    };
    o.onConsent = [this](bool accepted) {
        answerConsent(accepted);
    };
    o.onPrivacyPolicy = [this] {
        openPrivacyPolicy();
    };
    // A rebuilt overlay (its scene went away without it) shows what the old one showed.
    o.showBanner(banner_.shown());
    o.showConsent(consentPending_);
    if (showing_) {
        o.showAdvertisement(*showing_ == Kind::Rewarded);
    }
    overlay_ = &o;
    return &o;
}

void LocalAdNetwork::initialize(AdServiceSetup setup) {
    // startUpAt_ doubles as the mark that initialize has already run.
    if (startUpAt_ >= 0) {
        return;
    }
    setup_ = std::move(setup);
    startUpAt_ = now() + options_.initSeconds;
    for (const auto& [option, value] : setup_.extras) {
        log::info("ads: mediation extra " + option + " = " + value);
    }
    // Only the key's presence counts, so a stored refusal (0) is not asked about again.
    consentPending_ = setup_.consentFlow && !store_->hasKey(kConsentKey);
    // Needed even when no question is open: the overlay's frames are what run tick and complete
    // start-up.
    if (AdOverlay* o = overlay()) {
        o->showConsent(consentPending_);
    }
}

// Gives a moment on the frames' clock, not a duration: at 10 s with the default options it is 11,
// or 55 with Slow. A result of -1 means never, which isReady rejects.
double LocalAdNetwork::loadedAt() const {
    switch (options_.fill) {
    case AdFill::NoFill:
        return -1;
    case AdFill::Slow:
        return now() + options_.slowLoadSeconds;
    case AdFill::Ready:
    case AdFill::FailShow:
        break;
    }
    return now() + options_.loadSeconds;
}

// An open consent question hides readiness but does not stop loading, so an advertisement whose
// time has passed is ready as soon as the answer is given. While one kind shows, neither is ready.
bool LocalAdNetwork::isReady(double readyAt) const {
    return initialized_ && !consentPending_ && !showing_ && readyAt >= 0 && now() >= readyAt;
}

void LocalAdNetwork::show(Kind kind) {
    const bool rewarded = kind == Kind::Rewarded;
    double& readyAt = rewarded ? rewardedReadyAt_ : interstitialReadyAt_;
    if (!isReady(readyAt)) {
        // Queued rather than raised, so the game's handler does not run inside its own show call.
        // The pending load keeps its time.
        failures_.push_back({kind, std::string("no ") + nameOf(rewarded) + " is loaded"});
        return;
    }
    AdOverlay* o = overlay();
    if (options_.fill == AdFill::FailShow || o == nullptr) {
        // A failed show uses up the loaded advertisement, so a new load starts.
        readyAt = loadedAt();
        failures_.push_back({kind, std::string("the ") + nameOf(rewarded) + " could not be shown"});
        return;
    }
    readyAt = -1;
    showing_ = kind;
    shownAt_ = now();
    shownSeconds_ = -1;
    rewardEarned_ = false;
    o->showAdvertisement(rewarded);
    log::info(std::string("ads: showing the house ") + nameOf(rewarded));
}

void LocalAdNetwork::tick() {
    if (!initialized_ && startUpAt_ >= 0 && now() >= startUpAt_) {
        finishStartUp();
    }
    raiseFailures();
    if (showing_) {
        runShowing();
    }
}

void LocalAdNetwork::finishStartUp() {
    // Set before onInitialized runs, so the callback already finds the service initialised and
    // both loads scheduled.
    initialized_ = true;
    interstitialReadyAt_ = loadedAt();
    rewardedReadyAt_ = loadedAt();
    log::info("ads: the local network is initialised");
    if (setup_.onInitialized) {
        setup_.onInitialized();
    }
}

void LocalAdNetwork::raiseFailures() {
    if (failures_.empty()) {
        return;
    }
    // Taken out before raising: a handler that asks for another show may queue a new failure,
    // which then waits for the next tick instead of changing the list being walked.
    const std::vector<Failure> due = std::move(failures_);
    failures_.clear();
    for (const Failure& f : due) {
        log::info("ads: " + f.reason);
        if (f.kind == Kind::Rewarded) {
            RewardedFailedToShow.raise(f.reason);
        } else {
            InterstitialFailedToShow.raise(f.reason);
        }
    }
}

// The countdown rounds up: 1.5 s into a 6 s rewarded one, 4.5 s remain and 5 is shown. The close
// button is reconsidered only when that number changes, so with a rewardedCloseAfter of 2.5 it
// appears at 3 s.
void LocalAdNetwork::runShowing() {
    const bool rewarded = *showing_ == Kind::Rewarded;
    const double elapsed = now() - shownAt_;
    const double remaining = (rewarded ? options_.rewardedSeconds : options_.interstitialSeconds) - elapsed;
    AdOverlay* o = overlay();
    const int seconds = remaining > 0 ? static_cast<int>(std::ceil(remaining)) : -1;
    if (o != nullptr && seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        o->setCountdown(seconds);
        o->showCloseButton(rewarded ? elapsed >= options_.rewardedCloseAfter : remaining <= 0);
    }
    if (remaining > 0) {
        return;
    }
    if (rewarded && !rewardEarned_) {
        // This point is reached on every frame until the panel closes; the flag, set before
        // raising, keeps the reward to one per show.
        rewardEarned_ = true;
        RewardedCompleted.raise();
    }
    // showing_ is tested again because a reward handler may have led to the advertisement being
    // closed.
    if (options_.closeByItself && showing_) {
        close();
    }
}

void LocalAdNetwork::close() {
    if (!showing_) {
        return;
    }
    const Kind kind = *showing_;
    // Cleared before the overlay is fetched and the event raised, so a rebuilt overlay does not
    // show the panel again and handlers see it as over. Closing a rewarded one early raises
    // RewardedClosed without RewardedCompleted.
    showing_.reset();
    if (AdOverlay* o = overlay()) {
        o->hideAdvertisement();
    }
    if (kind == Kind::Rewarded) {
        rewardedReadyAt_ = loadedAt();
        RewardedClosed.raise();
    } else {
        interstitialReadyAt_ = loadedAt();
        InterstitialClosed.raise();
    }
}

void LocalAdNetwork::answerConsent(bool accepted) {
    store_->setInt(kConsentKey, accepted ? 1 : 0);
    consentPending_ = false;
    if (AdOverlay* o = overlay()) {
        o->showConsent(false);
    }
    log::info(std::string("ads: consent ") + (accepted ? "given" : "refused"));
}

// Only an overlay that exists is relabelled: a language switch sets the words while its
// scene is being built, when no overlay should be built into it yet.
void LocalAdNetwork::setWords(const ServiceWords& words) {
    words_ = words;
    if (AdOverlay* o = overlay_.get()) {
        o->setWords(words_);
    }
}

void LocalAdNetwork::resetConsent() {
    // consentPending_ stays as it is, so the current run carries on without a new question.
    store_->deleteKey(kConsentKey);
}

void LocalAdNetwork::openPrivacyPolicy() {
    if (options_.openLink) {
        options_.openLink(setup_.privacyPolicyUrl);
    } else {
        log::info("ads: privacy policy at " + setup_.privacyPolicyUrl);
    }
}

} // namespace turf
