/*
 * Runs a real wallet inside a small loaded scene and compares three places after each step: the
 * balance in memory, the "Money" key in the store and the HUD label. Tests put a value in the
 * store, or leave it empty for a first run, and then load. The store belongs to the game world and
 * outlives a load, so loading again acts as the next run. The change event is static, so a
 * listener added by a test outlasts the scene and has to be taken off again. Where order matters,
 * the listener snapshots balance and store at the moment of the notification.
 */
#include "game/economy/PlayerMoney.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/economy/PlayerMoney_UI.h"
#include "platform/base/Log.h"
#include "platform/ui/Text.h"
#include "support/GameWorld.h"

namespace turf::test {
namespace {

// The HUD comes first so the label is already listening when the wallet loads.
nlohmann::json walletScene(float startMoney) {
    using nlohmann::json;
    // The label starts as "-", which no balance produces, so a test can tell that no notification
    // has reached it yet.
    return {{"name", "WalletTest"},
            {"objects",
             {{{"name", "HUD"},
               {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}}}},
               {"children",
                {{{"id", "MoneyText"},
                  {"name", "MoneyText"},
                  {"components",
                   {{{"type", "RectTransform"}},
                    {{"type", "Text"}, {"text", "-"}},
                    {{"type", "PlayerMoney_UI"}, {"moneyText", "@MoneyText"}}}}}}}},
              {{"name", "Player"},
               {"tag", "Player"},
               {"layer", 8},
               {"components", {{{"type", "PlayerMoney"}, {"startMoney", startMoney}}}}}}}};
}

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override { log::setMuted(true); }
    // The callback captures this fixture while the event is static, so leaving it registered would
    // let a later test call into a destroyed object. An id of 0 stands for a test that never
    // listened.
    void TearDown() override {
        if (listener_) {
            PlayerMoney::OnMoneyChange.remove(listener_);
        }
        log::setMuted(false);
    }

    void load(float startMoney = 250.75f) { game.load(walletScene(startMoney)); }
    PlayerMoney& wallet() { return game.component<PlayerMoney>("Player"); }
    std::string label() { return game.component<Text>("MoneyText").text(); }
    KeyValueStore& store() { return game.world.store; }

    // Records, for every notification, the balance it carried, the wallet's balance and
    // what the store held at that moment.
    struct Seen {
        // storedAtAll tells a missing key from a stored number, which the float alone cannot do.
        float argument, money, stored;
        bool storedAtAll;
    };
    // Call it at most once per test: listener_ keeps a single id, so a second call would leave the
    // first callback registered for good.
    void listen() {
        listener_ = PlayerMoney::OnMoneyChange.add([this](float m) {
            // While a scene is being built the test cannot reach its wallet yet.
            const float money = game.world.scene ? wallet().Money() : m;
            seen.push_back({m, money, store().getFloat("Money"), store().hasKey("Money")});
        });
    }

    GameWorld game;
    std::vector<Seen> seen;

private:
    GameEvent<float>::ListenerId listener_ = 0;
};

TEST_F(WalletTest, AFirstRunCreditsTheStartMoneyAndWritesItAtOnce) {
    ASSERT_FALSE(store().hasKey("Money"));
    load(250.75f);
    EXPECT_FLOAT_EQ(wallet().Money(), 250.75f);
    ASSERT_TRUE(store().hasKey("Money"));
    EXPECT_FLOAT_EQ(store().getFloat("Money"), 250.75f);
    EXPECT_EQ(label(), "250") << "the first-run credit is announced";

    // The next load finds the key and must not credit the start money again.
    wallet().RemoveMoney(50.75f);
    // The same start money is passed on purpose: a second credit would give 450.75 instead of the
    // 200 left by 250.75 - 50.75.
    load(250.75f);
    EXPECT_FLOAT_EQ(wallet().Money(), 200.0f);
    EXPECT_FLOAT_EQ(store().getFloat("Money"), 200.0f);
}

TEST_F(WalletTest, AStoredBalanceLoadsSilentlyAndShowsTruncatedTowardZeroAfterTheNextChange) {
    const struct {
        // Values on both sides of zero pin down truncation: rounding would show 57.9 as 58, and
        // flooring would show -3.7 as -4. -0.4 must read "0", without a minus sign.
        float stored;
        const char* shown;
    } cases[] = {{57.9f, "57"}, {0.4f, "0"}, {-0.4f, "0"}, {-3.7f, "-3"}, {1234567.0f, "1234567"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store().setFloat("Money", c.stored);
        // 999 matches none of the stored values, so start money credited by mistake would show in
        // the balance.
        load(999);
        EXPECT_FLOAT_EQ(wallet().Money(), c.stored) << "start money is only for a missing key";
        EXPECT_EQ(label(), "-") << "loading a stored balance raises no notification";
        // Adding zero raises the notification that the label waits for and leaves the balance
        // under test unchanged.
        wallet().AddMoney(0);
        EXPECT_EQ(label(), c.shown);
    }
}

TEST_F(WalletTest, AddingZeroStillNotifiesAndRewritesTheStore) {
    store().setFloat("Money", 57.9f);
    load();
    listen();
    store().setFloat("Money", 1.0f); // so a rewrite is visible
    // The wallet works from the balance it loaded, 57.9, and not from the 1.0 now in the store, so
    // the write puts 57.9 back.
    wallet().AddMoney(0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].argument, 57.9f);
    EXPECT_FLOAT_EQ(wallet().Money(), 57.9f);
    EXPECT_FLOAT_EQ(store().getFloat("Money"), 57.9f);
}

TEST_F(WalletTest, TheTestButtonEntryCreditsExactlyAThousand) {
    store().setFloat("Money", 12.5f);
    load();
    listen();
    // The method is called by its name through the registry, so this also fails if the entry is
    // not registered under that name.
    EXPECT_TRUE(game.world.registry.callEntry(wallet(), "TestAddMoney"));
    EXPECT_FLOAT_EQ(wallet().Money(), 1012.5f);
    EXPECT_FLOAT_EQ(store().getFloat("Money"), 1012.5f);
    EXPECT_EQ(label(), "1012");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(WalletTest, EachChangeUpdatesTheBalanceThenNotifiesThenPersists) {
    store().setFloat("Money", 100.0f);
    load();
    listen();
    // The steps run on one wallet and build on each other: 100 + 40.5 = 140.5, then - 140 = 0.5,
    // then - 10 = -9.5. Each before must equal the previous after, so reordering rows means
    // recomputing them. The last row also shows that a balance may go below zero.
    const struct {
        const char* what;
        void (PlayerMoney::*change)(float);
        float amount, before, after;
    } steps[] = {
        {"credit", &PlayerMoney::AddMoney, 40.5f, 100.0f, 140.5f},
        {"debit", &PlayerMoney::RemoveMoney, 140.0f, 140.5f, 0.5f},
        {"negative credit", &PlayerMoney::AddMoney, -10.0f, 0.5f, -9.5f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // Dropping the earlier records lets seen[0] be this step's notification and makes the size
        // check count this step alone.
        seen.clear();
        (wallet().*s.change)(s.amount);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FLOAT_EQ(seen[0].argument, s.after);
        EXPECT_FLOAT_EQ(seen[0].money, s.after) << "the listener already sees the new balance";
        EXPECT_FLOAT_EQ(seen[0].stored, s.before) << "the store is written after the notification";
        EXPECT_FLOAT_EQ(store().getFloat("Money"), s.after);
    }
}

TEST_F(WalletTest, OnAFirstRunTheStoreIsWrittenOnlyAfterTheCreditIsAnnounced) {
    // Listening has to start before the load, because the credit is announced while the scene
    // loads.
    listen();
    load(30.0f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].argument, 30.0f);
    EXPECT_FALSE(seen[0].storedAtAll);
    EXPECT_FLOAT_EQ(store().getFloat("Money"), 30.0f);
}

TEST_F(WalletTest, ADestroyedLabelStopsListeningAndStaysAsItWas) {
    store().setFloat("Money", 5.0f);
    load();
    wallet().AddMoney(1);
    ASSERT_EQ(label(), "6");
    // Only the listening component is destroyed. The Text beside it stays, so label() can still be
    // read, and a label that still listened would show "7".
    game.scene().destroy(game.component<PlayerMoney_UI>("MoneyText"));
    game.frame();
    wallet().AddMoney(1);
    EXPECT_EQ(label(), "6");
}

} // namespace
} // namespace turf::test
