/*
 * Checks the two sources of passive income: the amount credited at load for the time away, and the
 * payouts that open the roulette during play. The offline part compares a time kept in the store
 * with a stopped wall clock, so tests move that clock by hand, while the payout timer advances
 * with the frames. Loading a scene again keeps the store, which is how the tests imitate a
 * restart. The last test covers the text form in which the times are stored.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/economy/CatchedHoodsPayout.h"
#include "game/economy/PlayerMoney.h"
#include "game/economy/Roulette.h"
#include "game/economy/Utills.h"
#include "game/territory/HoodBehaviour.h"
#include "platform/base/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Text.h"
#include "support/GameWorld.h"

namespace turf::test {
namespace {

using namespace std::chrono;
using nlohmann::json;

// Wall-clock times come out of Utills::Parse so a typo in a fixture fails loudly.
Utills::Seconds at(const char* text) {
    const auto t = Utills::Parse(text);
    EXPECT_TRUE(t.has_value()) << text;
    // EXPECT_TRUE does not end the function, so a bad text still needs a value to return.
    return t.value_or(Utills::Seconds{});
}

const WallClock::TimePoint kNow(at("2025-03-10 12:00:00Z"));

// The wallet bound by the installer, the income component and a roulette panel with its
// base-amount label and exit button.
json incomeScene(float hoodPayoutValue, bool withRoulette = true) {
    json economy = {{"type", "CatchedHoodsPayout"},
                    {"hoodPayoutValue", hoodPayoutValue},
                    {"payoutDel", 10},
                    {"maxRewardDays", 2}};
    // Without these references the income component has no panel to open, which is the case the
    // last income test needs.
    if (withRoulette) {
        economy.update({{"_roulettePanel", "@Panel"},
                        {"_roulettePanelMoneyText", "@BaseText"},
                        {"_rouletteScript", "@Panel"}});
    }
    return {
        {"name", "IncomeTest"},
        {"objects",
         {{{"name", "Installer"},
           {"components", {{{"type", "PlayerComponentsInstaller"}, {"playerMoney", "@Player#PlayerMoney"}}}}},
          {{"name", "Player"}, {"components", {{{"type", "PlayerMoney"}, {"startMoney", 0}}}}},
          {{"name", "Economy"}, {"components", {economy}}},
          {{"name", "Panel"},
           {"active", false},
           {"components",
            {{{"type", "Roulette"},
              {"_playerMoney", "@Player"},
              {"_roulettePanel", "@Panel"},
              {"_roulettePanelExitButton", "@ExitButton"}}}},
           {"children",
            {{{"name", "BaseText"}, {"components", {{{"type", "Text"}}}}}, {{"name", "ExitButton"}}}}}}}};
}

// Stops the wall clock at kNow and collects the log lines, since the number of minutes paid for is
// checked there. Frames do not move the stopped clock.
class IncomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setMuted(true);
        log::setSink([this](log::Level, std::string_view line) { logged.emplace_back(line); });
        game.world.runtime.clock().stopAt(kNow);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed.
        log::setSink({});
        log::setMuted(false);
    }

    // May be called several times in one test: the scene starts afresh, but the saved time and the
    // wallet carry over through the store.
    void load(float hoodPayoutValue = 5, bool withRoulette = true) {
        game.load(incomeScene(hoodPayoutValue, withRoulette));
        game.frame(); // the offline income is credited before the first frame
    }
    CatchedHoodsPayout& income() { return game.component<CatchedHoodsPayout>("Economy"); }
    float money() { return game.component<PlayerMoney>("Player").Money(); }
    std::string stored() { return game.world.store.getString(CatchedHoodsPayout::kLastTimeKey); }
    bool rouletteOpen() { return game.object("Panel").activeSelf(); }
    // Runs frames until the roulette opens; the seconds that took.
    float secondsToNextPayout(float limit = 200) {
        float seconds = 0;
        // The limit ends the loop when no payout comes, so a broken timer fails the test instead
        // of hanging it. Time is counted in steps of 0.02 s, which is why callers allow 0.03 s.
        while (!rouletteOpen() && seconds < limit) {
            game.frame(0.02f);
            seconds += 0.02f;
        }
        return seconds;
    }

    GameWorld game;
    std::vector<std::string> logged;
};

// The credit is minutes / payoutDel x hoodPayoutValue: 125 / 10 x 5 = 62.5. The cap of two days is
// 2880 minutes, worth 1440. A time in the future or one that cannot be read pays nothing.
TEST_F(IncomeTest, OfflineIncomeIsPaidForWholeMinutesUpToTheCap) {
    const struct {
        const char* stored; // nullptr: nothing stored yet
        float credit;       // hoodPayoutValue 5, payoutDel 10, maxRewardDays 2
        const char* minutesLine;
    } cases[] = {
        {nullptr, 0, "0Minutes"},
        {"2025-03-10 09:54:01Z", 62.5f, "125Minutes"}, // 125 min 59 s: the seconds do not count
        {"2025-03-05 12:00:00Z", 1440, "2880Minutes"}, // five days, capped at two
        {"1700-01-01 00:00:00Z", 1440, "2880Minutes"}, // centuries: clamped before it becomes an int
        {"2025-03-10 15:00:00Z", 0, "0Minutes"},       // the clock was set back
        {"yesterday", 0, "0Minutes"},                  // not a date-time: counts as now
        {"2025-02-30 10:00:00Z", 0, "0Minutes"},       // no such day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // The load of the case before wrote a time and a balance, and both would spoil the next
        // result.
        game.world.store.deleteAll();
        if (c.stored != nullptr) {
            game.world.store.setString(CatchedHoodsPayout::kLastTimeKey, c.stored);
        }
        logged.clear();
        load(5);
        EXPECT_FLOAT_EQ(money(), c.credit);
        EXPECT_EQ(stored(), "2025-03-10 12:00:00Z") << "written right after the credit, valid or not before";
        EXPECT_NE(std::find(logged.begin(), logged.end(), c.minutesLine), logged.end());
    }
    // The minutes are divided by payoutDel, so zero has to be caught and pay nothing.
    income().payoutDel = 0; // a scene fault that would put infinity into the wallet for good
    EXPECT_FLOAT_EQ(income().OfflineIncome(60), 0);
}

// Sixty minutes pay 30. The second load finds the time written by the first and adds nothing, and
// the third pays 20 minutes, which is 10 more.
TEST_F(IncomeTest, TheSameOfflineSpanIsNeverPaidTwice) {
    game.world.store.setString(CatchedHoodsPayout::kLastTimeKey, "2025-03-10 11:00:00Z");
    load(5);
    EXPECT_FLOAT_EQ(money(), 30);
    load(5); // a death restart reloads the scene at once
    EXPECT_FLOAT_EQ(money(), 30);
    game.world.runtime.clock().stopAt(kNow + minutes(20));
    load(5); // a reload later pays only the time since the last credit
    EXPECT_FLOAT_EQ(money(), 40);
}

// The clock is moved before each event, so each expected text can come only from that event's own
// save. Both directions of the pause write the time.
TEST_F(IncomeTest, PausingResumingAndQuittingSaveTheTime) {
    load();
    game.world.runtime.clock().stopAt(kNow + hours(1));
    game.scene().broadcastApplicationPause(true);
    EXPECT_EQ(stored(), "2025-03-10 13:00:00Z");
    game.world.runtime.clock().stopAt(kNow + hours(2));
    game.scene().broadcastApplicationPause(false);
    EXPECT_EQ(stored(), "2025-03-10 14:00:00Z");
    game.world.runtime.clock().stopAt(kNow + hours(3) + milliseconds(700));
    game.scene().broadcastApplicationQuit();
    EXPECT_EQ(stored(), "2025-03-10 15:00:00Z") << "fractions of a second are dropped";
}

// The intervals checked are 30, 60 and 70 s, counted from the closing of the panel. The base
// amount is 1 while no hood is held and afterwards hoodPayoutValue x (hoods + 1).
TEST_F(IncomeTest, PayoutsOpenTheRouletteAtGrowingIntervalsWithABaseAmountPerHood) {
    load(10);
    EXPECT_NEAR(secondsToNextPayout(), 30, 0.03);
    EXPECT_TRUE(income().IsRouletteOpened);
    EXPECT_EQ(game.component<Text>("BaseText").text(), "1") << "no hood captured yet";
    EXPECT_FALSE(game.object("ExitButton").activeSelf()) << "the exit waits three seconds";
    // 149 frames are 2.98 s, just short of the three seconds; the two after them reach 3.02 s.
    game.frames(149);
    EXPECT_FALSE(game.object("ExitButton").activeSelf());
    game.frames(2);
    EXPECT_TRUE(game.object("ExitButton").activeSelf());

    game.frames(5000); // a hundred seconds with the panel open
    EXPECT_FLOAT_EQ(income().PayoutTimerCounter(), 0) << "the payout timer stands still while it is open";
    // Closing the panel credits the amount and lets the payout timer run again, so it must come
    // before the next wait.
    game.component<Roulette>("Panel").ExitTheRoulettePanelInterEnd();
    EXPECT_FLOAT_EQ(money(), 1);
    EXPECT_FALSE(income().IsRouletteOpened);

    // The event is raised without a hood, so what counts here is how many captures were announced.
    HoodBehaviour::OnHoodCatched.raise(nullptr);
    HoodBehaviour::OnHoodCatched.raise(nullptr);
    EXPECT_NEAR(secondsToNextPayout(), 60, 0.03);
    EXPECT_EQ(game.component<Text>("BaseText").text(), "30") << "10 x (two hoods + 1), not 30.000000";
    game.component<Roulette>("Panel").ExitTheRoulettePanelInterEnd();
    EXPECT_NEAR(secondsToNextPayout(), 70, 0.03);
    game.component<Roulette>("Panel").ExitTheRoulettePanelInterEnd();

    load(1.25f); // a reload starts again at 30 s, and the list of hoods with it
    HoodBehaviour::OnHoodCatched.raise(nullptr);
    EXPECT_NEAR(secondsToNextPayout(), 30, 0.03);
    // 1.25 x (one hood + 1) = 2.5. The two hoods from before the reload would have made it 5.
    EXPECT_EQ(game.component<Text>("BaseText").text(), "2.5");
}

TEST_F(IncomeTest, ASceneWithoutTheRouletteNeverPausesItsFights) {
    load(5, false);
    // That is 62 s, well past the first payout at 30 s, so the timer has had its chance to open
    // something.
    game.frames(3100);
    EXPECT_FALSE(income().IsRouletteOpened);
    EXPECT_FLOAT_EQ(money(), 0);
}

TEST(Utills, DateTimesAreWrittenAndReadInTheUniversalSortablePattern) {
    MemoryStore store;
    // With 999 ms added, rounding would carry into the first of March.
    Utills::SaveDatetime(store, "T", WallClock::TimePoint(at("2024-02-29 23:59:59Z")) + milliseconds(999));
    EXPECT_EQ(store.getString("T"), "2024-02-29 23:59:59Z") << "fractions are dropped, not rounded";
    EXPECT_EQ(Utills::GetDateTime(store, "T", {}), at("2024-02-29 23:59:59Z"));
    EXPECT_EQ(Utills::Format(at("0001-01-01 00:00:00Z")), "0001-01-01 00:00:00Z");
    // The pattern is strict: these lack the Z, use a T for the space, leave out a leading zero,
    // name a day, month, hour or minute that does not exist, or have a blank at either end.
    for (const char* bad : {"", "2024-02-29 23:59:59", "2024-02-29T23:59:59Z", "2024-2-29 23:59:59Z",
                            "2023-02-29 10:00:00Z", "2024-13-01 10:00:00Z", "2024-01-01 24:00:00Z",
                            "2024-01-01 10:60:00Z", " 2024-01-01 10:00:00Z", "2024-01-01 10:00:00Z "}) {
        EXPECT_FALSE(Utills::Parse(bad).has_value()) << "'" << bad << "'";
    }
}

} // namespace
} // namespace turf::test
