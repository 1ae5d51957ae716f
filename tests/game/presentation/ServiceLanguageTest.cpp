/*
 * Runs the start-up scene with the local advertisement and review services and checks their labels
 * in six languages. Each label is compared with the string table or the house advertisement's
 * file, then measured against its box and the screen's width. A first run wipes the stored answers
 * and builds new services; loading the scene then carries surviving objects over from the previous
 * one. The language has to be in the store before the load, because the labels are read after it.
 */
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/presentation/UiStrings.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/HouseAdLook.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalReviewService.h"
#include "platform/services/ReviewDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameWorld.h"

namespace turf::test {
namespace {

const std::string kAssets = TURF_TEST_ASSETS;

// The start-up scene on a 4:3 screen, the narrowest the game is made for, with the
// engine's own advertisement network (the game's house advertisement) and review service.
class ServiceLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setMuted(true);
        game.world.runtime.screen().setSize(1024, 768);
        firstRun();
    }
    void TearDown() override {
        // The runtime is given bare pointers, so it lets go of both services before the
        // advertisements are destroyed. The review service goes with the fixture, ahead of the
        // game, since members are destroyed in reverse order.
        game.world.runtime.setAds(nullptr);
        game.world.runtime.setReviews(nullptr);
        ads.reset();
        log::setMuted(false);
    }
    // A first start: nothing answered, no scene, the services as the engine makes them.
    void firstRun() {
        game.world.store.deleteKey(LocalAdNetwork::kConsentKey);
        game.world.store.deleteKey(LocalReviewService::kAnswerKey);
        // Dropping the scene also drops an overlay left from an earlier round. The next
        // loadStartup then finds no scene and carries nothing over.
        game.world.scene.reset();
        LocalAdOptions options;
        options.look = loadHouseAdLook(kAssets);
        // The scene is looked up at each call, because loadStartup replaces it during the life of
        // the services; a pointer stored here would go stale.
        ads = std::make_unique<LocalAdNetwork>(game.world.runtime, std::move(options),
                                               [this] { return &game.scene(); });
        reviews = std::make_unique<LocalReviewService>(game.world.store, [this] { return &game.scene(); });
        game.world.runtime.setAds(ads.get());
        game.world.runtime.setReviews(reviews.get());
    }
    // Loads the start-up scene as the engine does: what survives the last one moves in
    // after the new scene is built.
    void loadStartup() {
        // Survivors are taken out before the load replaces the scene that owns them. Until they
        // are adopted, this vector is their owner.
        auto survivors = game.world.scene ? game.world.scene->releaseSurvivors()
                                          : std::vector<std::unique_ptr<GameObject>>{};
        game.loadFile(kAssets + "/scenes/Startup.json");
        for (auto& survivor : survivors) {
            game.scene().adopt(std::move(survivor));
        }
        game.frame();
    }
    const Text& label(const std::string& name) { return game.component<Text>(name); }
    // The label says `expected`, inside its box, on no more lines than `lines`.
    void expectSays(const std::string& name, const std::string& expected, int lines = 3) {
        SCOPED_TRACE(name);
        const Text& text = label(name);
        EXPECT_EQ(text.text(), expected);
        const UiRect box = text.gameObject().getComponent<RectTransform>()->screenRect();
        const TextLayout laid = text.layout();
        // An empty layout would pass the upper limits below without proving anything. The half
        // pixel allowed in those limits absorbs rounding.
        ASSERT_GT(laid.width(), 0) << "not laid out";
        EXPECT_LE(laid.width(), box.width + 0.5f) << "wider than its box";
        EXPECT_LE(laid.height(), box.height + 0.5f) << "taller than its box";
        EXPECT_LE(laid.lineCount(), lines);
        const float screenWidth = float(game.world.runtime.screen().width());
        EXPECT_TRUE(box.x >= -0.5f && box.x + box.width <= screenWidth + 0.5f) << "off the screen";
    }
    int overlays() {
        int count = 0;
        for (const auto& object : game.scene().objects()) {
            count += object->name() == "AdOverlay" ? 1 : 0;
        }
        return count;
    }

    GameWorld game;
    std::unique_ptr<LocalAdNetwork> ads;
    std::unique_ptr<LocalReviewService> reviews;
};

TEST_F(ServiceLanguageTest, TheConsentTheAdvertisementsAndTheReviewSpeakEveryLanguageInTheirBoxes) {
    const nlohmann::json houseAd = nlohmann::json::parse(std::ifstream(kAssets + "/ads/house_ad.json"));
    for (const char* language : {"en", "ru", "tr", "es", "pt", "fr"}) {
        SCOPED_TRACE(language);
        const auto word = [language](const char* key) {
            // EXPECT and not ASSERT: a fatal assertion needs a function that returns void, and
            // this one returns the text.
            EXPECT_TRUE(ui_strings::has(key)) << key; // else the label would show the key itself
            return ui_strings::text(key, language);
        };
        // Each language begins as a first run, so the decline clicked in the round before does not
        // keep the question from being asked.
        firstRun();
        game.world.store.setString("Language", language);
        loadStartup();

        ASSERT_TRUE(ads->overlay()->consentShown()) << "the very first screen asks";
        expectSays("ConsentTitle", word("consent.title"), 1);
        expectSays("ConsentText", word("consent.text"), 5);
        expectSays("PrivacyPolicyButtonLabel", word("consent.privacyPolicy"), 1);
        expectSays("ConsentAcceptButtonLabel", word("consent.accept"), 1);
        expectSays("ConsentDeclineButtonLabel", word("consent.decline"), 1);

        ads->overlay()->declineButton()->click();
        ASSERT_TRUE(game.runUntil([&] { return ads->overlay()->bannerShown(); }, 2));
        expectSays("BannerTag", word("ads.bannerTag"), 1);
        // A language without an entry in "lines" falls back to the common "line". That default is
        // read before the lookup, so the file must have it even when every language has its own
        // entry.
        const std::string line = houseAd.value("lines", nlohmann::json::object())
                                     .value(language, houseAd["line"].get<std::string>());
        expectSays("BannerLine", line, 1);
        ASSERT_TRUE(game.runUntil([&] { return ads->isRewardedReady(); }, 3));
        ads->showRewarded();
        expectSays("AdTag", word("ads.rewarded"), 1);
        expectSays("AdLine", line, 2); // big, on two lines on a narrow screen

        reviews->requestReviewFlow(
            [this](ReviewError, ReviewInfo info) { reviews->launchReviewFlow(info, [](ReviewError) {}); });
        // No frame runs after the request, so both steps of the flow must call back at once for
        // the dialog to exist here.
        ASSERT_NE(reviews->shownDialog(), nullptr);
        expectSays("ReviewTitle", word("review.title"), 1);
        expectSays("ReviewLine", word("review.line"), 1);
        expectSays("ReviewLaterButtonLabel", word("review.later"), 1);
        expectSays("ReviewNeverButtonLabel", word("review.never"), 1);
    }
}

// The overlay outlives the scene where the language is switched: the reload relabels it,
// the question that stands open included, and builds no second one.
TEST_F(ServiceLanguageTest, ALanguageSwitchRelabelsTheOverlayThatLivesOn) {
    game.world.store.setString("Language", "en");
    loadStartup();
    ASSERT_TRUE(ads->overlay()->consentShown());
    ASSERT_EQ(label("ConsentTitle").text(), ui_strings::text("consent.title", "en"));
    // The address is kept to show that the same overlay lives on; equal labels alone could come
    // from a rebuilt one.
    const AdOverlay* before = ads->overlay();

    game.world.store.setString("Language", "ru");
    loadStartup();
    EXPECT_EQ(ads->overlay(), before);
    EXPECT_EQ(overlays(), 1);
    EXPECT_TRUE(ads->overlay()->consentShown());
    EXPECT_EQ(label("ConsentTitle").text(), ui_strings::text("consent.title", "ru"));
    EXPECT_EQ(label("ConsentAcceptButtonLabel").text(), ui_strings::text("consent.accept", "ru"));
    // The banner's label must follow the language too, although the question is still open and no
    // banner was waited for.
    EXPECT_EQ(label("BannerTag").text(), ui_strings::text("ads.bannerTag", "ru"));
}

} // namespace
} // namespace turf::test
