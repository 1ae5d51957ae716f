/*
 * Checks getting into and out of the car: who has the on-screen controls and the camera, where the
 * player is kept meanwhile, and what happens to a capture when its player boards. Boarding moves
 * the player to a fixed parking position, disables walking and enables the car; leaving puts the
 * player at the car's exit point and reverses the rest. The tests tap the enter and exit buttons,
 * run frames and then read the components by object name.
 */
#include <vector>

#include "CarFixture.h"
#include "game/territory/HoodBehaviour.h"
#include "game/vehicles/PlayerCameraController.h"
#include "platform/render/CameraRig.h"

namespace turf::test {
namespace {

class CarBoarding : public CarFixture {
protected:
    Rigidbody& playerBody() { return game.component<Rigidbody>("Player"); }
    CameraRig& rig() { return game.component<CameraRig>("CameraRig"); }
    Vec3 exitPoint() { return game.object("CarExitPoint").transform().position(); }
};

TEST_F(CarBoarding, TheEnterButtonShowsOnlyStrictlyWithinSixMetres) {
    game.frames(30);
    playerBody().setIsKinematic(true); // stays exactly where it is put
    struct Case {
        float distance;
        bool shown;
    };
    // 5.99 and 6.0 sit on either side of the limit, with the limit itself out of reach. Ending on
    // 3.0 shows that the button and the detected car come back after they were cleared.
    for (const Case c : {Case{5.99f, true}, Case{6.0f, false}, Case{20.0f, false}, Case{3.0f, true}}) {
        player().transform().setPosition(carTransform().position() + Vec3(c.distance, 0, 0));
        game.frames(2);
        EXPECT_EQ(shown("CarEnterButton"), c.shown) << c.distance;
        EXPECT_EQ(game.component<PlayerCarDetector>("Player").CarController() == &car(), c.shown)
            << c.distance;
    }
    EXPECT_FALSE(shown("CarExitButton"));
    EXPECT_FALSE(shown("CarControls"));
}

TEST_F(CarBoarding, GettingInParksThePlayerOutOfSightAndHandsTheScreenAndCameraToTheCar) {
    getIn();
    EXPECT_TRUE(car().enabled());
    EXPECT_FALSE(game.component<PlayerMovement>("Player").enabled()) << "the hub switched the player off";
    EXPECT_FALSE(shown("Joystick")) << "walking controls hide";
    EXPECT_FALSE(shown("CarEnterButton"));
    EXPECT_TRUE(shown("CarExitButton"));
    EXPECT_TRUE(shown("CarControls"));
    EXPECT_EQ(rig().follow().get(), &carTransform());
    EXPECT_EQ(rig().lookAt().get(), &carTransform());
    EXPECT_EQ(rig().shoulderOffset(), car().CameraPosition);

    // Parked, not falling: two seconds later the player is still where it was put.
    game.frames(100);
    // Two seconds of free fall would carry the player about 20 m down under ordinary gravity, so a
    // body left to fall could not pass this.
    EXPECT_TRUE(math::approximatelyEqual(player().transform().position(),
                                         RavoltCarController::kParkedPlayerPosition));
    EXPECT_EQ(playerBody().velocity(), Vec3(0.0f));
}

TEST_F(CarBoarding, GettingOutPutsThePlayerAtTheExitPointAndGivesEverythingBack) {
    getIn();
    hold("W", 1.0f);
    key("W", true); // still on the throttle when the exit is tapped
    game.frame();
    // Taken before the tap, since the point travels with the car, which is still rolling.
    const Vec3 exit = exitPoint();
    click("CarExitButton");
    EXPECT_TRUE(math::approximatelyEqual(player().transform().position(), exit));
    EXPECT_FALSE(car().enabled());
    EXPECT_TRUE(game.component<PlayerMovement>("Player").enabled());
    EXPECT_TRUE(shown("Joystick"));
    EXPECT_EQ(rig().follow().get(), &player().transform());
    EXPECT_EQ(rig().shoulderOffset(), game.component<PlayerCameraController>("CameraRig").cameraOffset);
    game.frame();
    EXPECT_FALSE(shown("CarExitButton"));
    EXPECT_FALSE(shown("CarControls"));
    EXPECT_FALSE(playerBody().isKinematic()) << "the player walks again";

    // The empty car does not drive on with the pedal that was held: it coasts to a stop.
    EXPECT_EQ(wheel("RearLeft").motorTorque, 0.0f);
    // W stays down through all 250 frames, about five seconds, so coming to rest shows that the
    // pedal no longer reaches the car.
    game.frames(250);
    EXPECT_LT(glm::length(carBody().velocity()), 0.01f);
    EXPECT_FALSE(car().isInvoking("DecelerateCar")) << "the slow-down ended by itself";
    key("W", false);
}

TEST_F(CarBoarding, StaleClicksDoNothing) {
    // A tap can arrive while its button is hidden, so the tap's effect must depend on the current
    // state and not on what is visible. The test tries three such states: on foot, out of reach
    // and already driving.
    game.frames(30);
    click("CarExitButton"); // on foot
    EXPECT_FALSE(car().enabled());
    EXPECT_TRUE(game.component<PlayerMovement>("Player").enabled());

    player().transform().setPosition({-20, 0.05f, 0});
    game.frames(2);
    click("CarEnterButton"); // out of reach, button hidden but tapped anyway
    EXPECT_FALSE(car().enabled());
    // The player's own car reference stays empty as well, so the refused tap left no half-finished
    // boarding behind.
    EXPECT_FALSE(game.component<PlayerCar>("Player").CarController());

    player().transform().setPosition({0, 0.05f, 0});
    getIn();
    click("CarEnterButton"); // while driving: detection is stopped and cleared
    EXPECT_TRUE(math::approximatelyEqual(player().transform().position(),
                                         RavoltCarController::kParkedPlayerPosition));
    EXPECT_FALSE(game.component<PlayerCarDetector>("Player").CarController());
}

TEST_F(CarBoarding, GettingInInsideAZoneCancelsItsCaptureAndGettingOutIntoOneRestartsIt) {
    std::vector<std::string> heard;
    // Both handlers write to the local `heard` by reference for as long as they are registered.
    // The value that add returns is what remove needs at the end.
    const auto started =
        HoodCaptureChannel::OnHoodCatchStarted.add([&](HoodBehaviour*) { heard.push_back("started"); });
    const auto canceled = HoodCaptureChannel::OnHoodCatchCanceled.add([&] { heard.push_back("canceled"); });
    game.frames(30);
    const Vec3 lot = game.object("Lot").transform().position();
    player().transform().setPosition(lot + Vec3(0, 0.05f, 0));
    // The car is 3 m off on each ground axis, about 4.2 m from the player, so it is within the
    // six-metre reach while the player stands in the zone.
    carTransform().setPosition(lot + Vec3(-3, 0, 3));
    game.frames(30);
    // The list is compared whole, so a repeated event would fail as surely as a missing one.
    ASSERT_EQ(heard, (std::vector<std::string>{"started"}));
    EXPECT_TRUE(game.component<HoodBehaviour>("Lot").IsCatching());

    // Boarding takes the player to the parking position and so out of the zone, which ends the
    // capture just as walking out does.
    click("CarEnterButton");
    game.frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "canceled"}));

    // The car stands in the zone, so its exit point does too.
    click("CarExitButton");
    game.frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "canceled", "started"}));
    HoodCaptureChannel::OnHoodCatchStarted.remove(started);
    HoodCaptureChannel::OnHoodCatchCanceled.remove(canceled);
}

} // namespace
} // namespace turf::test
