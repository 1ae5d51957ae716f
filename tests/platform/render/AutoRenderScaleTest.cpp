#include "platform/render/AutoRenderScale.h"

#include <vector>

#include <gtest/gtest.h>

namespace turf::render {
namespace {

constexpr double kMs = 1e-3;

// Feeds whole windows of frames taking `seconds` each; returns the scale after each.
std::vector<float> feed(AutoRenderScale& scale, double seconds, int windows) {
    std::vector<float> seen;
    for (int w = 0; w < windows; ++w) {
        for (std::size_t f = 0; f < AutoRenderScale::kWindow; ++f) {
            scale.addFrame(seconds);
        }
        seen.push_back(scale.scale());
    }
    return seen;
}

TEST(AutoRenderScale, StepsDownWhileSlowToTheFloorAndBackUpOnlyAfterTwoEasyWindows) {
    AutoRenderScale scale;
    EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
    EXPECT_EQ(feed(scale, 30 * kMs, 6), (std::vector<float>{0.9f, 0.8f, 0.7f, 0.6f, 0.6f, 0.6f}));
    EXPECT_EQ(feed(scale, 8 * kMs, 10),
              (std::vector<float>{0.6f, 0.7f, 0.7f, 0.8f, 0.8f, 0.9f, 0.9f, 1.0f, 1.0f, 1.0f}));
}

TEST(AutoRenderScale, HoldsBetweenTheBoundsAndIgnoresLoneSpikes) {
    AutoRenderScale scale;
    feed(scale, 30 * kMs, 3);
    ASSERT_FLOAT_EQ(scale.scale(), 0.7f);
    // Between 70 % and 110 % of the budget nothing moves, however long it lasts.
    EXPECT_EQ(feed(scale, 14 * kMs, 5), std::vector<float>(5, 0.7f));
    // Easy windows broken by one in the middle band never add up to a step.
    for (int i = 0; i < 4; ++i) {
        feed(scale, 8 * kMs, 1);
        feed(scale, 14 * kMs, 1);
    }
    EXPECT_FLOAT_EQ(scale.scale(), 0.7f);
    // A few hitches among fast frames leave the median fast: no step down, and the
    // second such window steps up.
    for (int i = 0; i < 2; ++i) {
        for (std::size_t f = 0; f < AutoRenderScale::kWindow; ++f) {
            scale.addFrame(f % 5 == 0 ? 100 * kMs : 8 * kMs);
        }
    }
    EXPECT_FLOAT_EQ(scale.scale(), 0.8f);
}

} // namespace
} // namespace turf::render
