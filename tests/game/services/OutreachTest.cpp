/*
 * Tests the parts of the game that reach outside it: web links, scene restarts, poster rotation,
 * the promotion button and the review dialog. The fixture loads one scene described in JSON and
 * plugs recording or local services into the runtime, so a test calls a component and then reads
 * what arrived at the service. Opened addresses, scene loads and analytics reports are collected
 * in memory, while answers and consent go through the world's store. The last test leaves the
 * scene aside and checks how the link file is validated.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/services/CrossShow.h"
#include "game/services/LinkBook.h"
#include "game/services/PromoRayCasy.h"
#include "game/services/Restart.h"
#include "game/services/Review.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalReviewService.h"
#include "platform/services/ReviewDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/GameWorld.h"
#include "support/LogCapture.h"
#include "support/RecordingScenes.h"
#include "support/TempDir.h"

namespace turf::test {
namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

// The play scene's outreach: the link handlers with the game's own link file, a
// three-poster cross-promotion image, a promotion stand 4 m from the player with its
// button, and the review component.
json outreachScene(json promos) {
    // References such as "@PromoButton" match the id of another object in this list, so an id and
    // its references have to change together. Only the poster list varies between tests.
    return {{"objects",
             {{{"name", "Outreach"}, {"components", {{{"type", "Restart"}, {"links", "data/links.json"}}}}},
              {{"name", "Poster"},
               {"components",
                {{{"type", "RectTransform"}},
                 {{"type", "Image"}},
                 {{"type", "CrossShow"}, {"_promos", promos}}}}},
              {{"id", "Player"}, {"name", "Player"}, {"position", {4, 0, 0}}},
              {{"id", "PromoButton"}, {"name", "PromoButton"}},
              {{"name", "PromoStand"},
               {"components",
                {{{"type", "PromoRayCasy"}, {"_button", "@PromoButton"}, {"_playerTransform", "@Player"}}}}},
              {{"name", "Review"}, {"components", {{{"type", "Review"}}}}}}}};
}

const json kThreePosters = {"textures/shop/promo_lumbry.png", "textures/shop/promo_ostrill.png",
                            "textures/shop/promo_tamsel.png"};

// Holds the services that the runtime refers to by pointer, and connects them before a test loads
// its scene.
class OutreachTest : public ::testing::Test {
protected:
    OutreachTest() {
        scenes.buildScenes = {"Startup", "Play"};
        // Reads the store at the very moment of quitting, because a look after the call could not
        // tell whether the answer was erased before or after the quit.
        scenes.onQuit = [this] {
            consentAtQuit = game.world.store.hasKey(LocalAdNetwork::kConsentKey) ? "kept" : "gone";
        };
        game.world.runtime.setSceneManager(&scenes);
        game.world.runtime.setLinks(&links);
        game.world.runtime.setReviews(&reviews);
    }
    // Detaches the services first: the members declared after the game are destroyed before it,
    // and the runtime would otherwise keep pointers to objects that are gone.
    ~OutreachTest() override {
        game.world.runtime.setSceneManager(nullptr);
        game.world.runtime.setLinks(nullptr);
        game.world.runtime.setReviews(nullptr);
    }
    Restart& restart() { return game.component<Restart>("Outreach"); }
    // Flattens each report to "event value", using just the first parameter's value. A report
    // without parameters ends in a space.
    Lines reports() {
        Lines out;
        for (const auto& r : game.world.analytics.reports()) {
            out.push_back(r.event + " " + (r.parameters.empty() ? "" : r.parameters.begin()->second));
        }
        return out;
    }

    GameWorld game;
    RecordingScenes scenes;
    std::string consentAtQuit; // whether the consent answer was still stored at quit
    Lines opened;              // what reached the system's browser
    // Stands in for the browser: it records the address and answers true, as if the page had
    // opened.
    LinkOpener links{[this](const std::string& url) {
        opened.push_back(url);
        return true;
    }};
    // The scene is fetched through a function at the time it is needed, since this service is
    // built before any scene is loaded.
    LocalReviewService reviews{game.world.store, [this] {
                                   return &game.scene();
                               }};
};

TEST_F(OutreachTest, EachLinkButtonOpensItsAddressAndReportsItsOwnWhatLink) {
    game.load(outreachScene(kThreePosters));
    // Goes through the handler table by member pointer, so a handler added to the table is covered
    // here without further work.
    for (const Restart::LinkHandler& link : Restart::kLinkHandlers) {
        (restart().*link.open)();
    }
    Lines expected;
    for (const Restart::LinkHandler& link : Restart::kLinkHandlers) {
        expected.push_back(std::string("OpenLink ") + link.whatLink);
    }
    EXPECT_EQ(reports(), expected);
    // One opened address per handler. The fixed indices below depend on the order of the table, so
    // reordering it means changing them too.
    ASSERT_EQ(opened.size(), std::size(Restart::kLinkHandlers));
    // The Lumbry button of the wall and the one on the play screen share a page.
    EXPECT_EQ(opened[1], opened[7]);
    EXPECT_EQ(reports()[1], "OpenLink AnotherGameOnPlayScene, Lumbry");
    EXPECT_EQ(reports()[7], "OpenLink AnotherGameInWall, Lumbry");
}

TEST_F(OutreachTest, OnlyWebAddressesReachTheBrowserAndNothingIsOpenedHeadless) {
    game.load(outreachScene(kThreePosters));
    LogCapture log;
    // Six inputs, six warnings: two foreign schemes, a web address followed by a shell command, a
    // command in front of an address, an empty text and a scheme without a host.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://a.example/x; rm -rf ~",
                                "xdg-open https://a.example", "", "https://"}) {
        restart().OpenSite(refused);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.at(log::Level::Warning).size(), 6u);
    // The scheme is matched regardless of case, and the address is passed on exactly as it was
    // given.
    restart().OpenSite("HTTPS://games.turf-city.example/a?b=c");
    EXPECT_EQ(opened, Lines{"HTTPS://games.turf-city.example/a?b=c"});

    // Without an opening function the opener still judges the address: true for a web address,
    // false for another scheme.
    LinkOpener headless;
    EXPECT_TRUE(headless.open("https://games.turf-city.example/"));
    EXPECT_FALSE(headless.open("ftp://games.turf-city.example/"));
}

TEST_F(OutreachTest, RestartSceneLoadsBuildScenesByNameAndStaysOtherwise) {
    game.load(outreachScene(kThreePosters));
    LogCapture log;
    // Only exact names from the build list load. Of the seven, "Play" and "Startup" match; the
    // other five, paths and file names among them, each leave a warning and load nothing.
    for (const char* name : {"Play", "scenes/Play.json", "../Play", "Play.json", "", "Nowhere", "Startup"}) {
        restart().RestartScene(name);
    }
    EXPECT_EQ(scenes.loads, (Lines{"Play", "Startup"}));
    EXPECT_EQ(log.at(log::Level::Warning).size(), 5u);
}

TEST_F(OutreachTest, RestartApplicationForgetsTheConsentAnswerBeforeItQuits) {
    // This network lives only in this test, so it is taken out of the runtime again before the
    // function ends.
    LocalAdNetwork network(game.world.runtime, LocalAdOptions{}, [this] { return &game.scene(); });
    game.world.runtime.setAds(&network);
    // An answer has to be stored first, or "gone" would hold without anything having been erased.
    // As the recorded text starts out empty, "gone" also shows that the quit took place.
    game.world.store.setInt(LocalAdNetwork::kConsentKey, 1);
    game.load(outreachScene(kThreePosters));
    restart().RestartApplication();
    EXPECT_EQ(consentAtQuit, "gone");
    game.world.runtime.setAds(nullptr);
}

TEST_F(OutreachTest, PostersFollowInTurnEveryTwoSecondsAndNoPostersShowNothing) {
    game.load(outreachScene(kThreePosters));
    // The first switch goes from poster 0 to 1, and after 2 the index wraps to 0.
    const std::vector<int> expected = {1, 2, 0, 1};
    std::vector<int> shown;
    // Fifty frames are one second, so the samples fall at about 1, 3, 5 and 7 seconds, in the
    // middle of each poster's turn, where a frame more or less does not change the result.
    game.frames(50); // the first frame switches, then each poster stays two seconds
    for (int i = 0; i < 4; ++i) {
        shown.push_back(game.component<CrossShow>("Poster").PromosCount());
        game.frames(100);
    }
    EXPECT_EQ(shown, expected);

    // An empty list has to get through four seconds, two full turns, without a sprite being set.
    game.load(outreachScene(json::array()));
    game.frames(200);
    EXPECT_EQ(game.component<Image>("Poster").sprite(), nullptr);
}

// The limit is strict: at exactly 4 m the button is hidden, at 3.9 m it shows. The distance is
// looked at again as frames run, so a frame must follow the move.
TEST_F(OutreachTest, ThePromotionButtonShowsOnlyCloserThanItsDistance) {
    game.load(outreachScene(kThreePosters));
    game.frame();
    EXPECT_FALSE(game.object("PromoButton").activeSelf()) << "exactly 4 m away";
    game.object("Player").transform().setPosition(Vec3(3.9f, 0, 0));
    game.frame();
    EXPECT_TRUE(game.object("PromoButton").activeSelf());
}

// What each answer of the review dialog leaves: stored, and whether this run or the next
// one asks again.
struct ReviewCase {
    // Either "later", "never" or the number of a star in digits.
    const char* press;
    const char* stored; // "" when nothing is
    bool asksAgainNextRun;
};

// Adds the answer as a test parameter to the same fixture, so each case starts with a fresh world
// and an empty store.
class ReviewDialogTest : public OutreachTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewDialogTest, TheDialogAsksOnceAndItsAnswerStands) {
    const ReviewCase& c = GetParam();
    game.load(outreachScene(kThreePosters));
    Review::Instance->OnReview();
    ReviewDialog* dialog = reviews.shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Review::Instance->PendingRequests(), 1);
    // The request made while the dialog is open is not queued: the count stays at 1 and drops to 0
    // with the answer.
    Review::Instance->OnReview(); // a second purchase while it shows
    EXPECT_EQ(Review::Instance->PendingRequests(), 1);

    const std::string press = c.press;
    // Anything other than the two words is converted to a star number, and std::stoi throws if it
    // is not one.
    Button* button = press == "later"   ? dialog->laterButton()
                     : press == "never" ? dialog->neverButton()
                                        : dialog->starButton(std::stoi(press));
    button->click();
    EXPECT_EQ(reviews.shownDialog(), nullptr);
    EXPECT_EQ(Review::Instance->PendingRequests(), 0);
    EXPECT_EQ(game.world.store.getString(LocalReviewService::kAnswerKey), c.stored);

    // Holds for "later" too: it stores nothing, yet the dialog stays away for the rest of this
    // run.
    Review::Instance->OnReview();
    EXPECT_EQ(reviews.shownDialog(), nullptr) << "asked again in the same run";

    // A new service on the same store acts as the next run: what was remembered in memory is lost
    // and only the stored answer counts. After "later" nothing is stored, so it asks again.
    LocalReviewService nextRun(game.world.store, [this] { return &game.scene(); });
    game.world.runtime.setReviews(&nextRun);
    Review::Instance->OnReview();
    EXPECT_EQ(nextRun.shownDialog() != nullptr, c.asksAgainNextRun);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReviewDialogTest,
                         ::testing::Values(ReviewCase{"4", "rated 4", false},
                                           ReviewCase{"never", "never", false},
                                           ReviewCase{"later", "", true}));

TEST(LinkBook, AFileThatMissesNamesWronglyOrHoldsANonWebAddressIsRefusedNamingTheLink) {
    // Starts from the game's own link file, so each case below differs from a valid file in one
    // entry only.
    const json good =
        nlohmann::json::parse(std::ifstream(std::string(TURF_TEST_ASSETS) + "/data/links.json"));
    struct Case {
        const char* handler;
        json value; // null: left out
        const char* named;
    };
    // In turn: a missing link, an address with another scheme, a number in place of text, and a
    // name that no handler has.
    const std::vector<Case> cases = {{"DiscordLink", nullptr, "DiscordLink"},
                                     {"TelegramLink", "tg://resolve?domain=x", "TelegramLink"},
                                     {"ReviewButton", 7, "ReviewButton"},
                                     {"AnotherGameButtonZorb", "https://a.example", "AnotherGameButtonZorb"}};
    TempDir dir;
    for (const Case& c : cases) {
        // A fresh copy each time, so that the defect of one case does not carry over into the
        // next.
        json doc = good;
        if (c.value.is_null()) {
            doc.erase(c.handler);
        } else {
            doc[c.handler] = c.value;
        }
        const std::string path = dir.path() / "links.json";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is loaded.
        std::ofstream(path) << doc.dump();
        try {
            LinkBook::loadFile(path);
            // Reached only if loading did not throw.
            ADD_FAILURE() << c.handler << " was accepted";
        } catch (const std::runtime_error& e) {
            // The message has to contain the link's name, so that whoever edits the file can find
            // the entry.
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    // The unchanged file must load; otherwise the refusals above could come from something
    // unrelated to the defects.
    EXPECT_EQ(LinkBook::loadFile(std::string(TURF_TEST_ASSETS) + "/data/links.json")->address("DiscordLink"),
              good["DiscordLink"]);
}

} // namespace
} // namespace turf::test
