/*
 * Follows the tutorial from a captured hood to the first weapon bought. A capture pays a reward
 * and shows the shop arrow, opening the shop swaps it for the weapon arrow, and buying a weapon
 * hides that one and stores "TutorialDone". The scene is the shop scene with hoods, arrows and the
 * tutorial component added, so shop purchases and hood captures drive it for real. Calling begin()
 * again acts as the next run, because captured hoods and the finished flag are read back from the
 * store.
 */
#include <gtest/gtest.h>

#include "game/economy/PlayerTutorial.h"
#include "game/economy/ShopFixture.h"
#include "game/economy/TutorialArrow.h"
#include "game/territory/HoodFixture.h"
#include "platform/tween/TweenManager.h"

namespace turf::test {
namespace {

constexpr float kReward = 50;
// Covers the pipe at 120 without any reward, so the test that skips the capture can still buy it.
constexpr float kStartMoney = 200;

// The shop scene with two hoods (and their HUD), the tutorial and its two arrows.
nlohmann::json tutorialScene(bool withShopArrow = true) {
    using nlohmann::json;
    json doc = shopScene({.startMoney = kStartMoney});
    const json city = hoodCity({{"Docks"}, {"Market"}});
    // Only the hoods and their HUD are taken from the city, since the shop scene already brings
    // its own player and ground.
    for (const json& object : city["objects"]) {
        if (object["name"] == "Hoods" || object["name"] == "HUD") {
            doc["objects"].push_back(object);
        }
    }
    auto arrow = [](const std::string& name) {
        json a = uiRect(name, {{{"type", "Image"}},
                               {{"type", "TutorialArrow"},
                                {"minFade", 0.2},
                                {"maxFade", 1.0},
                                {"scaleDuration", 0.3},
                                {"loopType", "Yoyo"}}});
        // Arrows start inactive, so one that is seen active was switched on by the tutorial or the
        // test.
        a["active"] = false;
        return a;
    };
    doc["objects"].push_back(
        uiRect("Arrows", {{{"type", "Canvas"}}}, {arrow("ShopArrow"), arrow("WeaponArrow")}));
    doc["objects"].push_back({{"name", "Tutorial"},
                              {"components",
                               {{{"type", "PlayerTutorial"},
                                 {"firstHoodCatchReward", kReward},
                                 {"shopArrow", withShopArrow ? json("@ShopArrow") : json(nullptr)},
                                 {"buyBatArrow", "@WeaponArrow"}}}}});
    return doc;
}

class TutorialTest : public ShopWorld {
protected:
    void begin(bool withShopArrow = true) {
        game.load(tutorialScene(withShopArrow));
        game.frame();
    }
    // Jumps straight to the end of a capture, so no test has to play one out.
    void capture(const std::string& hood) { game.component<HoodBehaviour>(hood).FinishCatch(); }
    bool shown(const std::string& arrow) { return game.object(arrow).activeSelf(); }
};

TEST_F(TutorialTest, ACaptureLeadsToTheShopAndTheFirstWeaponEndsTheTutorial) {
    begin();
    EXPECT_FALSE(shown("ShopArrow"));
    capture("Docks");
    EXPECT_EQ(wallet().Money(), kStartMoney + kReward);
    EXPECT_TRUE(shown("ShopArrow"));
    EXPECT_TRUE(game.component<TutorialArrow>("ShopArrow").IsPulsing());
    EXPECT_FALSE(shown("WeaponArrow"));

    click("ShopButton");
    EXPECT_FALSE(shown("ShopArrow"));
    EXPECT_TRUE(shown("WeaponArrow"));
    click("PipeCellBuy");
    EXPECT_FALSE(shown("WeaponArrow"));
    EXPECT_TRUE(store().hasKey("TutorialDone"));

    // The balance was 200 + 50 - 120 = 130 and must stay there: a reward paid after the end would
    // make it 180.
    capture("Market");
    EXPECT_EQ(wallet().Money(), kStartMoney + kReward - 120) << "no reward once the tutorial is done";
    EXPECT_FALSE(shown("ShopArrow"));
}

TEST_F(TutorialTest, HoodsTakenInAnEarlierRunLeadToTheShopWithoutPayingAgain) {
    begin();
    capture("Docks");
    capture("Market");
    EXPECT_EQ(wallet().Money(), kStartMoney + 2 * kReward)
        << "every live capture pays while the tutorial runs";

    // Two further runs, because opening the shop without buying must not end the tutorial: the
    // second has to show both arrows again. The money stays at 300, so hoods restored from the
    // store are not paid for.
    for (int load = 0; load < 2; ++load) {
        begin();
        EXPECT_EQ(wallet().Money(), kStartMoney + 2 * kReward);
        EXPECT_TRUE(shown("ShopArrow"));
        click("ShopButton");
        EXPECT_TRUE(shown("WeaponArrow"));
    }
}

TEST_F(TutorialTest, WithoutACaptureTheShopShowsNoArrowAndABoughtWeaponStillEndsTheTutorial) {
    begin();
    click("ShopButton");
    EXPECT_FALSE(shown("ShopArrow"));
    EXPECT_FALSE(shown("WeaponArrow"));
    click("PipeCellBuy");
    EXPECT_TRUE(store().hasKey("TutorialDone"));

    begin(); // a finished tutorial listens to nothing
    capture("Docks");
    // 200 - 120 = 80 from the first run, with nothing added for the capture.
    EXPECT_EQ(wallet().Money(), kStartMoney - 120);
    EXPECT_FALSE(shown("ShopArrow"));
}

TEST_F(TutorialTest, AMissingArrowIsSkipped) {
    begin(/*withShopArrow=*/false);
    capture("Docks");
    EXPECT_EQ(wallet().Money(), kStartMoney + kReward);
    // The missing first arrow must not block the step after it, so the weapon arrow still appears.
    click("ShopButton");
    EXPECT_TRUE(shown("WeaponArrow"));
}

TEST_F(TutorialTest, ShowingAnArrowAgainReplacesItsPulseInsteadOfAddingOne) {
    begin();
    GameObject& arrow = game.object("ShopArrow");
    TweenManager& tweens = TweenManager::of(game.scene());
    arrow.setActive(true);
    game.frames(40); // past a fade, so the fade back down runs as well
    const std::size_t running = tweens.runningCount();
    // With nothing running, the upper bound checked later would say little about the arrow's
    // pulse.
    ASSERT_GE(running, 1u);
    // Each round ends after the same 40 frames as the baseline, so the counts compare like with
    // like. A pulse surviving its round would raise the count five times over.
    for (int i = 0; i < 5; ++i) {
        arrow.setActive(false);
        arrow.setActive(true);
        game.frames(40);
    }
    EXPECT_LE(tweens.runningCount(), running);
    arrow.setActive(false);
    // Read without a frame in between, so hiding the arrow has to stop its pulse at once. The
    // count covers the whole scene, so any other tween still running would fail this too.
    EXPECT_EQ(tweens.runningCount(), 0u);
}

} // namespace
} // namespace turf::test
