/*
 * Tests the money loop around advertisements: the roulette asks for one, a fake service records
 * the request, and the test raises the callback that a real service would send. The wallet, the
 * panel, the stored counts and the analytics events then show what the game made of it. The fake
 * is handed to the runtime before a scene loads, and the roulette is opened before a prize or an
 * exit is asked for. The last test follows the start-up object instead, from setting up the
 * service to opening the play scene.
 */
#include "game/services/Ads.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/core/RoulettePause.h"
#include "game/economy/CatchedHoodsPayout.h"
#include "game/economy/PlayerMoney.h"
#include "game/economy/Roulette.h"
#include "game/services/AdInit.h"
#include "platform/base/Log.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GameWorld.h"
#include "support/RecordingScenes.h"

namespace turf::test {
namespace {

using nlohmann::json;

// An advertisement service whose readiness the test sets and whose callbacks it raises.
class FakeAds final : public AdService {
public:
    class Banner final : public AdBanner {
    public:
        void show() override { on = true; }
        void hide() override { on = false; }
        bool shown() const override { return on; }
        bool on = false;
    };

    // Keeps the setup but does not call its onInitialized. The test makes that call itself, and so
    // can look at the state between the request and the answer.
    void initialize(AdServiceSetup s) override {
        setup = std::move(s);
        ++initializations;
    }
    bool initialized() const override { return initializations > 0; }
    void apply(const AdSettings& s) override { settings = s; }
    // Readiness does not depend on initialize having been called, so a test can have an
    // advertisement ready on a service that was never set up.
    bool isInterstitialReady() const override { return interstitialReady; }
    bool isRewardedReady() const override { return rewardedReady; }
    // Showing only notes the request. Nothing completes, closes or fails until the test raises the
    // matching event.
    void showInterstitial() override { shown.emplace_back("interstitial"); }
    void showRewarded() override { shown.emplace_back("rewarded"); }
    AdBanner& adaptiveBanner() override { return banner; }
    void setAdsOnReturn(bool enabled) override { adsOnReturn = enabled; }
    void resetConsent() override {}
    void setWords(const ServiceWords&) override {}

    AdServiceSetup setup;
    AdSettings settings;
    Banner banner;
    int initializations = 0;
    bool interstitialReady = true;
    bool rewardedReady = true;
    bool adsOnReturn = false;
    std::vector<std::string> shown;
};

// The play scene's part of the money loop: the wallet, the roulette with a sector "3"
// under its pointer, its reward button with a countdown label (and a second reward button
// without one), and the advertisements; AdInit too unless the scene is opened on its own.
json adsScene(const std::string& name, bool withAdInit) {
    // The panel starts inactive, and openRoulette switches it on. Pointer and Three are given no
    // positions, so their trigger colliders overlap and the pointer rests on the sector tagged
    // "3". There are two reward buttons but one countdown text, which covers a button that has no
    // label.
    json objects = {
        {{"name", "Player"}, {"components", {{{"type", "PlayerMoney"}, {"startMoney", 0}}}}},
        {{"name", "Economy"}, {"components", {{{"type", "CatchedHoodsPayout"}}}}},
        {{"name", "Panel"},
         {"active", false},
         {"children",
          {{{"name", "Pointer"},
            {"components",
             {{{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.1}},
              {{"type", "Roulette"},
               {"_playerMoney", "@Player"},
               {"_roulettePanel", "@Panel"},
               {"_sectors", {"@Three"}}}}}},
           {{"name", "Three"},
            {"tag", "3"},
            {"components", {{{"type", "BoxCollider2D"}, {"isTrigger", true}}}}}}}},
        {{"name", "HUD"},
         {"components", {{{"type", "Canvas"}}}},
         {"children",
          {{{"name", "RewardButton"}, {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}},
           {{"name", "SecondButton"}, {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}},
           {{"name", "Countdown"}, {"components", {{{"type", "Text"}}}}}}}},
        {{"name", "Ads"},
         {"components",
          {{{"type", "Ads"},
            {"_rewardButtons", {"@RewardButton", "@SecondButton"}},
            {"_rewardErrorTexts", {"@Countdown"}}}}}}};
    if (withAdInit) {
        objects.insert(objects.begin(), json{{"name", "AdInit"}, {"components", {{{"type", "AdInit"}}}}});
    }
    return {{"name", name}, {"objects", objects}};
}

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setMuted(true);
        // Set before a scene loads, so that its components find this service when they start.
        game.world.runtime.setAds(&ads);
    }
    void TearDown() override {
        game.world.runtime.setAds(nullptr);
        log::setMuted(false);
    }

    void load(bool withAdInit = true, const std::string& name = "Play") {
        game.load(adsScene(name, withAdInit));
        game.frame();
    }
    // A payout of 30 opens the roulette; the sector under the pointer makes it 90.
    void openRoulette() {
        game.component<Roulette>("Pointer").NewMoneyInUI = 30;
        // The flag and the amount are in place before the panel becomes active. The frame after
        // that lets the pointer meet its sector.
        CatchedHoodsPayout::Instance->IsRouletteOpened = true;
        game.object("Panel").setActive(true);
        game.frame();
        // Drops what loading and opening reported, such as AdInitSceneLoaded, so that events()
        // starts with the test's own actions.
        game.world.analytics.clear();
    }
    Ads& component() { return game.component<Ads>("Ads"); }
    Roulette& roulette() { return game.component<Roulette>("Pointer"); }
    float money() { return game.component<PlayerMoney>("Player").Money(); }
    bool rouletteOpen() { return game.object("Panel").activeSelf(); }
    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const auto& r : game.world.analytics.reports()) {
            // Only the first parameter's value is kept: the event "Rewarded" with a value of 1
            // reads "Rewarded 1".
            out.push_back(r.event + (r.parameters.empty() ? "" : " " + r.parameters.begin()->second));
        }
        return out;
    }

    FakeAds ads; // the service outlives every scene, as the engine's does
    GameWorld game;
};

using Lines = std::vector<std::string>;

TEST_F(AdsTest, AWatchedRewardedAdvertisementPaysThePrizeThenCountsIt) {
    load();
    openRoulette();
    roulette().RecieveMoneyReward();
    EXPECT_EQ(ads.shown, Lines{"rewarded"});
    // Completion comes before closing, and it is completion that earns the prize: 30 * 3 = 90. The
    // close that follows must neither pay again nor cancel it.
    ads.RewardedCompleted.raise();
    ads.RewardedClosed.raise();
    EXPECT_FLOAT_EQ(money(), 90);
    EXPECT_FALSE(rouletteOpen());
    EXPECT_EQ(events(), (Lines{"Reward MoneyFromRulette", "RouletteEnded Reward", "Rewarded 1",
                               "InterstitialAndRewarded 1"}));
    EXPECT_EQ(game.world.store.getInt("Rewarded"), 1);
}

TEST_F(AdsTest, CallbacksThatTheGameDidNotAskForPayAndCountNothing) {
    load();
    openRoulette();
    // Nothing has been requested yet, so each of these must leave the wallet, the panel, the
    // events and the lock timer alone.
    ads.InterstitialClosed.raise();
    ads.InterstitialFailedToShow.raise("no fill");
    ads.RewardedCompleted.raise();
    ads.RewardedFailedToShow.raise("no fill");
    ads.RewardedClosed.raise();
    EXPECT_TRUE(events().empty());
    EXPECT_FLOAT_EQ(money(), 0);
    EXPECT_TRUE(rouletteOpen());
    EXPECT_FLOAT_EQ(component().AdButtonTimer(), 0);

    roulette().RecieveMoneyReward();
    // One request is good for one payment. Paying both completions would give 180 and a count of
    // 2.
    ads.RewardedCompleted.raise();
    ads.RewardedCompleted.raise(); // a second completion of the same advertisement
    EXPECT_FLOAT_EQ(money(), 90);
    EXPECT_EQ(game.world.store.getInt("InterstitialAndRewarded"), 1);
}

TEST_F(AdsTest, TheExitPaysTheBaseAmountWhicheverWayTheInterstitialGoes) {
    const struct {
        const char* what;
        bool ready;
        bool failsToShow;
        Lines expected;
    } cases[] = {
        {"closed", true, false, {"RouletteEnded Inter", "Interstitial 1", "InterstitialAndRewarded 1"}},
        {"failed to show",
         true,
         true,
         {"RouletteEnded Inter", "Interstitial 1", "InterstitialAndRewarded 1"}},
        {"none ready", false, false, {"RouletteEnded Inter"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The counts live in the store and outlast a scene load. Without this the second case
        // would report "InterstitialAndRewarded 2".
        game.world.store.deleteAll();
        ads.interstitialReady = c.ready;
        load();
        openRoulette();
        component().RouletteInter();
        // With nothing ready, the exit pays and closes inside RouletteInter itself. Otherwise both
        // wait for the callback, and a failure to show ends the same way as a close, counts
        // included.
        EXPECT_EQ(rouletteOpen(), c.ready) << "with an interstitial on screen the panel waits for it";
        if (c.failsToShow) {
            ads.InterstitialFailedToShow.raise("could not be shown");
        } else if (c.ready) {
            ads.InterstitialClosed.raise();
        }
        EXPECT_FLOAT_EQ(money(), 30);
        EXPECT_FALSE(rouletteOpen());
        EXPECT_EQ(events(), c.expected);
    }
}

TEST_F(AdsTest, ARewardedAdvertisementThatCannotBeShownLocksTheRewardButtonsWithACountdown) {
    const struct {
        const char* what;
        bool ready;
    } cases[] = {{"not ready", false}, {"fails to show", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ads.rewardedReady = c.ready;
        load();
        openRoulette();
        roulette().RecieveMoneyReward();
        // When no advertisement is ready, the request alone starts the lock. When one is ready,
        // the lock starts with the failure callback.
        if (c.ready) {
            ads.RewardedFailedToShow.raise("could not be shown");
        }
        Lines labels;
        // 300 frames of 0.02 s are 6 s, enough to see the countdown through to its empty label.
        // Only changes of the label are stored, so each number appears once however many frames it
        // stays.
        for (int frame = 0; frame < 300; ++frame) {
            game.frame(0.02f);
            const std::string label = game.component<Text>("Countdown").text();
            if (labels.empty() || labels.back() != label) {
                labels.push_back(label);
            }
            // The buttons must stay locked for as long as any text shows, "0" included, and open
            // in the same frame in which the label empties.
            const bool locked = !label.empty();
            EXPECT_EQ(game.component<Button>("RewardButton").interactable(), !locked);
            EXPECT_EQ(game.component<Button>("SecondButton").interactable(), !locked) << "it has no label";
        }
        EXPECT_EQ(labels, (Lines{"4", "3", "2", "1", "0", ""}));
        EXPECT_TRUE(rouletteOpen());
        EXPECT_FLOAT_EQ(money(), 0);
    }
}

TEST_F(AdsTest, ARewardedAdvertisementClosedEarlyPaysNothingAndLeavesTheRouletteOpen) {
    load();
    openRoulette();
    roulette().RecieveMoneyReward();
    // A close without a completion ends the request, so the completion after it finds nothing to
    // pay for.
    ads.RewardedClosed.raise();
    ads.RewardedCompleted.raise(); // too late: the request was over
    EXPECT_FLOAT_EQ(money(), 0);
    EXPECT_TRUE(rouletteOpen());
    EXPECT_TRUE(RoulettePause::IsOn());
}

TEST_F(AdsTest, OpenedWithoutTheStartUpSceneNoAdvertisementIsReady) {
    // Without AdInit nobody initializes the service. The fake still says that both kinds are
    // ready, so this shows that the game also asks whether the service was set up.
    load(false);
    openRoulette();
    component().JustInter();
    roulette().RecieveMoneyReward();
    // No frame has run since the request, so the timer still holds its full starting value.
    EXPECT_FLOAT_EQ(component().AdButtonTimer(), Ads::kLockSeconds) << "the reward button counts down";
    component().RouletteInter();
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_FLOAT_EQ(money(), 30) << "the exit pays the base amount at once";
    EXPECT_EQ(events(), Lines{"RouletteEnded Inter"});
}

TEST_F(AdsTest, CallbacksAreDroppedWhileSwitchedOffAndTakenUpOnceWhenOnAgain) {
    load();
    EXPECT_EQ(ads.RewardedCompleted.listenerCount(), 1u);
    component().setEnabled(false);
    EXPECT_EQ(ads.RewardedCompleted.listenerCount(), 0u);
    component().setEnabled(true);
    // Switching on twice, or switching the object off and on, must not subscribe again: with two
    // listeners one callback would be handled twice.
    component().setEnabled(true);
    game.object("Ads").setActive(false);
    game.object("Ads").setActive(true);
    EXPECT_EQ(ads.RewardedCompleted.listenerCount(), 1u);
    EXPECT_EQ(ads.InterstitialClosed.listenerCount(), 1u);
}

TEST_F(AdsTest, OutsideThePlaySceneTheCountdownNeverRuns) {
    load(true, "Elsewhere");
    component().TextShow();
    game.frames(50);
    // TextShow sets the timer, but outside the scene named "Play" 50 frames take nothing off it
    // and the label stays empty.
    EXPECT_FLOAT_EQ(component().AdButtonTimer(), Ads::kLockSeconds);
    EXPECT_EQ(game.component<Text>("Countdown").text(), "");
}

TEST_F(AdsTest, TheStartUpSetsTheServiceUpShowsTheBannerWhenReadyAndOpensPlayTwoSecondsLater) {
    RecordingScenes scenes;
    // Replaced before the load, so that the start-up's request for a scene is recorded and not
    // carried out. The recorder is a local variable, so it is detached again before the test ends.
    game.world.runtime.setSceneManager(&scenes);
    load();
    EXPECT_EQ(events(), Lines{"AdInitSceneLoaded"});
    EXPECT_TRUE(game.world.runtime.screen().neverSleep());
    ASSERT_EQ(ads.initializations, 1);
    EXPECT_TRUE(ads.setup.consentFlow);
    EXPECT_FALSE(ads.setup.privacyPolicyUrl.empty());
    EXPECT_EQ(ads.setup.extras.size(), 1u);
    EXPECT_EQ(ads.setup.extras.begin()->second, "LDU");
    EXPECT_FALSE(ads.banner.on) << "the banner waits for the service";
    // The test now answers for the service. The banner, the settings and the advertisements on
    // return are all expected from this one call.
    ads.setup.onInitialized();
    EXPECT_TRUE(ads.banner.on);
    EXPECT_TRUE(ads.settings.callbacksOnMainLoop);
    EXPECT_TRUE(ads.settings.interstitialWhenRewardedCheaper);
    EXPECT_TRUE(ads.adsOnReturn);
    EXPECT_TRUE(AdInit::Singleton->gameObject().survivesSceneLoad());

    // With the frame inside load(), 98 frames have run at the first check and 102 at the second.
    // At 0.02 s a frame that is 1.96 s and 2.04 s, on either side of the two-second wait.
    game.frames(97);
    EXPECT_TRUE(scenes.loads.empty());
    game.frames(4);
    EXPECT_EQ(scenes.loads, Lines{"Play"});
    game.world.runtime.setSceneManager(nullptr);
}

} // namespace
} // namespace turf::test
