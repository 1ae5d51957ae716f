#include "game/economy/Roulette.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/economy/CatchedHoodsPayout.h"
#include "game/economy/PlayerMoney.h"
#include "platform/base/Log.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "support/GameWorld.h"

namespace turf::test {
namespace {

using nlohmann::json;

// A sector of the wheel: a box trigger pointing up from the hub when the wheel stands at
// `angle` degrees turned back, so turning the wheel to `angle` brings it under the pointer.
json sector(const std::string& name, const std::string& tag, float angle) {
    return {{"name", name},
            {"tag", tag},
            {"rotation", {0, 0, -angle}},
            {"children",
             {{{"name", name + "Box"},
               {"tag", tag},
               {"position", {0, 1, 0}},
               {"components", {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.3, 0.3}}}}}}}}};
}

// The wheel's three sectors are a quarter turn apart: "3" under the pointer at rest,
// then "x" (a bad tag) and "2".
json rouletteScene() {
    return {{"name", "RouletteTest"},
            {"objects",
             {{{"name", "Player"}, {"components", {{{"type", "PlayerMoney"}, {"startMoney", 0}}}}},
              {{"name", "Economy"},
               {"components",
                {{{"type", "CatchedHoodsPayout"},
                  {"_rouletteScript", "@Pointer"},
                  {"_roulettePanel", "@Panel"}}}}},
              {{"name", "Panel"},
               {"active", false},
               {"children",
                {{{"name", "Pointer"},
                  {"position", {0, 1, 0}},
                  {"components",
                   {{{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.05}},
                    {{"type", "Roulette"},
                     {"_newMoneyText", "@Amount"},
                     {"_playerMoney", "@Player"},
                     {"_roulettePanel", "@Panel"},
                     {"_sectors", {"@ThreeBox", "@BadBox", "@TwoBox"}}}}}},
                 {{"name", "Wheel"},
                  {"children", {sector("Three", "3", 0), sector("Bad", "x", 90), sector("Two", "2", 180)}}},
                 {{"name", "Amount"}, {"components", {{{"type", "Text"}}}}}}}}}}};
}

class RouletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setMuted(true);
        log::setSink([this](log::Level level, std::string_view line) {
            if (level == log::Level::Warning) {
                warnings.emplace_back(line);
            }
        });
        game.load(rouletteScene());
        game.frame();
    }
    void TearDown() override {
        log::setSink({});
        log::setMuted(false);
    }

    Roulette& roulette() { return game.component<Roulette>("Pointer"); }
    std::string shown() { return game.component<Text>("Amount").text(); }
    float money() { return game.component<PlayerMoney>("Player").Money(); }
    void open(float base) {
        roulette().NewMoneyInUI = base;
        CatchedHoodsPayout::Instance->IsRouletteOpened = true;
        game.object("Panel").setActive(true);
        game.frame();
    }
    void turnTo(float angle) {
        game.object("Wheel").transform().setEulerAngles({0, 0, angle});
        game.frames(2);
    }

    GameWorld game;
    std::vector<std::string> warnings;
};

TEST_F(RouletteTest, TheSectorUnderThePointerSetsTheMultiplierFromTheMomentThePanelOpens) {
    ASSERT_FLOAT_EQ(roulette().WhatPrize(), 0);
    open(30);
    EXPECT_FLOAT_EQ(roulette().WhatPrize(), 3) << "a sector already under the pointer counts";
    EXPECT_EQ(shown(), "90");
    turnTo(180);
    EXPECT_EQ(shown(), "60");
    open(2.5f);
    EXPECT_EQ(shown(), "5") << "amounts read as a player reads them";
}

TEST_F(RouletteTest, ASectorTagThatIsNotANumberLeavesThePrizeAndWarnsOnce) {
    open(30);
    turnTo(90);
    EXPECT_FLOAT_EQ(roulette().WhatPrize(), 3);
    turnTo(0);
    turnTo(90);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(RouletteTest, TheRewardPaysTheLockedAmountAndTheExitTheBaseAndBothClose) {
    const struct {
        const char* how;
        float paid;
    } cases[] = {{"Reward", 90}, {"Inter", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        game.world.analytics.clear();
        turnTo(0);
        open(30);
        const float before = money();
        roulette().RecieveMoneyReward(); // locks 90; no advertisement component here
        turnTo(180);                     // the wheel turns on while the advertisement plays
        if (std::string(c.how) == "Reward") {
            roulette().ReceieveReward();
        } else {
            roulette().ExitTheRoulettePanelInterEnd();
        }
        EXPECT_FLOAT_EQ(money() - before, c.paid);
        EXPECT_FALSE(CatchedHoodsPayout::Instance->IsRouletteOpened);
        EXPECT_FALSE(game.object("Panel").activeSelf());
        ASSERT_EQ(game.world.analytics.reports().size(), 1u);
        EXPECT_EQ(game.world.analytics.reports()[0].event, "RouletteEnded");
        EXPECT_EQ(game.world.analytics.reports()[0].parameters.at("How"), c.how);
    }
}

// The income opens the panel in the middle of a frame, after the roulette's own frame
// step could have run; the picture of that very frame must already show the amount.
TEST_F(RouletteTest, TheFrameThePayoutOpensThePanelInShowsTheAmountAndNotTheLastOne) {
    GameObject& panel = game.object("Panel");
    for (const float shownBefore : {-1.0f, 7.0f}) {
        SCOPED_TRACE(shownBefore);
        if (shownBefore >= 0) { // a payout earlier in the game left its own amount
            open(shownBefore / 3);
            roulette().ExitTheRoulettePanelInterEnd();
        }
        ASSERT_TRUE(
            game.runUntil([&] { return panel.activeSelf(); }, CatchedHoodsPayout::kFirstInterval + 70));
        EXPECT_EQ(shown(), "3") << "base 1 on the x3 sector";
        roulette().ExitTheRoulettePanelInterEnd();
    }
}

} // namespace
} // namespace turf::test
