/*
 * Drives LocalAdNetwork through simulated frames and compares the callbacks it raises with what
 * its overlay shows. The fixture owns the one network under test, and the listeners append to a
 * shared list, so whole sequences of callbacks can be compared in order. A full-screen
 * advertisement needs initialize() and then enough frames to load before it can be shown. Clicks
 * on the overlay's buttons stand for the player.
 */
#include "platform/services/LocalAdNetwork.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace turf::test {
namespace {

// A network over an empty scene, with a log of every callback it raised.
class LocalAdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The mute outlasts the fixture, so TearDown() has to lift it or later tests in the same
        // process would run without their log.
        log::setMuted(true);
        world.load({{"name", "AdTest"}, {"objects", nlohmann::json::array()}});
    }
    void TearDown() override { log::setMuted(false); }

    // Replaces the network of an earlier call, so references to that one are dead afterwards. The
    // scene is passed as a function because world.load() can put another scene in place while the
    // network lives on. The listeners are added before initialize() is called, so no callback can
    // be missed.
    LocalAdNetwork& network(LocalAdOptions options = {}) {
        net = std::make_unique<LocalAdNetwork>(world.runtime, std::move(options),
                                               [this] { return world.scene.get(); });
        net->InterstitialClosed.add([this] { heard.push_back("interstitial closed"); });
        net->InterstitialFailedToShow.add([this](std::string) { heard.push_back("interstitial failed"); });
        net->RewardedCompleted.add([this] { heard.push_back("rewarded completed"); });
        net->RewardedFailedToShow.add([this](std::string) { heard.push_back("rewarded failed"); });
        net->RewardedClosed.add([this] { heard.push_back("rewarded closed"); });
        return *net;
    }
    LocalAdNetwork& started(LocalAdOptions options = {}, bool consentFlow = false) {
        LocalAdNetwork& n = network(std::move(options));
        AdServiceSetup setup;
        setup.consentFlow = consentFlow;
        setup.privacyPolicyUrl = "https://example.org/privacy";
        setup.onInitialized = [this] {
            heard.push_back("initialised");
        };
        n.initialize(std::move(setup));
        return n;
    }
    void run(float seconds) {
        // The small tolerance absorbs rounding in the summed float steps. For run(0.1f) five steps
        // should reach 0.1, but a sum a hair below it would otherwise let a sixth frame through.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) {
            world.frame(0.02f);
        }
    }
    // Asks the network each time instead of keeping a pointer, since a scene load can bring a
    // fresh overlay.
    AdOverlay& overlay() { return *net->overlay(); }

    TestWorld world;
    std::unique_ptr<LocalAdNetwork> net;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

LocalAdOptions filled(AdFill fill) {
    LocalAdOptions o;
    o.fill = fill;
    return o;
}

TEST_F(LocalAdNetworkTest, EachFillModeLoadsAndShowsAsItSays) {
    const struct {
        AdFill fill;
        float readyAfter; // seconds after initialize(), give or take a frame; < 0: never within a minute
        const char* onShow;
    } cases[] = {
        {AdFill::Ready, 1.5f, "shown"},
        {AdFill::Slow, 45.5f, "shown"},
        {AdFill::FailShow, 1.5f, "rewarded failed"},
        {AdFill::NoFill, -1, "rewarded failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fill));
        // Each case starts from an empty scene and an empty list, so nothing shown or heard in the
        // case before counts here.
        world.load({{"name", "AdTest"}, {"objects", nlohmann::json::array()}});
        heard.clear();
        LocalAdNetwork& n = started(filled(c.fill));
        EXPECT_FALSE(n.isRewardedReady());
        // The two runs bracket the moment of loading: for 1.5 the network is looked at after about
        // 1.4 and again after about 1.6 seconds. With no fill the wait is a full minute, and the
        // second look must still find nothing ready.
        const float wait = c.readyAfter < 0 ? 60.0f : c.readyAfter;
        run(wait - 0.1f);
        EXPECT_FALSE(n.isRewardedReady() && n.isInterstitialReady()) << "ready too early";
        run(0.2f);
        EXPECT_EQ(n.isRewardedReady(), c.readyAfter >= 0);
        EXPECT_EQ(n.isInterstitialReady(), c.readyAfter >= 0);
        EXPECT_EQ(heard, Heard{"initialised"});

        n.showRewarded();
        EXPECT_EQ(heard.size(), 1u) << "callbacks wait for the main loop's next frame";
        world.frame(0.02f);
        const bool shown = overlay().advertisementShown();
        // One comparison serves both outcomes: "shown" if the overlay has the advertisement up,
        // otherwise the last callback heard. The list already holds "initialised", so back() has
        // an element to return.
        EXPECT_EQ(shown ? std::string("shown") : heard.back(), c.onShow);
    }
}

TEST_F(LocalAdNetworkTest, ARewardedAdvertisementPaysOnlyWhenWatchedToTheEnd) {
    LocalAdOptions options;
    options.rewardedSeconds = 6;
    options.rewardedCloseAfter = 2;
    LocalAdNetwork& n = started(options);
    run(1.6f);
    n.showRewarded();
    run(1.0f);
    EXPECT_EQ(overlay().closeButton(), nullptr) << "no way out during the first seconds";
    EXPECT_FALSE(n.isInterstitialReady()) << "nothing else shows over it";
    // Now 2.5 seconds in: past the 2 after which it may be closed, short of the 6 that earn the
    // reward.
    run(1.5f);
    ASSERT_NE(overlay().closeButton(), nullptr);
    overlay().closeButton()->click();
    // No frame runs between the click and this check, so the close must be reported from within
    // the click.
    EXPECT_EQ(heard, (Heard{"initialised", "rewarded closed"})) << "closed early: no reward";
    EXPECT_FALSE(overlay().advertisementShown());

    heard.clear();
    run(1.1f);
    ASSERT_TRUE(n.isRewardedReady()) << "the next one loads after a close";
    n.showRewarded();
    run(6.1f);
    EXPECT_EQ(heard, Heard{"rewarded completed"});
    EXPECT_TRUE(overlay().advertisementShown()) << "in a window the player closes it";
    overlay().closeButton()->click();
    EXPECT_EQ(heard, (Heard{"rewarded completed", "rewarded closed"}));
}

TEST_F(LocalAdNetworkTest, HeadlessAnInterstitialCountsDownAndClosesItself) {
    LocalAdOptions options;
    options.closeByItself = true;
    options.interstitialSeconds = 4;
    LocalAdNetwork& n = started(options);
    run(1.6f);
    n.showInterstitial();
    std::vector<std::string> countdown;
    // 250 frames are 5 seconds, one more than the advertisement lasts, so the loop ends even if it
    // never closes itself.
    for (int frame = 0; frame < 250 && overlay().advertisementShown(); ++frame) {
        world.frame(0.02f);
        const Text* text = overlay().countdownText();
        const std::string shown = text->gameObject().activeSelf() ? text->text() : "-";
        // Only changes are recorded, which folds some 200 frames into five entries. A hidden text
        // counts as "-", so the list also shows that the countdown goes away after "1" without
        // showing a "0".
        if (countdown.empty() || countdown.back() != shown) {
            countdown.push_back(shown);
        }
        if (overlay().advertisementShown()) {
            EXPECT_EQ(overlay().closeButton(), nullptr) << "no close before the end";
        }
    }
    EXPECT_EQ(countdown, (Heard{"4", "3", "2", "1", "-"}));
    EXPECT_EQ(heard, (Heard{"initialised", "interstitial closed"}));
    EXPECT_FALSE(overlay().advertisementShown());
}

// Losing the focus while an advertisement shows pauses the game under it; the
// advertisement must still run to its close button, which is all a touch player can
// reach above the pause menu.
TEST_F(LocalAdNetworkTest, AnAdvertisementRunsOnWhileTheGameUnderItIsPaused) {
    LocalAdOptions options;
    options.interstitialSeconds = 4;
    LocalAdNetwork& n = started(options);
    // Paused before anything has loaded, so both the loading and the showing have to get by
    // without the game's clock.
    world.runtime.time().setPaused(true);
    run(1.6f);
    ASSERT_TRUE(n.isInterstitialReady()) << "advertisements load while the game is paused";
    n.showInterstitial();
    run(4.1f);
    ASSERT_NE(overlay().closeButton(), nullptr);
    overlay().closeButton()->click();
    EXPECT_EQ(heard, (Heard{"initialised", "interstitial closed"}));
}

TEST_F(LocalAdNetworkTest, TheConsentQuestionHoldsBackAdvertisementsUntilAnsweredAndIsAskedOnce) {
    std::vector<std::string> opened;
    LocalAdOptions options;
    options.openLink = [&opened](const std::string& url) {
        opened.push_back(url);
    };
    LocalAdNetwork& n = started(options, true);
    // Far longer than the 1.5 seconds a load takes by default, so only the open question can be
    // holding the advertisements back.
    run(5);
    EXPECT_TRUE(n.consentPending());
    EXPECT_FALSE(n.isInterstitialReady());
    ASSERT_NE(overlay().privacyButton(), nullptr);
    overlay().privacyButton()->click();
    EXPECT_EQ(opened, Heard{"https://example.org/privacy"});
    // The question is still open here: following the privacy link does not answer it.
    overlay().declineButton()->click();
    EXPECT_FALSE(overlay().consentShown());
    EXPECT_TRUE(n.isInterstitialReady()) << "a refusal still gets advertisements, just not chosen by data";
    EXPECT_EQ(world.store.getInt(LocalAdNetwork::kConsentKey), 0);

    // This destroys the network n refers to, so the lines below go through net. The answer carries
    // over because world.store outlives the network.
    started({}, true); // the next run
    EXPECT_FALSE(net->consentPending());
    EXPECT_FALSE(overlay().consentShown());
    net->resetConsent();
    started({}, true);
    EXPECT_TRUE(net->consentPending()) << "after a reset the question comes again";
}

TEST_F(LocalAdNetworkTest, TheBannerAndTheOverlayLiveAcrossSceneLoads) {
    LocalAdNetwork& n = started();
    n.adaptiveBanner().show();
    EXPECT_TRUE(overlay().bannerShown());
    EXPECT_TRUE(overlay().gameObject().survivesSceneLoad());
    // A scene that goes without its survivors (as tests do) gets a fresh overlay showing
    // the same.
    world.load({{"name", "Next"}, {"objects", nlohmann::json::array()}});
    EXPECT_TRUE(overlay().bannerShown());
    n.adaptiveBanner().hide();
    EXPECT_FALSE(overlay().bannerShown());
}

} // namespace
} // namespace turf::test
