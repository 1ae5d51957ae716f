/*
 * Drives a simulated four-wheeled car and checks its suspension, motor, brakes, steering and
 * sideways grip against hand-worked figures. carScene() writes the scene text, loadCar() loads it
 * and lets the body settle, and the tests then set torques, angles or velocities and step by 0.02
 * s. Wheel inputs stay set until changed, so they act in every following step. The final test
 * evaluates WheelFrictionCurve by itself, without a scene.
 */
#include <cmath>
#include <string>

#include "PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace turf::test {
namespace {

// A 400 kg box on four wheels, resting on a wide floor, pointing along +Z.
std::string carScene(float sidewaysExtremumSlip = 0.2f) {
    // The same curve goes into all four wheels, so one argument changes the sideways grip of the
    // whole car. Forward friction is not given and keeps its default.
    const std::string friction =
        R"({"extremumSlip": )" + std::to_string(sidewaysExtremumSlip) +
        R"(, "extremumValue": 1, "asymptoteSlip": 0.5, "asymptoteValue": 0.75, "stiffness": 1})";
    auto wheel = [&](const char* name, float x, float z) {
        return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) + ", 0, " +
               std::to_string(z) + R"(], "components": [{"type": "WheelCollider", "radius": 0.35,
                   "suspensionDistance": 0.2, "suspensionSpring": 12000, "suspensionDamper": 1200,
                   "sidewaysFriction": )" +
               friction + "}]}";
    };
    // The floor's box is 1 thick and centred at y −0.5, so its top is y 0, the level from which
    // the rest test measures the tyres. Wheel positions are relative to Car.
    return R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [1000, 1, 1000]}]},
        {"name": "Car", "position": [0, 0.5, 0], "components": [
            {"type": "BoxCollider", "size": [1.6, 0.5, 3.6], "center": [0, 0.4, 0]},
            {"type": "Rigidbody", "mass": 400, "centerOfMass": [0, 0.1, 0]}],
         "children": [)" +
           wheel("FL", -0.8f, 1.3f) + "," + wheel("FR", 0.8f, 1.3f) + "," + wheel("RL", -0.8f, -1.3f) + "," +
           wheel("RR", 0.8f, -1.3f) + "]}]}";
}

class Wheels : public PhysicsFixture {
protected:
    void loadCar(float sidewaysExtremumSlip = 0.2f) {
        world.load(nlohmann::json::parse(carScene(sidewaysExtremumSlip)));
        step(100); // settle on the springs
    }
    // Looks the wheel up by name and dereferences the result, so the loaded scene must have a
    // WheelCollider under that name. Don't keep the reference across loadCar(), which builds a new
    // car.
    WheelCollider& wheel(const char* name) { return *object(name).getComponent<WheelCollider>(); }
    Rigidbody& car() { return *object("Car").getComponent<Rigidbody>(); }
    Transform& carTransform() { return object("Car").transform(); }
    void allWheels(float motor, float brake) {
        for (const char* name : {"FL", "FR", "RL", "RR"}) {
            wheel(name).motorTorque = motor;
            wheel(name).brakeTorque = brake;
        }
    }
    void steer(float degrees) {
        wheel("FL").steerAngle = degrees;
        wheel("FR").steerAngle = degrees;
    }
    // Signed and measured along the car's own nose: negative means reversing, and sideways drift
    // does not count.
    float forwardSpeed() { return glm::dot(car().velocity(), carTransform().forward()); }
    float wheelSpeedKmh(const char* name) {
        // Circumference times rpm gives metres per minute, and × 60 / 1000 makes that km/h. With a
        // radius of 0.35 one turn is 2.2 m, so 100 rpm is 13.2 km/h.
        return 2.0f * glm::pi<float>() * wheel(name).radius() * wheel(name).rpm() * 60.0f / 1000.0f;
    }
};

TEST_F(Wheels, CarRestsOnItsSpringsWithoutCreeping) {
    loadCar();
    EXPECT_EQ(physics().wheelCount(), 4u);
    for (const char* name : {"FL", "FR", "RL", "RR"}) {
        const WheelCollider& w = wheel(name);
        EXPECT_TRUE(w.isGrounded()) << name;
        EXPECT_GT(w.suspensionLength(), 0.0f) << name << " bottomed out";
        EXPECT_LT(w.suspensionLength(), w.suspensionDistance()) << name << " hangs free";
        // The tyre's bottom sits on the floor.
        EXPECT_NEAR(w.worldPose().position.y - w.radius(), 0.0f, 0.01f) << name;
    }
    // The length of the difference over two more seconds catches sinking as well as creeping in
    // any direction.
    const Vec3 rest = carTransform().position();
    step(100);
    EXPECT_LT(glm::length(carTransform().position() - rest), 0.005f);
    EXPECT_NEAR(wheel("FL").rpm(), 0.0f, 1.0f);
}

TEST_F(Wheels, MotorTorqueDrivesForwardAndTheWheelsTurnWithTheRoad) {
    loadCar();
    allWheels(100, 0);
    // Without losses, 2.86 m/s² for three seconds would give 8.6 m/s. The expected 8.1 leaves
    // about 0.5 for rolling loss.
    step(150); // three seconds
    // 4 × 100 N·m ÷ 0.35 m on 400 kg is just under 2.9 m/s², less rolling loss.
    EXPECT_NEAR(forwardSpeed(), 8.1f, 0.6f);
    EXPECT_NEAR(carTransform().position().x, 0.0f, 0.05f) << "drives straight";
    EXPECT_GT(carTransform().position().z, 10.0f);
    EXPECT_NEAR(wheelSpeedKmh("FL"), forwardSpeed() * 3.6f, 0.5f);

    allWheels(-100, 0);
    // Six seconds, because the reversed torque first has to take off some 8 m/s, which lasts
    // nearly three, before the car gathers speed backwards.
    step(300);
    EXPECT_LT(forwardSpeed(), -5.0f) << "negative torque drives backwards";
    EXPECT_LT(wheel("RR").rpm(), 0.0f);
}

TEST_F(Wheels, BrakesStopTheCarAndHoldItWithoutRollingBack) {
    loadCar();
    car().setVelocity(carTransform().forward() * 15.0f);
    allWheels(0, 350);
    // 4 × 1000 N of brake on 400 kg, held to what the tyres grip: about 8 m/s² with the
    // nose dipping, so 15 m/s is gone in under two seconds.
    step(100);
    // The car started at z 0, so its position is the braking distance: 15² / (2 × 8) is about 14
    // m.
    const float stoppedAt = carTransform().position().z;
    EXPECT_NEAR(stoppedAt, 14.0f, 1.0f);
    step(100); // the body rocks on its springs, the wheels stay put
    EXPECT_NEAR(forwardSpeed(), 0.0f, 0.02f);
    EXPECT_NEAR(carTransform().position().z, stoppedAt, 0.05f);
    EXPECT_NEAR(wheel("FL").rpm(), 0.0f, 0.5f);
}

TEST_F(Wheels, SteeringTurnsTheCarToTheSideOfTheAngle) {
    struct Case {
        float angle;
        float side; // +1 right, −1 left
    };
    for (const Case c : {Case{20, 1}, Case{-20, -1}}) {
        // A fresh car for each angle, so the second turn does not start with the heading and speed
        // of the first.
        loadCar();
        car().setVelocity(carTransform().forward() * 8.0f);
        allWheels(60, 0);
        steer(c.angle);
        step(100);
        // Folds the yaw into −180 to 180: a left turn read as 340° becomes −20°, so multiplying by
        // `side` gives a positive number for a turn the right way.
        const float heading = std::remainder(carTransform().eulerAngles().y, 360.0f);
        EXPECT_GT(heading * c.side, 30.0f) << c.angle;
        EXPECT_GT(carTransform().position().x * c.side, 3.0f) << c.angle;
        // The mesh's axle (its spin leaves it alone) lies across the steered direction.
        const Vec3 axle = wheel("FL").worldPose().rotation * math::kRight;
        // The steer angle is relative to the body, so it adds to the heading. A dot product above
        // 0.99 leaves about 8° for the body's lean.
        const Vec3 steered = math::angleAxis(heading + c.angle, math::kUp) * math::kRight;
        EXPECT_GT(glm::dot(axle, steered), 0.99f) << c.angle;
    }
}

TEST_F(Wheels, AStretchedSidewaysSlipLetsTheCarSlideFurther) {
    auto slideFor = [this](float extremumSlip) {
        loadCar(extremumSlip);
        // Rolling forwards while thrown sideways: how far it slides to the right.
        car().setVelocity(carTransform().forward() * 15.0f + carTransform().right() * 6.0f);
        step(100);
        // The car starts above the origin, so its position is also its displacement, here
        // projected on the direction it calls right at the end.
        return glm::dot(carTransform().position(), carTransform().right());
    };
    const float gripping = slideFor(0.2f);
    // This puts the extremum beyond the asymptote slip of 0.5, so grip builds up far more slowly
    // as the car slips sideways.
    const float stretched = slideFor(1.0f);
    EXPECT_GT(gripping, 0.5f);
    EXPECT_GT(stretched, gripping * 2.0f);
}

TEST_F(Wheels, WheelsInTheAirSpinWithTheMotorAndStopWithTheBrake) {
    loadCar();
    // Height, gravity and velocity are all set so that the car hovers: the wheels never touch the
    // floor, and only motor and brake can change their spin.
    carTransform().setPosition({0, 5, 0});
    car().setUseGravity(false);
    car().setVelocity({0, 0, 0});
    wheel("RL").motorTorque = 20;
    step(5);
    EXPECT_FALSE(wheel("RL").isGrounded());
    EXPECT_FLOAT_EQ(wheel("RL").suspensionLength(), wheel("RL").suspensionDistance());
    // ½ · 20 kg · 0.35² = 1.225 kg·m²; 20 N·m for 0.1 s spins it to 1.63 rad/s.
    EXPECT_NEAR(wheel("RL").rpm(), 1.633f * 60.0f / (2.0f * glm::pi<float>()), 0.1f);
    wheel("RL").motorTorque = 0;
    wheel("RL").brakeTorque = 350;
    // In one step 350 N·m could take off 350 × 0.02 / 1.225 = 5.7 rad/s, far more than the 1.63
    // present. The brake has to end at exactly zero and not turn the wheel backwards.
    step();
    EXPECT_FLOAT_EQ(wheel("RL").rpm(), 0.0f);
}

TEST(WheelFrictionCurve, RisesToTheExtremumThenSettlesOnTheAsymptote) {
    const WheelFrictionCurve curve{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    struct Case {
        float slip;
        float value;
    };
    // Slip 0.1 is half of the extremum slip but already gives 0.75, so the rise is curved, not
    // straight. Slip 0.35 lies midway between 0.2 and 0.5 and gives 0.875, midway between 1 and
    // 0.75. The value ignores the sign of the slip.
    for (const Case c : {Case{0, 0}, Case{0.1f, 0.75f}, Case{-0.1f, 0.75f}, Case{0.2f, 1},
                         Case{0.35f, 0.875f}, Case{0.5f, 0.75f}, Case{3, 0.75f}}) {
        EXPECT_NEAR(curve.evaluate(c.slip), c.value, 1e-5f) << c.slip;
    }
    // A stretched extremum grips less at the same slip; an extremum of 0 never divides by it.
    EXPECT_LT((WheelFrictionCurve{1.0f, 1.0f, 0.5f, 0.75f, 1.0f}.evaluate(0.1f)), 0.2f);
    const WheelFrictionCurve flat{0.0f, 1.0f, 0.5f, 0.75f, 1.0f};
    EXPECT_TRUE(std::isfinite(flat.evaluate(0.1f)));
    // With the extremum at 0 there is no rise left, so even a tiny slip gets almost the full
    // value.
    EXPECT_NEAR(flat.evaluate(0.0001f), 1.0f, 1e-3f);
}

} // namespace
} // namespace turf::test
