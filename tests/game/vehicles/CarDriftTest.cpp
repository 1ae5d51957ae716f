/*
 * Checks the car's handbrake drift and the effects that go with it: sideways slip, smoke, skid
 * marks, tyre screech and engine pitch. Pulling the handbrake raises a drift axis towards 1, each
 * wheel's slip stretches in proportion to it, and releasing the handbrake winds the axis back to 0
 * and restores the saved slip. The tests press keys, step frames and compare the axis and the slip
 * with values worked out from the frame time.
 */
#include <cmath>

#include "CarFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailEmitter.h"

namespace turf::test {
namespace {

class CarDrift : public CarFixture {
protected:
    float slip() { return wheel("RearLeft").sidewaysFriction().extremumSlip; }
    bool screeching() { return game.component<AudioSource>("CarTires").isPlaying(); }
    bool smoking() { return game.component<ParticleSystem>("RearLeftSmoke").isPlaying(); }
    bool skidding() { return game.component<TrailEmitter>("RearRightSkid").emitting(); }
    // Until the car has acted on the handbrake button.
    void pullHandbrake() {
        // Stops at the first frame in which the traction is locked, so a caller can check the axis
        // at its very first step. Waiting a fixed number of frames could overshoot it.
        key("Space", true);
        for (int i = 0; i < 3 && !car().isTractionLocked; ++i) {
            game.frame();
        }
        ASSERT_TRUE(car().isTractionLocked);
    }
};

TEST_F(CarDrift, TheOnScreenHandbrakeDriftsTheCarAndTheGripComesBackGradually) {
    getIn();
    key("W", true);
    game.frames(200); // about 55 km/h
    key("D", true);
    pullHandbrake();
    // From no drift the axis starts where the stretched slip equals the saved one: 1 ÷ 5.
    EXPECT_FLOAT_EQ(car().driftingAxis, 0.2f);
    // 0.2 × 5 × 0.2 is 0.2 again, so the grip does not jump when the drift begins.
    EXPECT_FLOAT_EQ(slip(), 0.2f);
    game.frame();
    // One 0.02 s frame adds 0.02 to the axis.
    EXPECT_NEAR(car().driftingAxis, 0.22f, 1e-5f);
    EXPECT_NEAR(slip(), 0.2f * 5 * 0.22f, 1e-5f) << "every wheel's slip stretches with the axis";
    EXPECT_FLOAT_EQ(wheel("FrontRight").sidewaysFriction().extremumSlip, slip());
    // The car slides: smoke, skid marks and the screech.
    bool smoked = false, screeched = false, skidded = false;
    float slide = 0.0f;
    // The axis needs 39 more frames to climb from 0.22 to 1, so 45 reach the cap. The effects may
    // come and go meanwhile, hence the flags that remember any frame in which they were on.
    for (int i = 0; i < 45; ++i) {
        game.frame();
        smoked = smoked || smoking();
        screeched = screeched || screeching();
        skidded = skidded || skidding();
        slide = glm::max(slide, std::fabs(car().localVelocityX));
    }
    EXPECT_FLOAT_EQ(car().driftingAxis, 1.0f);
    // The lower bound is the slip one step before the cap: 0.2 × 5 × 0.98.
    EXPECT_GE(slip(), 0.98f) << "stretched five times at full drift, then left alone";
    EXPECT_LE(slip(), 1.0f);
    EXPECT_GT(slide, 2.5f);
    EXPECT_TRUE(smoked);
    EXPECT_TRUE(skidded);
    EXPECT_TRUE(screeched);

    key("Space", false);
    key("D", false);
    game.frames(kPedalFrames);
    EXPECT_FALSE(car().isTractionLocked);
    const float released = car().driftingAxis;
    game.frames(30);
    // One step per frame, however often the recovery is asked for: 30 × 0.02 ÷ 1.5.
    EXPECT_NEAR(car().driftingAxis, released - 0.4f, 0.02f);
    EXPECT_NEAR(slip(), 0.2f * 5 * car().driftingAxis, 1e-4f);
    // A full recovery takes 1.5 s, or 75 frames; the 30 above and these 60 go past it.
    game.frames(60);
    // At axis 0 the product 0.2 × 5 × axis would leave no slip at all, so the end of the recovery
    // has to put the saved value back.
    EXPECT_EQ(car().driftingAxis, 0.0f);
    EXPECT_FLOAT_EQ(slip(), 0.2f) << "snapped back to the saved slip";
    EXPECT_FALSE(car().isInvoking("RecoverTraction"));

    key("W", false);
    game.frames(300);
    EXPECT_FALSE(screeching());
    EXPECT_FALSE(smoking());
    EXPECT_FALSE(skidding());
}

TEST_F(CarDrift, NoSkidMarksBelowTwelveKilometresAnHourButTheScreechWhileSliding) {
    getIn();
    pullHandbrake(); // at rest: locked, but too slow for marks or a screech
    game.frames(10);
    EXPECT_FALSE(skidding());
    EXPECT_FALSE(screeching());
    // Thrown sideways at walking pace: a drift, so the tyres screech.
    carBody().setVelocity(carTransform().right() * 4.0f);
    // No key but Space is down, so the sideways push alone has to bring on the drift.
    game.frames(6);
    EXPECT_TRUE(car().isDrifting);
    EXPECT_TRUE(screeching());
    EXPECT_FALSE(skidding());
}

TEST_F(CarDrift, ZeroSlipOrZeroMultiplierNeverDividesByZero) {
    struct Case {
        float slip;
        int multiplier;
        float axis; // where the handbrake's first step puts the drift axis
    };
    // The starting axis is the saved slip over the stretched one, normally 0.2 ÷ (0.2 × 5). A slip
    // of 0 would make that 0 ÷ 0, and the axis is expected to take one frame's step, 0.02; a
    // multiplier of 0 would make it 0.2 ÷ 0, and the expected axis is the full 1.
    for (const Case c : {Case{0.0f, 5, 0.02f}, Case{0.2f, 0, 1.0f}, Case{0.0f, 0, 0.02f}}) {
        // Called again for each case, ahead of the changes below, so that a case does not build on
        // the slip and multiplier of the one before.
        SetUp();
        for (const char* name : {"FrontLeft", "FrontRight", "RearLeft", "RearRight"}) {
            // Changes one field of the curve and writes it back, leaving the rest as it was. This
            // comes before getIn because the altered slip is the one the car must restore at the
            // end.
            WheelFrictionCurve curve = wheel(name).sidewaysFriction();
            curve.extremumSlip = c.slip;
            wheel(name).setSidewaysFriction(curve);
        }
        car().handbrakeDriftMultiplier = c.multiplier;
        getIn();
        pullHandbrake();
        EXPECT_FLOAT_EQ(car().driftingAxis, c.axis) << c.slip << " " << c.multiplier;
        EXPECT_TRUE(std::isfinite(slip()));
        key("Space", false);
        game.frames(60);
        EXPECT_TRUE(std::isfinite(car().driftingAxis));
        EXPECT_FLOAT_EQ(slip(), c.slip);
    }
}

TEST_F(CarDrift, TheEnginePitchRisesWithTheBodySpeed) {
    getIn();
    AudioSource& engine = game.component<AudioSource>("CarEngine");
    const float idle = car().initialCarEngineSoundPitch;
    EXPECT_TRUE(engine.isPlaying());
    hold("W", 3.0f);
    game.frames(5);
    // The pitch rises by 1 for each 25 m/s, so 10 m/s adds 0.4.
    EXPECT_NEAR(engine.pitch(), idle + glm::length(carBody().velocity()) / 25.0f, 0.05f);
    // Asks for a clear rise, about 5 m/s worth, because a car that never moved would satisfy the
    // formula above.
    EXPECT_GT(engine.pitch(), idle + 0.2f);
}

} // namespace
} // namespace turf::test
