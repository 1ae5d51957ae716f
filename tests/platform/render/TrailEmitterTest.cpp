/*
 * Drives a TrailEmitter frame by frame while moving its object's Transform, then reads back the
 * recorded points. Each test loads its object from JSON into a fresh RenderTestWorld and uses
 * positions and frame lengths that can be traced by hand to check spacing, fading and where
 * ribbons start.
 */
#include "platform/render/TrailEmitter.h"

#include <gtest/gtest.h>

#include "RenderTestWorld.h"

namespace turf {
namespace {

TEST(TrailEmitter, RecordsTheWayAndForgetsOldPoints) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([{"name": "Wheel", "components": [
        {"type": "TrailEmitter", "time": 1, "minVertexDistance": 0.5, "width": 0.3}]}])");
    Transform& wheel = scene.find("Wheel")->transform();
    auto& trail = *scene.find("Wheel")->getComponent<TrailEmitter>();
    for (int i = 0; i < 10; ++i) {
        wheel.setPosition({0.2f * static_cast<float>(i), 0, 0});
        world.frame(0.05f);
    }
    // 0 … 1.8 m in 0.2 m steps: a point every 0.6 m (the first step past 0.5).
    ASSERT_EQ(trail.points().size(), 4u);
    EXPECT_NEAR(trail.points()[1].position.x, 0.6f, 1e-5f);
    EXPECT_TRUE(trail.points()[0].startsRibbon);
    EXPECT_FALSE(trail.points()[1].startsRibbon);

    trail.setEmitting(false);
    // These 0.4 s leave even the oldest point younger than the trail's 1 s, so nothing has gone
    // yet. The next 0.7 s bring the time since emitting stopped to 1.1 s, past that limit for all
    // four.
    for (int i = 0; i < 4; ++i) {
        world.frame(0.1f);
    }
    EXPECT_EQ(trail.points().size(), 4u) << "still fading";
    for (int i = 0; i < 7; ++i) {
        world.frame(0.1f);
    }
    EXPECT_TRUE(trail.points().empty());
}

TEST(TrailEmitter, ResumingStartsASeparateRibbon) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([{"name": "Wheel", "components": [
        {"type": "TrailEmitter", "time": 10, "minVertexDistance": 0.1}]}])");
    Transform& wheel = scene.find("Wheel")->transform();
    auto& trail = *scene.find("Wheel")->getComponent<TrailEmitter>();
    world.frame();
    wheel.setPosition({1, 0, 0});
    world.frame();
    trail.setEmitting(false);
    // The jump from 1 to 5 happens while emitting is off, so the third point can only come from
    // the frame after resuming.
    wheel.setPosition({5, 0, 0});
    world.frame();
    trail.setEmitting(true);
    world.frame();
    ASSERT_EQ(trail.points().size(), 3u);
    EXPECT_TRUE(trail.points()[2].startsRibbon) << "no bridge across the gap";
    EXPECT_NEAR(trail.points()[2].position.x, 5, 1e-6f);
}

} // namespace
} // namespace turf
