/*
 * Plays the shop through its buttons and checks each purchase wherever it leaves a trace: wallet,
 * store, inventory or ally list, events, analytics, log and window. A second start() in the same
 * test stands for the next run, since the store keeps the money and the purchases. The purchase
 * and window events are static and their listeners capture fixture members or locals by reference,
 * so each test removes what it added before those go away.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "game/core/AllyPurchaseChannel.h"
#include "game/economy/ShopFixture.h"
#include "game/player/PlayerWeaponInventory.h"
#include "game/presentation/BackgroundMusic.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Graphic.h"

namespace turf::test {
namespace {

class ShopTest : public ShopWorld {
protected:
    PlayerWeaponInventory& inventory() { return game.component<PlayerWeaponInventory>("Player"); }
    int weaponPurchases = 0;
    // Counts from the moment of the call. Only the latest id is kept, so a test that calls it
    // again must remove the earlier listener first.
    void countWeaponPurchases() {
        listener_ = WeaponShopCell::OnWeaponBuyed.add([this] { ++weaponPurchases; });
    }
    // This runs even for tests that never counted, with id 0, and after the price test has already
    // removed its last listener, so remove() has to accept an id that is not registered.
    void TearDown() override {
        WeaponShopCell::OnWeaponBuyed.remove(listener_);
        ShopWorld::TearDown();
    }
    GameEvent<>::ListenerId listener_ = 0;
};

TEST_F(ShopTest, AWeaponIsBoughtWithExactlyItsPriceAndOnlyThen) {
    struct Case {
        float money;
        bool bought;
    };
    // One below the price, exactly the price and well above it: 119 buys nothing, 120 leaves 0 and
    // 500 leaves 380.
    for (const Case& c : {Case{119, false}, Case{120, true}, Case{500, true}}) { // the pipe costs 120
        SCOPED_TRACE(c.money);
        // Without this the next case would load the previous balance instead of its own start
        // money, and the pipe from the 120 case would already be owned in the 500 case.
        store().deleteAll();
        game.world.analytics.clear();
        reviews.requests = 0;
        weaponPurchases = 0;
        start({.startMoney = c.money});
        countWeaponPurchases();
        click("PipeCellBuy");

        EXPECT_EQ(store().hasKey("ItemBuyedPipe"), c.bought);
        EXPECT_EQ(inventory().Weapons().size(), c.bought ? 1u : 0u);
        // Exact comparison works here because whole numbers of this size have exact float values.
        EXPECT_EQ(wallet().Money(), c.bought ? c.money - 120 : c.money);
        EXPECT_EQ(store().getFloat("Money"), wallet().Money());
        EXPECT_EQ(game.component<Button>("PipeCellBuy").interactable(), !c.bought);
        EXPECT_EQ(weaponPurchases, c.bought ? 1 : 0);
        EXPECT_EQ(reported("Item_buyed"),
                  c.bought ? std::vector<std::string>{"Pipe"} : std::vector<std::string>{});
        EXPECT_EQ(reviews.requests, c.bought ? 1 : 0) << "a review is asked for after each weapon bought";
        EXPECT_EQ(game.object("NotEnoughMoney").activeSelf(), !c.bought) << "a refusal is shown";
        EXPECT_EQ(loggedLine("nothing bought"), !c.bought);
        // The next case registers again. A listener left behind would count that purchase twice,
        // and its id would be lost.
        WeaponShopCell::OnWeaponBuyed.remove(listener_);
        // The "nothing bought" line from the 119 case would otherwise still be found in the cases
        // that do buy.
        logged.clear();
    }
}

TEST_F(ShopTest, TheRefusalNoticeGoesAwayAfterAMoment) {
    start({.startMoney = 10});
    click("BatCellBuy");
    ASSERT_TRUE(game.object("NotEnoughMoney").activeSelf());
    // The last argument bounds the wait, so a notice that never disappears fails the test instead
    // of hanging it.
    EXPECT_TRUE(game.runUntil([&] { return !game.object("NotEnoughMoney").activeSelf(); }, 2.0f));
}

TEST_F(ShopTest, AWeaponBoughtEarlierIsCarriedAgainAndCannotBeBoughtTwice) {
    start({.startMoney = 500});
    click("PipeCellBuy");
    // Registered before the second start, so a purchase event raised while the owned pipe is
    // handed back would be counted too.
    countWeaponPurchases();
    game.world.analytics.clear();

    start({.startMoney = 500});
    ASSERT_EQ(inventory().Weapons().size(), 1u);
    EXPECT_TRUE(inventory().IsEquipped());
    EXPECT_FALSE(game.component<Button>("PipeCellBuy").interactable());
    EXPECT_TRUE(game.component<Button>("BatCellBuy").interactable());
    click("PipeCellBuy");
    game.component<WeaponShopCell>("PipeCell").Buy(); // even when asked directly
    // 380 is 500 - 120 from the first run. The second start does not top the wallet up to 500,
    // because a balance is already stored.
    EXPECT_EQ(wallet().Money(), 380);
    EXPECT_EQ(weaponPurchases, 0);
    EXPECT_TRUE(reported("Item_buyed").empty());
}

TEST_F(ShopTest, PricesAreShownAndWarnWhileTheWalletCannotCoverThem) {
    // The amounts sit on the edges: 150 covers the pipe at 120 but not the ally at 150.5. Adding
    // 0.5 makes the balance equal to the ally's price, which counts as affordable, and buying the
    // pipe then leaves 30.5.
    start({.startMoney = 150, .allyCost = 150.5f});
    auto price = [&](const std::string& cell) -> const Text& {
        return game.component<Text>(cell + "Price");
    };
    // The colours are read from a cell, so the test keeps working when the fixture's colours
    // change.
    const Color gold = game.component<ShopCell>("PipeCell").costColor;
    const Color red = game.component<ShopCell>("PipeCell").tooExpensiveColor;
    EXPECT_EQ(price("PipeCell").text(), "120");
    EXPECT_EQ(price("AllyCell0").text(), "150.5");
    EXPECT_EQ(price("PipeCell").color(), gold);
    EXPECT_EQ(price("BatCell").color(), red);
    EXPECT_EQ(price("AllyCell0").color(), red);

    wallet().AddMoney(0.5f);
    EXPECT_EQ(price("AllyCell0").color(), gold);
    click("PipeCellBuy"); // leaves 30.5
    EXPECT_EQ(price("PipeCell").color(), gold) << "an owned weapon's price no longer warns";
    EXPECT_EQ(price("AllyCell0").color(), red);
}

TEST_F(ShopTest, EachAllyBoughtStandsBesideThePlayerAndIsCounted) {
    start({.startMoney = 300});
    std::vector<AlliasMovement*> announced;
    auto id = AllyPurchaseChannel::OnAlliasBuyed.add([&](AlliasMovement* a) { announced.push_back(a); });
    click("AllyCell0Buy");
    click("AllyCell0Buy");
    click("AllyCell0Buy");
    click("AllyCell0Buy"); // refused: 0 left
    // Removed ahead of the ASSERT below: a failed ASSERT leaves the test at once and would leave a
    // callback pointing at a dead local vector.
    AllyPurchaseChannel::OnAlliasBuyed.remove(id);

    ASSERT_EQ(announced.size(), 3u);
    EXPECT_EQ(wallet().Money(), 0);
    EXPECT_EQ(store().getInt("AlliasBuyed"), 3);
    EXPECT_EQ(reported("Item_buyed"), (std::vector<std::string>{"Alias", "Alias", "Alias"}));
    EXPECT_TRUE(loggedLine("allies owned: 3"));
    EXPECT_EQ(allies().allias.size(), 3u);
    for (AlliasMovement* ally : announced) {
        // No frame has run since the clicks, so this measures where the allies were placed and not
        // where they walked. The origin is the player's position.
        EXPECT_LT(glm::distance(ally->transform().position(), Vec3(0)), 1.0f);
    }
    game.frames(5);
    for (AlliasMovement* ally : announced) {
        EXPECT_TRUE(ally->getComponent<NavMeshAgent>()->isOnNavMesh());
    }
}

TEST_F(ShopTest, OwnedAlliesComeBackOnceAtSceneStartHoweverManyAllyCellsThereAre) {
    store().setInt("AlliasBuyed", 3);
    int announced = 0;
    auto id = AllyPurchaseChannel::OnAlliasBuyed.add([&](AlliasMovement*) { ++announced; });
    // With two cells, a restore done by each of them would announce 6 allies instead of 3.
    start({.allyCells = 2});
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(allies().allias.size(), 3u);

    start({.allyCells = 2}); // the next scene start brings them back again
    EXPECT_EQ(announced, 6);
    // Still 3, because the list belongs to the controller of the newly loaded scene. The stored
    // count stays at 3 as well, so bringing allies back is not booked as buying them.
    EXPECT_EQ(allies().allias.size(), 3u);
    AllyPurchaseChannel::OnAlliasBuyed.remove(id);
    EXPECT_EQ(store().getInt("AlliasBuyed"), 3);
}

TEST_F(ShopTest, AnAllyBoughtByAPlayerOffTheWalkableGroundAppearsOnTheStreetBeside) {
    start({.startMoney = 100});
    Transform& player = game.object("Player").transform();
    player.setPosition({10, 3, 0}); // on top of the pillar, where no one can walk
    click("AllyCell0Buy");
    ASSERT_EQ(allies().allias.size(), 1u);
    const Vec3 at = allies().allias[0]->transform().position();
    EXPECT_NEAR(at.y, 0, 0.2f);
    // The larger of the two axis distances suits a square pillar: above 0.4 on either axis means
    // outside its walls. The height near 0 rules out its top.
    EXPECT_GT(std::max(std::abs(at.x - 10), std::abs(at.z)), 0.4f) << "beside the pillar, not in it";
    EXPECT_LT(glm::distance(Vec2(at.x, at.z), Vec2(10, 0)), 2.0f);
    EXPECT_TRUE(loggedLine("the ally appears"));
}

TEST_F(ShopTest, TheWindowOpensAndClosesWithItsEventsAndTabsSwitchWithoutThem) {
    start({});
    std::vector<std::string> events;
    auto open = Shop_UI::OnShopOpen.add([&] { events.push_back("open"); });
    auto close = Shop_UI::OnShopClose.add([&] { events.push_back("close"); });
    Transform& window = game.object("ShopWindow").transform();
    Transform& weapons = game.object("WeaponsMenu").transform();
    Transform& alliesTab = game.object("AlliesMenu").transform();
    // Reduces the clip's path to its bare name, so "sounds/music_shop.ogg" compares as
    // "music_shop".
    auto track = [this] {
        return std::filesystem::path(game.component<AudioSource>("Music").clip()->name()).stem().string();
    };
    // The scene gives the window no scale, so this zero was set by code that ran during the start.
    EXPECT_EQ(window.localScale(), Vec3(0));

    click("ShopButton");
    game.frames(15);
    EXPECT_EQ(window.localScale(), Vec3(1));
    EXPECT_EQ(track(), "music_shop");
    click("AlliesTab");
    game.frames(15);
    EXPECT_EQ(alliesTab.localScale(), Vec3(1));
    EXPECT_EQ(weapons.localScale(), Vec3(0));
    click("WeaponsTab");
    // Two frames are too few to finish the 0.2 shrink, so the scale is caught partway.
    game.frames(2);
    EXPECT_LT(alliesTab.localScale().x, 1.0f) << "the shown tab shrinks from where it stands";
    game.frames(15);
    EXPECT_EQ(weapons.localScale(), Vec3(1));
    EXPECT_EQ(track(), "music_shop") << "the shop track plays on through tab switches";
    EXPECT_EQ(events, (std::vector<std::string>{"open"}));

    click("CloseButton");
    game.frames(15);
    EXPECT_EQ(window.localScale(), Vec3(0));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(track(), "music_calm");
    // The checks above are all EXPECT, so a failing one still reaches these removals.
    Shop_UI::OnShopOpen.remove(open);
    Shop_UI::OnShopClose.remove(close);
}

} // namespace
} // namespace turf::test
