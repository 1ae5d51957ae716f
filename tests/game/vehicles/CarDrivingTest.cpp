/*
 * Drives the car of the CarTest scene through key events and checks what its controller does to
 * throttle, brakes, steering, grip, log and wheel meshes. A test gets in, pushes a key, steps
 * frames and then reads the controller, the wheel colliders or the body. Several frames pass
 * between a key event and the car acting on it, so the frame counts are part of what is checked.
 * Tests that loop over cases reload the scene by calling SetUp again.
 */
#include <cmath>
#include <string>
#include <vector>

#include "CarFixture.h"
#include "platform/base/Log.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"

namespace turf::test {
namespace {

// Stems of object names: wheel() adds "Collider" to reach the physics wheel, and the mesh test
// adds "Mesh" to reach the visible one.
constexpr const char* kWheels[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};

class CarDriving : public CarFixture {
protected:
    void expectEveryWheel(float motor, float brake) {
        for (const char* name : kWheels) {
            EXPECT_FLOAT_EQ(wheel(name).motorTorque, motor) << name;
            EXPECT_FLOAT_EQ(wheel(name).brakeTorque, brake) << name;
        }
    }
    // stoi reads the leading number and ignores text after it, but throws if the label does not
    // begin with one.
    int shownSpeed() { return std::stoi(game.component<Text>("CarSpeed").text()); }
    // Holds a pedal for `seconds`; returns the top wheel speed seen, km/h.
    float topSpeedWhileHolding(const std::string& pedal, float seconds) {
        key(pedal, true);
        float top = 0.0f;
        // Seconds are turned into frames of 0.02 s, so 6 s is 300 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            game.frame();
            // carSpeed is negative in reverse, so the absolute value lets the same maximum serve
            // both pedals.
            top = glm::max(top, std::fabs(car().carSpeed));
        }
        key(pedal, false);
        return top;
    }
};

TEST_F(CarDriving, ThrottleFromRestBuildsUpInAThirdOfASecondAndDrivesEveryWheel) {
    getIn();
    key("W", true);
    // Stops at the first frame with any throttle, so the key's delay is not counted. That frame
    // plus the next 15 make 16 x 0.02 = 0.32 s, and one more makes 0.34 s. The bound of 3 keeps a
    // dead pedal from looping forever.
    for (int i = 0; i < 3 && car().throttleAxis == 0.0f; ++i) {
        game.frame();
    }
    game.frames(15);
    EXPECT_LT(car().throttleAxis, 1.0f) << "0.32 s of throttle";
    game.frame();
    EXPECT_FLOAT_EQ(car().throttleAxis, 1.0f) << "0.34 s of throttle";
    expectEveryWheel(100, 0);
    game.frames(100);
    key("W", false);
    EXPECT_GT(forwardSpeed(), 5.0f);
    EXPECT_NEAR(car().carSpeed, forwardSpeed() * 3.6f, 1.0f) << "wheel speed in km/h";
    EXPECT_NEAR(shownSpeed(), car().carSpeed, 2.0f) << "refreshed ten times a second";
}

TEST_F(CarDriving, DriveIsCutAtTheSpeedLimitsForwardAndBackward) {
    car().maxSpeed = 20;
    car().maxReverseSpeed = 10;
    getIn();
    EXPECT_NEAR(topSpeedWhileHolding("W", 6.0f), 20.0f, 1.0f);
    game.frames(300); // coast to a stop
    EXPECT_NEAR(topSpeedWhileHolding("S", 6.0f), 10.0f, 1.0f);
    // The top speed above has lost its sign; this shows that the car really rolled backward.
    EXPECT_LT(car().carSpeed, 0.0f);
    EXPECT_NEAR(shownSpeed(), -car().carSpeed, 2.0f) << "the label shows the speed without its sign";
}

TEST_F(CarDriving, AgainstTheRollingDirectionThePedalsBrake) {
    struct Case {
        const char* pedal;
        float rolling; // forward speed, units/s
    };
    for (const Case c : {Case{"W", -3.0f}, Case{"S", 3.0f}}) {
        // Loads the scene afresh, so the second case does not inherit the speed and pedal state of
        // the first.
        SetUp();
        getIn();
        // The speed is set after getIn, whose 31 frames would otherwise change it before the pedal
        // goes down.
        carBody().setVelocity(carTransform().forward() * c.rolling);
        key(c.pedal, true);
        game.frames(kPedalFrames);
        expectEveryWheel(0, 350);
        key(c.pedal, false);
    }
}

TEST_F(CarDriving, ReleasedPedalsSlowTheCarOnItsOwnTickUntilItStops) {
    for (const float dt : {1.0f / 30.0f, 1.0f / 120.0f}) {
        SetUp();
        getIn();
        hold("W", 2.0f);
        // One ordinary frame here, then the second of the two pedal frames with length dt, so the
        // car first reacts to the release in a frame of the tested length.
        game.frames(kPedalFrames - 1);
        game.frame(dt);
        ASSERT_TRUE(car().deceleratingCar);
        // The first slow-down call ran this frame: the throttle is off at once and settles
        // on zero at any frame rate, and the body lost a twentieth of its speed.
        EXPECT_EQ(car().throttleAxis, 0.0f) << dt;
        const float before = glm::length(carBody().velocity());
        game.frame(0.1f);
        const float after = glm::length(carBody().velocity());
        // Tight enough to prove exactly one slow-down call: from 10 units/s one call gives 9.52,
        // with 0.2 allowed either way, while no call leaves 10 and two give 9.07.
        EXPECT_NEAR(after, before / 1.05f, before * 0.02f) << dt;
        // Runs until the repeating call cancels itself, for at most about 8 s of game time at
        // either frame rate.
        for (int i = 0; i < static_cast<int>(8.0f / dt) && car().isInvoking("DecelerateCar"); ++i) {
            game.frame(dt);
        }
        EXPECT_FALSE(car().isInvoking("DecelerateCar")) << dt;
        EXPECT_TRUE(car().deceleratingCar) << "stays set until a pedal is pressed";
        EXPECT_LT(glm::length(carBody().velocity()), 0.25f) << dt;
    }
}

TEST_F(CarDriving, SteeringStopsAtFullLockAndCentresAfterRelease) {
    struct Case {
        const char* key;
        float side;
    };
    for (const Case c : {Case{"A", -1.0f}, Case{"D", 1.0f}}) {
        SetUp();
        getIn();
        key(c.key, true);
        game.frames(50);
        EXPECT_FLOAT_EQ(car().steeringAxis, c.side) << c.key;
        // Full lock is 27 degrees, signed by the side: -27 for A and 27 for D. The rear wheels
        // must not turn.
        EXPECT_NEAR(wheel("FrontLeft").steerAngle, 27.0f * c.side, 0.01f) << c.key;
        EXPECT_NEAR(wheel("FrontRight").steerAngle, 27.0f * c.side, 0.01f) << c.key;
        EXPECT_EQ(wheel("RearLeft").steerAngle, 0.0f);
        key(c.key, false);
        game.frames(50);
        EXPECT_EQ(car().steeringAxis, 0.0f) << c.key;
        EXPECT_LT(std::fabs(wheel("FrontLeft").steerAngle), 1.0f) << c.key;
    }
}

TEST_F(CarDriving, TheKeyboardDrivesWithTouchControlsOff) {
    car().useTouchControls = false;
    getIn();
    key("W", true);
    game.frames(100);
    EXPECT_GT(forwardSpeed(), 3.0f);
    key("Space", true);
    game.frames(10);
    EXPECT_TRUE(car().isTractionLocked);
    EXPECT_GT(car().driftingAxis, 0.2f);
    key("Space", false);
    key("W", false);
    game.frames(150);
    EXPECT_FALSE(car().isTractionLocked);
    EXPECT_FLOAT_EQ(wheel("RearLeft").sidewaysFriction().extremumSlip, 0.2f) << "grip back after the release";
}

TEST_F(CarDriving, GoForwardIsLoggedOncePerPressAndMissingButtonsWarnWordForWord) {
    test::LogCapture log;
    getIn();
    hold("W", 1.0f);
    // The release has to reach the car before the next press, or the two holds could count as one.
    game.frames(5);
    hold("W", 0.5f);
    std::vector<std::string> lines = log.at(log::Level::Info);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GoForward"), 2);

    SetUp();
    log.clear();
    // The reference is cleared between the load and the first frame, and the log after the reload,
    // so the one warning counted below comes from this frame.
    game.component<RavoltCarController>("Car")._playerUICarControls = nullptr;
    game.frame();
    lines = log.at(log::Level::Warning);
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(),
                   "Touch controls are not completely set up. You must drag and drop your scene buttons in "
                   "the RavoltCarController component."),
        1);
}

TEST_F(CarDriving, WheelMeshesFollowTheirWheels) {
    getIn();
    key("W", true);
    key("D", true);
    game.frames(60);
    for (const char* name : kWheels) {
        const WheelPose pose = wheel(name).worldPose();
        const Transform& mesh = game.object(std::string(name) + "Mesh").transform();
        EXPECT_TRUE(math::approximatelyEqual(mesh.position(), pose.position)) << name;
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product of 0.9999 allows about 1.6 degrees of difference.
        EXPECT_GT(std::fabs(glm::dot(mesh.rotation(), pose.rotation)), 0.9999f) << name;
    }
    key("W", false);
    key("D", false);
}

} // namespace
} // namespace turf::test
