/*
 * Runs particle systems frame by frame and compares particle counts, ages and positions with
 * values worked out from the emission rate, lifetime and speed in the scene. Time passes only
 * through run(), so whatever is checked between two calls of it is the immediate effect of play(),
 * stop() or a setter. Tolerances allow for particles being emitted in steps of whole frames.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "RenderTestWorld.h"

namespace turf {
namespace {

ParticleSystem& systemOf(Scene& scene, const char* name) {
    return *scene.find(name)->getComponent<ParticleSystem>();
}

// Advances the world in equal frames. The small margin stops rounding in the summed t from adding
// a frame: 1 second at 0.05 is 20 frames, even if t ends slightly below 1.
void run(test::TestWorld& world, float seconds, float step = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) {
        world.frame(step);
    }
}

TEST(ParticleSystem, PlayStopAndIsPlaying) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([
        {"name": "Smoke", "components": [{"type": "ParticleSystem", "emissionRate": 20, "startLifetime": 0.5}]},
        {"name": "Hit", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}])");
    ParticleSystem& smoke = systemOf(scene, "Smoke");
    EXPECT_TRUE(smoke.isPlaying()) << "plays on awake";
    EXPECT_FALSE(systemOf(scene, "Hit").isPlaying());

    run(world, 1.0f);
    // 20 particles a second living half a second settle at about 10, so more than 5 leaves ample
    // room.
    EXPECT_GT(smoke.particleCount(), 5u);
    smoke.stop();
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_FALSE(smoke.isEmitting());
    EXPECT_GT(smoke.particleCount(), 0u) << "particles out live out their time";
    // Longer than the 0.5 s lifetime, so even the particle emitted last has expired.
    run(world, 0.6f);
    EXPECT_EQ(smoke.particleCount(), 0u);

    smoke.play();
    EXPECT_TRUE(smoke.isPlaying());
    run(world, 0.2f);
    EXPECT_GT(smoke.particleCount(), 0u);
    // With true, the live particles are removed at once; no frame runs before the count is
    // checked.
    smoke.stop(true);
    EXPECT_EQ(smoke.particleCount(), 0u);
}

TEST(ParticleSystem, OneShotBurstEndsByItself) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([{"name": "Hit", "components": [{"type": "ParticleSystem",
        "playOnAwake": false, "loop": false, "duration": 0.5, "emissionRate": 0, "burstCount": 12,
        "startLifetime": 0.3, "shape": "sphere", "shapeRadius": 0.2}]}])");
    ParticleSystem& hit = systemOf(scene, "Hit");
    hit.play();
    // The burst is released inside play() itself, before any frame has passed.
    EXPECT_EQ(hit.particleCount(), 12u);
    // 0.35 s lies between the 0.3 s lifetime and the 0.5 s duration: the particles are gone but
    // the system still counts as playing. The next run brings the total to 0.55 s and ends the
    // cycle.
    run(world, 0.35f);
    EXPECT_EQ(hit.particleCount(), 0u);
    EXPECT_TRUE(hit.isPlaying()) << "the cycle is not over yet";
    run(world, 0.2f);
    EXPECT_FALSE(hit.isPlaying());
    hit.play();
    EXPECT_EQ(hit.particleCount(), 12u) << "plays again after it ended";
}

TEST(ParticleSystem, SimulationSpeedScalesEmissionAndMotion) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([
        {"name": "Slow", "components": [{"type": "ParticleSystem", "emissionRate": 10, "startLifetime": 100,
            "startSpeed": 2, "shapeAngle": 0, "maxParticles": 10000}]},
        {"name": "Fast", "components": [{"type": "ParticleSystem", "emissionRate": 10, "startLifetime": 100,
            "startSpeed": 2, "shapeAngle": 0, "maxParticles": 10000, "simulationSpeed": 3}]}])");
    ParticleSystem& slow = systemOf(scene, "Slow");
    ParticleSystem& fast = systemOf(scene, "Fast");
    // Lifetime and maxParticles are large enough that nothing expires or is capped, so the counts
    // show emission alone: 10 x 2 = 20, and three times that at speed 3.
    run(world, 2.0f);
    EXPECT_NEAR(static_cast<float>(slow.particleCount()), 20, 1);
    EXPECT_NEAR(static_cast<float>(fast.particleCount()), 60, 1);
    // The oldest particles have aged about 2 s and 6 s, rising at 2 m/s all the while.
    const auto& oldSlow = slow.particles().front();
    const auto& oldFast = fast.particles().front();
    EXPECT_NEAR(oldSlow.age, 2.0f, 0.15f);
    EXPECT_NEAR(oldFast.age, 6.0f, 0.3f);
    // Height is compared with the particle's own age, so the result does not depend on when within
    // a frame it was emitted.
    EXPECT_NEAR(oldSlow.position.y, 2 * oldSlow.age, 1e-3f);
    EXPECT_NEAR(oldFast.position.y, 2 * oldFast.age, 1e-3f);

    // A speed of 0 holds everything still: the rain's pause.
    fast.setSimulationSpeed(0);
    const std::size_t held = fast.particleCount();
    const float y = fast.particles().front().position.y;
    run(world, 1.0f);
    EXPECT_EQ(fast.particleCount(), held);
    EXPECT_FLOAT_EQ(fast.particles().front().position.y, y);
    // From a standstill at half speed: a second of play ages it half a second, a metre up.
    fast.setSimulationSpeed(0.5f);
    // Half speed for one second adds 10 x 0.5 = 5 particles and lifts the oldest by 2 x 0.5 = 1 m.
    run(world, 1.0f);
    EXPECT_NEAR(fast.particles().front().position.y, y + 1.0f, 0.05f);
    EXPECT_NEAR(static_cast<float>(fast.particleCount()), static_cast<float>(held) + 5, 1);
}

TEST(ParticleSystem, GravityAndMaxParticles) {
    test::RenderTestWorld world;
    Scene& scene = world.loadObjects(R"([{"name": "Rain", "position": [0, 20, 0], "components": [
        {"type": "ParticleSystem", "emissionRate": 1000, "maxParticles": 50, "startSpeed": 0,
         "gravityModifier": 1, "shape": "box", "shapeSize": [10, 0, 10]}]}])");
    ParticleSystem& rain = systemOf(scene, "Rain");
    // At 1000 a second, one 0.05 s frame already yields 50 particles, which is the maximum.
    run(world, 1.0f);
    EXPECT_EQ(rain.particleCount(), 50u);
    // Emitted in the first frame, fallen about ½·g·t² since.
    EXPECT_NEAR(rain.particles().front().position.y, 20 - 0.5f * 9.81f, 0.6f);
    // The box is 10 wide around the object, so x stays within 5 either way; with no start speed,
    // gravity changes only the height.
    for (const auto& p : rain.particles()) {
        EXPECT_LE(std::abs(p.position.x), 5.0f);
    }
}

} // namespace
} // namespace turf
