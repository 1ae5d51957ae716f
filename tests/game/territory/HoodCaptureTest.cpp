/*
 * Tests how a hood is captured: by a timer that runs while the player is inside, by killing
 * enemies until the pool is used up, or by restoring a stored capture. A test places the player,
 * runs frames and then reads the hood, the store, the events and the HUD. Entering spawns enemies
 * from a limited pool, and a death draws the next one from it. The three ways end in the same
 * result: the hood is caught, its key is stored, the counter rises and one event is reported.
 */
#include <gtest/gtest.h>

#include "HoodFixture.h"
#include "support/ScopedListener.h"

namespace turf::test {
namespace {

// Frames of a power-of-two length add up exactly, so the frame on which the timer runs
// out is known: the entry frame counts, and the capture ends on the frame whose sum
// reaches the duration, not one frame later.
TEST_F(HoodTest, TheTimerRunsOutOnTheFrameWhoseTimesAddUpToTheDuration) {
    // The finishing frame is duration divided by frame length: 1 / 0.25 = 4, 2 / 0.25 = 8, 0.75 /
    // 0.125 = 6.
    const struct {
        float duration, dt;
        int finishingFrame;
    } cases[] = {{1.0f, 0.25f, 4}, {2.0f, 0.25f, 8}, {0.75f, 0.125f, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE("duration " + std::to_string(c.duration) + " in frames of " + std::to_string(c.dt));
        game.world.store.deleteAll(); // the last case captured it
        start({{"Docks", 1, 10, c.duration}});
        HoodBehaviour& docks = hood("Docks");
        walkInto(0);
        int frame = 0;
        // The limit of 100 frames turns a timer that does not finish into a failed check instead
        // of an endless loop.
        while (!docks.IsCatch() && frame < 100) {
            game.frame(c.dt);
            ++frame;
            if (!docks.IsCatch()) {
                // Exact comparison of floats is right here only because the frame lengths are
                // powers of two.
                EXPECT_EQ(docks.HoodCatchDurationCounter(), c.dt * static_cast<float>(frame));
            }
        }
        EXPECT_EQ(frame, c.finishingFrame);
        EXPECT_EQ(docks.HoodCatchDurationCounter(), c.duration);
    }
}

TEST_F(HoodTest, TheTimerFinishesTheCaptureAtExactlyItsDurationAndStopsTheEnemiesSilently) {
    start({{"Docks", 2, 10, 1.0f}});
    int deaths = 0;
    walkInto(0);
    game.frame(0.25f);
    HoodBehaviour& docks = hood("Docks");
    ASSERT_TRUE(docks.IsCatching());
    ASSERT_EQ(docks.Enemies().size(), 2u);
    // The enemies exist only after the entry frame, so the listeners are added here, before the
    // remaining three frames bring the timer from 0.25 to 1.
    for (const auto& e : docks.Enemies()) {
        e->OnDeath().add([&] { ++deaths; });
    }
    game.frames(3, 0.25f);
    ASSERT_TRUE(docks.IsCatch());

    EXPECT_EQ(docks.HoodCatchDurationCounter(), docks.HoodCatchDuration());
    EXPECT_FALSE(docks.IsCatching());
    EXPECT_TRUE(docks.Enemies()[0]->IsDead());
    EXPECT_TRUE(docks.Enemies()[1]->IsDead());
    // The enemies are dead but OnDeath did not fire. A death that fired it would count as a kill
    // and draw more enemies from the pool.
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(game.world.store.hasKey("CatchedHoodDocks"));
    EXPECT_EQ(game.world.store.getInt("CathchedHoodCounter"), 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"HoodIsCathched"}));
    EXPECT_EQ(game.world.analytics.reports()[0].parameters.at("whatCount"), "1");
    // The HUD is read after one more frame, which gives it time to show the finished capture.
    game.frame();
    EXPECT_EQ(text("Percent"), "100%");
    EXPECT_FALSE(game.object("Bar").activeSelf());
}

TEST_F(HoodTest, EachDeathSpawnsTheNextAndADeathWithThePoolEmptyFinishes) {
    // With a pool of 5, one enemy spawns on entry and the first four deaths bring one each, which
    // leaves 0. The fifth death finds nothing to spawn and finishes. The 600 s keep the timer out
    // of it.
    start({{"Docks", 1, 5, 600}});
    walkInto(0);
    game.frame();
    HoodBehaviour& docks = hood("Docks");
    for (std::size_t i = 0; i < 4; ++i) {
        kill(docks, i);
        EXPECT_FALSE(docks.IsCatch()) << "death " << i + 1;
    }
    EXPECT_EQ(docks.Enemies().size(), 5u);
    EXPECT_EQ(docks.enemiesCount, 0);
    kill(docks, 4);
    EXPECT_TRUE(docks.IsCatch());
    EXPECT_EQ(docks.Enemies().size(), 5u);
}

TEST_F(HoodTest, LeavingKeepsTheProgressAndReenteringSpawnsMoreFromWhatIsLeft) {
    start({{"Docks", 2, 5, 600}});
    int starts = 0, cancels = 0;
    // These events belong to the class and not to one hood, so the listeners are tied to the
    // test's scope and do not outlast the counters they write to.
    ScopedListener s(HoodBehaviour::OnHoodCatchStarted, [&](HoodBehaviour*) { ++starts; });
    ScopedListener c(HoodBehaviour::OnHoodCatchCanceled, [&] { ++cancels; });
    HoodBehaviour& docks = hood("Docks");

    walkInto(0);
    game.frames(50); // a second inside
    walkOut();
    game.frame();
    const float progress = docks.HoodCatchDurationCounter();
    EXPECT_GT(progress, 0.9f);
    EXPECT_TRUE(docks.IsCatching()) << "a cancel leaves the attempt open";
    game.frames(50);
    EXPECT_EQ(docks.HoodCatchDurationCounter(), progress) << "the timer stands still outside";

    walkInto(0);
    game.frame();
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(cancels, 1);
    // Each entry takes 2 from the pool of 5: after two entries 4 enemies have spawned and 1 is
    // left.
    EXPECT_EQ(docks.Enemies().size(), 4u);
    EXPECT_FALSE(docks.Enemies()[0]->IsDead()) << "the first attempt's enemies are still about";
    EXPECT_EQ(docks.enemiesCount, 1);
}

TEST_F(HoodTest, ReenteringAHoodWithAnEmptyPoolFinishesOnce) {
    // The first entry takes both enemies, so the second finds the pool at 0 and finishes at once,
    // without a kill and long before the 600 s are over.
    start({{"Docks", 2, 2, 600}});
    walkInto(0);
    game.frame();
    walkOut();
    game.frame();
    walkInto(0);
    game.frame();
    HoodBehaviour& docks = hood("Docks");
    EXPECT_TRUE(docks.IsCatch());
    EXPECT_EQ(game.world.store.getInt("CathchedHoodCounter"), 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"HoodIsCathched"}));
}

TEST_F(HoodTest, TheRoulettePauseHoldsTheTimerButNotTheDeaths) {
    start({{"Docks", 1, 1, 2}});
    walkInto(0);
    game.frame();
    HoodBehaviour& docks = hood("Docks");
    CatchedHoodsPayout::Instance->IsRouletteOpened = true;
    const float before = docks.HoodCatchDurationCounter();
    // 200 frames are four seconds, twice the duration, yet the counter does not move. The single
    // enemy was the whole pool, so its death finishes the capture even during the pause.
    game.frames(200);
    EXPECT_EQ(docks.HoodCatchDurationCounter(), before);
    kill(docks, 0);
    EXPECT_TRUE(docks.IsCatch());
}

TEST_F(HoodTest, AnotherColliderLeavingSwitchesTheHoodOffUntilThePlayerComesBack) {
    // The crate has to be in the city before it is loaded, so this test loads the scene itself and
    // runs the first frame that start() would run.
    nlohmann::json city = hoodCity({{"Docks", 1, 5, 600}});
    city["objects"].push_back({{"name", "Crate"},
                               {"position", {0, 1, 0}},
                               {"components",
                                {{{"type", "BoxCollider"}},
                                 {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}}}}});
    game.load(city);
    game.frame();
    HoodBehaviour& docks = hood("Docks");
    walkInto(0);
    game.frames(10);
    // The player stays inside, but the zone reacts to whichever collider leaves. The attempt
    // remains open with its timer stopped until the player enters anew.
    game.object("Crate").transform().setPosition({0, 1, -40}); // the crate leaves the zone
    game.frames(2);
    const float held = docks.HoodCatchDurationCounter();
    game.frames(50);
    EXPECT_EQ(docks.HoodCatchDurationCounter(), held);
    EXPECT_TRUE(docks.IsCatching());
    walkOut();
    game.frame();
    walkInto(0);
    game.frames(10);
    EXPECT_GT(docks.HoodCatchDurationCounter(), held);
}

TEST_F(HoodTest, AStoredHoodIsRestoredBeforeTheFirstFrameThroughTheSameFinish) {
    game.world.store.setInt("CatchedHoodMarket", 7); // any value counts
    game.world.store.setInt("CathchedHoodCounter", 4);
    std::vector<std::string> announced;
    {
        // Has to listen before the city loads, because the restored hood is announced during
        // start().
        ScopedListener heard(HoodBehaviour::OnHoodCatched,
                             [&](HoodBehaviour* h) { announced.push_back(h->gameObject().name()); });
        start({{"Docks"}, {"Market"}});
    }

    EXPECT_EQ(announced, (std::vector<std::string>{"Market"}));
    EXPECT_TRUE(hood("Market").IsCatch());
    // The restore runs the normal finish, so it writes the key again, turning 7 into 1, raises the
    // counter from 4 to 5 and reports an event.
    EXPECT_EQ(game.world.store.getInt("CatchedHoodMarket"), 1);
    EXPECT_EQ(game.world.store.getInt("CathchedHoodCounter"), 5);
    walkInto(1);
    game.frames(5);
    EXPECT_TRUE(hood("Market").Enemies().empty()) << "a restored zone ignores entries";
    EXPECT_EQ(events().size(), 1u);
}

} // namespace
} // namespace turf::test
