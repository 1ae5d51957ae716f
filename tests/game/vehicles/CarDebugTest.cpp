/*
 * Drives the car through a fixed script of key presses and prints its position, angles, speed and
 * drift figures after each stretch, to be read by eye. It asserts nothing in its own body.
 */
#include <cstdio>

#include "CarFixture.h"
namespace turf::test {
TEST_F(CarFixture, Debug) {
    getIn();
    auto print = [&](const char* tag) {
        auto p = carTransform().position();
        auto e = carTransform().eulerAngles();
        std::printf("%s p %.2f %.2f %.2f yaw %.1f pitch %.1f roll %.1f speed %.2f kmh %.1f thr %.2f lx %.2f "
                    "drift %.2f slip %.3f scr %d\n",
                    tag, p.x, p.y, p.z, e.y, e.x, e.z, forwardSpeed(), car().carSpeed, car().throttleAxis,
                    car().localVelocityX, car().driftingAxis,
                    wheel("RearLeft").sidewaysFriction().extremumSlip, 0);
    };
    print("in");
    key("W", true);
    for (int i = 0; i < 8; ++i) {
        game.frames(50);
        print("W");
    }
    // W stays down through the drift and the recovery that follows. Stretches of 10 frames catch
    // quick changes that 50 would skip over.
    key("D", true);
    key("Space", true);
    for (int i = 0; i < 10; ++i) {
        game.frames(10);
        print("D+Space");
    }
    key("Space", false);
    key("D", false);
    for (int i = 0; i < 10; ++i) {
        game.frames(10);
        print("W");
    }
    key("W", false);
    for (int i = 0; i < 10; ++i) {
        game.frames(25);
        print("coast");
    }
}
} // namespace turf::test
