/*
 * Checks the registry of hoods still open to capture, the HUD's count and progress figures, and
 * the load-time check of a capture's enemies against the navigation crowd. The tests write stored
 * captures first, load a generated city, drive a capture by walking in and out, and then compare
 * the registry and the HUD. Within a frame the HUD runs before the hood, so a figure read after
 * one frame reflects the hood's previous step.
 */
#include <gtest/gtest.h>

#include "HoodFixture.h"
#include "platform/scenefile/SceneLoadError.h"

namespace turf::test {
namespace {

// The hoods differ only in name, so a wrong order or omission shows in the list of names. The last
// number is the capture's length in seconds.
std::vector<HoodSpec> nineHoods() {
    std::vector<HoodSpec> hoods;
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I"}) {
        hoods.push_back({name, 1, 3, 8});
    }
    return hoods;
}

// Keeps the order of the references, so the result can be compared with a plain list that prints
// readably on a mismatch.
std::vector<std::string> names(const std::vector<Ref<HoodBehaviour>>& hoods) {
    std::vector<std::string> out;
    for (const auto& h : hoods) {
        out.push_back(h->gameObject().name());
    }
    return out;
}

TEST_F(HoodTest, TheRegistryListsHoodsInChildOrderAndDropsStoredOnes) {
    game.world.store.setInt("CatchedHoodB", 1);
    game.world.store.setInt("CatchedHoodE", 1);
    start(nineHoods());
    const auto& registry = game.component<HoodsController>("Hoods");
    EXPECT_EQ(names(registry.UnCatchedHoods()),
              (std::vector<std::string>{"A", "C", "D", "F", "G", "H", "I"}));
    EXPECT_TRUE(registry.CanGetHood());
    EXPECT_EQ(text("Count"), "2/9");
    EXPECT_FALSE(game.object("Bar").activeSelf()) << "no capture has started yet";
}

TEST_F(HoodTest, CapturingTheLastHoodLeavesNothingToGet) {
    game.world.store.setInt("CatchedHoodA", 1);
    // B's capture lasts 600 s, far longer than this test runs, so it has to end through the death
    // of its single enemy.
    start({{"A"}, {"B", 1, 1, 600}});
    auto& registry = game.component<HoodsController>("Hoods");
    EXPECT_TRUE(registry.CanGetHood());
    walkInto(1);
    game.frame();
    kill(hood("B"), 0);
    EXPECT_FALSE(registry.CanGetHood());
    EXPECT_TRUE(registry.UnCatchedHoods().empty());
}

TEST_F(HoodTest, TheHudShowsTheRunningPercentRoundedHalfToEven) {
    start({{"A", 1, 3, 8}});
    walkInto(0);
    // Quarter-second frames add up exactly; a frame of no time lets the HUD, which runs
    // before the hood in a frame, catch up without moving the counter.
    const std::pair<int, const char*> cases[] = {{12, "38%"}, {8, "62%"}}; // 3 s, then 5 s
    // The cases share one 8 s capture: 12 frames reach 3 s, or 37.5%, and 8 more reach 5 s, or
    // 62.5%. Rounding half up would give 63 for the second and truncating 37 for the first, so it
    // takes both to pin the rule down.
    for (auto [quarterSeconds, shown] : cases) {
        game.frames(quarterSeconds, 0.25f);
        game.frame(0.0f);
        EXPECT_EQ(text("Percent"), shown);
    }
    EXPECT_TRUE(game.object("Bar").activeSelf());
}

TEST_F(HoodTest, CancellingHidesTheProgressAndReenteringShowsItWhereItStopped) {
    start({{"A", 1, 3, 8}});
    walkInto(0);
    game.frames(100);
    walkOut();
    game.frame();
    EXPECT_FALSE(game.object("Percent").activeSelf());
    // Read while the label is hidden: the text and the fill stay on their objects and serve as the
    // mark to compare with after re-entry.
    const std::string stoppedAt = text("Percent");
    const float fill = game.component<Image>("Bar").fillAmount();
    walkInto(0);
    game.frame(); // the HUD runs before the hood: this frame shows the value it stopped at
    EXPECT_TRUE(game.object("Percent").activeSelf());
    EXPECT_EQ(text("Percent"), stoppedAt);
    EXPECT_EQ(game.component<Image>("Bar").fillAmount(), fill);
}

TEST_F(HoodTest, ACaptureStartingMoreEnemiesThanTheCrowdHoldsIsRefusedAtLoad) {
    for (const int start : {4, 5}) {
        SCOPED_TRACE(std::to_string(start) + " enemies at the start, a crowd of 4");
        nlohmann::json doc = hoodCity({{"Docks", 1, 10}, {"Yard", start, 10}});
        // With `start` at 4 the two hoods would need 5 agents together, yet the load is expected
        // to succeed: the limit applies to each capture by itself.
        doc["settings"]["navigation"]["maxAgents"] = 4;
        try {
            game.load(doc, "small_crowd.json");
            // Each branch states which `start` belongs there, so a missing refusal fails the test
            // just as an unwanted one does.
            EXPECT_EQ(start, 4) << "loaded";
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(start, 5) << e.what();
            EXPECT_EQ(e.file(), "small_crowd.json");
            EXPECT_EQ(e.object(), "Yard");
            EXPECT_EQ(e.field(), "HoodBehaviour.startEnemiesCount");
        }
    }
}

} // namespace
} // namespace turf::test
