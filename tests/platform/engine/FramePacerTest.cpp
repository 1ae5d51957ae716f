/*
 * Checks how the frame cap is chosen and how long the pacer asks a frame to wait. capFor works
 * from the options, vertical sync and display rate alone, while waitAt keeps state from call to
 * call. Time points are made up and passed in, so the waits can be compared exactly and no test
 * sleeps.
 */
#include "platform/engine/FramePacer.h"

#include <gtest/gtest.h>

#include "platform/engine/EngineOptions.h"

namespace turf::test {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, TheCapFollowsTheRunAndTheDisplay) {
    struct Case {
        const char* what;
        EngineOptions options;
        bool vsync;
        int displayHz;
        double cap;
    };
    // Starts from default options and changes one thing, so a case shows just the option that
    // decides it.
    const auto with = [](auto change) {
        EngineOptions o;
        change(o);
        return o;
    };
    // A cap of 0 means none. With vertical sync at 60 Hz the cap is 63, a little above the
    // display, so the sync sets the pace.
    const Case cases[] = {
        {"a window without vertical sync keeps to the display", {}, false, 75, 75},
        {"an unknown display counts as 60 Hz", {}, false, 0, 60},
        {"with vertical sync the cap only backs it up", {}, true, 60, 63},
        {"--max-fps wins", with([](EngineOptions& o) { o.maxFps = 30; }), true, 144, 30},
        {"headless runs as fast as it can", with([](EngineOptions& o) { o.headless = true; }), false, 60, 0},
        {"so do runs of a set length", with([](EngineOptions& o) { o.frames = 300; }), false, 60, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(FramePacer::capFor(c.options, c.vsync, c.displayHz), c.cap) << c.what;
    }
}

TEST(FramePacer, FramesKeepToTheGridAndAnOverrunStartsItAgain) {
    // Slots fall at 0, 20, 40 and 60 ms. At 5 ms the wait is 15, to slot 20; 40 is itself a slot;
    // at 41 the wait is 19, to slot 60. The stall moves the grid to 500, so 501 waits until 520.
    FramePacer pacer(50); // 20 ms a frame
    const Clock::time_point t0{};
    EXPECT_EQ(pacer.waitAt(t0), 0ms) << "the first frame starts at once";
    EXPECT_EQ(pacer.waitAt(t0 + 5ms), 15ms) << "a quick frame waits out its share";
    EXPECT_EQ(pacer.waitAt(t0 + 40ms), 0ms) << "a frame that ran long does not wait";
    EXPECT_EQ(pacer.waitAt(t0 + 41ms), 19ms) << "and the grid holds";
    EXPECT_EQ(pacer.waitAt(t0 + 500ms), 0ms) << "after a stall";
    EXPECT_EQ(pacer.waitAt(t0 + 501ms), 19ms) << "the grid starts again instead of a burst of frames";
}

TEST(FramePacer, NoCapNeverWaits) {
    FramePacer pacer;
    EXPECT_EQ(pacer.waitAt(Clock::time_point{}), 0ms);
    EXPECT_EQ(pacer.waitAt(Clock::time_point{} + 1ms), 0ms);
}

} // namespace
} // namespace turf::test
