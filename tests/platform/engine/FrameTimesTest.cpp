/*
 * Checks that frame times are kept in a window of fixed size while the count, total and worst time
 * cover the whole run. The first test feeds FrameTimes directly with values that can be worked out
 * from the frame number. The second runs a headless engine and checks that its own record stays
 * within the same bound.
 */
#include "platform/engine/FrameTimes.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace turf {
namespace {

TEST(FrameTimes, TheLatestFramesAreKeptInOrderAndEveryFrameIsSummed) {
    FrameTimes times;
    // Going several windows past the start pushes old entries out repeatedly, so a mix-up in the
    // order of the kept ones would show.
    const long long frames = 3 * static_cast<long long>(FrameTimes::kWindow) + 5;
    for (long long i = 1; i <= frames; ++i) {
        // The value tells which frame it came from: frame 7 gives 0.007, frame 999 gives 0.999 and
        // frame 1000 starts again at 0.
        times.add(static_cast<double>(i % 1000) / 1000.0);
    }
    const std::vector<double> latest = times.latest();
    ASSERT_EQ(latest.size(), FrameTimes::kWindow);
    for (std::size_t i = 0; i < latest.size(); ++i) {
        // The oldest kept frame comes first. With a window of 100 there would be 305 frames, and
        // latest[0] would be frame 206.
        const long long frame =
            frames - static_cast<long long>(FrameTimes::kWindow) + 1 + static_cast<long long>(i);
        EXPECT_DOUBLE_EQ(latest[i], static_cast<double>(frame % 1000) / 1000.0) << i;
    }
    EXPECT_EQ(times.count(), frames);
    EXPECT_DOUBLE_EQ(times.worstSeconds(), 0.999);
    // The values average just under 0.5. A sum over the window alone would stay below about a
    // third of the frame count, so this bound needs all frames.
    EXPECT_GT(times.totalSeconds(), 0.49 * static_cast<double>(frames));
}

// A long run must not keep one record per frame: an hour at 50 frames a second is
// 180,000 of them.
TEST(FrameTimes, TheEngineKeepsABoundedWindowOverALongRun) {
    const auto root =
        std::filesystem::temp_directory_path() /
        ("turf_frame_times_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "Empty.json") << R"({"objects": []})";
    EngineOptions options;
    options.headless = true;
    options.frames = 3 * static_cast<long long>(FrameTimes::kWindow);
    options.fixedDt = 0.02f;
    options.scene = "Empty";
    options.dataDir = (root / "save").string();
    options.assetRoot = root.string();
    {
        Engine engine(options, [](Registration&) {});
        ASSERT_EQ(engine.run(), 0);
        EXPECT_EQ(engine.frameTimes().count(), options.frames);
        EXPECT_EQ(engine.frameTimes().latest().size(), FrameTimes::kWindow);
    }
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace turf
