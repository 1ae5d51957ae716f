/*
 * Plays a recorded touch script through the city scene and checks the whole ride, from getting in
 * to the parked car. The loop steps frames while the car controller is enabled and gathers maxima
 * and flags, because peaks such as the drift are over by the time the ride ends. The checks on
 * those come after the loop, followed by 150 more frames in which the empty car must come to rest.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "game/vehicles/RavoltCarController.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TrailEmitter.h"
#include "support/GameWorld.h"

namespace turf::test {
namespace {

float headingDegrees(const Transform& t) {
    // Brings the angle into -180 to 180, so 350 becomes -10 and a small turn to either side of
    // zero stays small.
    return std::remainder(t.eulerAngles().y, 360.0f);
}

// The city with the touches of drive_play.input: in, 100 m and more, a drift through a
// turn, out again.
TEST(PlayDrive, TheScriptedDriveGetsInDrivesDriftsAndGetsOut) {
    GameWorld game;
    game.loadFile(TURF_TEST_ASSETS "/scenes/Play.json");
    game.scripted = ScriptedInput::loadFile(TURF_TEST_SOURCE "/game/vehicles/drive_play.input");
    auto& car = game.component<RavoltCarController>("Car");
    const Transform& carTransform = game.object("Car").transform();
    const Transform& player = game.object("Player").transform();
    const AudioSource& engine = game.component<AudioSource>("CarEngine");
    const AudioSource& tyres = game.component<AudioSource>("CarTires");

    game.frame(); // set-up switches the car off until someone gets in
    ASSERT_TRUE(game.runUntil([&] { return car.enabled(); }, 1.0f)) << "GET IN was tapped";
    EXPECT_EQ(player.position(), RavoltCarController::kParkedPlayerPosition);

    float path = 0.0f, topSpeed = 0.0f, topPitch = 0.0f, turned = 0.0f;
    bool screeched = false, skidded = false, locked = false;
    Vec3 last = carTransform.position();
    const float startHeading = headingDegrees(carTransform);
    // Ends when the script gets out of the car; the limit of 20 s of game time stops a drive that
    // never does, and the first check below then reports it.
    while (car.enabled() && game.world.runtime.time().time() < 20.0) {
        game.frame();
        // Adds up the movement of each frame, so the length of the curve counts and not the
        // straight distance from the start.
        path += glm::length(carTransform.position() - last);
        last = carTransform.position();
        topSpeed = glm::max(topSpeed, car.carSpeed);
        topPitch = glm::max(topPitch, engine.pitch());
        turned = glm::max(turned, std::fabs(headingDegrees(carTransform) - startHeading));
        // Once true these flags stay true, so a single frame of handbrake, screech or skid marks
        // is enough.
        locked = locked || car.isTractionLocked;
        screeched = screeched || tyres.isPlaying();
        skidded = skidded || game.component<TrailEmitter>("RearLeftSkid").emitting();
    }
    EXPECT_FALSE(car.enabled()) << "GET OUT was tapped";
    EXPECT_GT(path, 100.0f);
    EXPECT_GT(topSpeed, 50.0f);
    EXPECT_GT(topPitch, car.initialCarEngineSoundPitch + 0.4f) << "the engine revs up with the speed";
    EXPECT_TRUE(locked && screeched && skidded) << "the drift: handbrake, screech and skid marks";
    EXPECT_GT(turned, 70.0f) << "through the turn";

    // Out at the exit point; the empty car rolls to a stop with quiet tyres.
    EXPECT_LT(glm::distance(player.position(), game.object("CarExitPoint").transform().position()), 0.2f);
    game.frames(150);
    EXPECT_LT(glm::length(game.component<Rigidbody>("Car").velocity()), 0.3f);
    EXPECT_FALSE(tyres.isPlaying());
    EXPECT_TRUE(engine.isPlaying()) << "the parked car idles";
}

} // namespace
} // namespace turf::test
