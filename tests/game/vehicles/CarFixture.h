#pragma once
// The CarTest scene: a stand-in player 5.3 m from the city's car on a flat lot, the
// driving panel and boarding buttons, the camera rig, one hood zone to the west. Keys are
// held and released through the game's input, buttons clicked as a tap would.

#include <string>

#include <gtest/gtest.h>

#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerMovement.h"
#include "game/vehicles/PlayerCar.h"
#include "game/vehicles/PlayerCarDetector.h"
#include "game/vehicles/RavoltCarController.h"
#include "platform/input/InputEvent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Button.h"
#include "support/GameWorld.h"

namespace turf::test {

class CarFixture : public ::testing::Test {
protected:
    // Frames from a key's press (or release) to the car acting on it: the button reads
    // the key in its frame step, which runs after the car's.
    static constexpr int kPedalFrames = 2;

    void SetUp() override { game.loadFile(TURF_TEST_ASSETS "/scenes/CarTest.json"); }

    RavoltCarController& car() { return game.component<RavoltCarController>("Car"); }
    Rigidbody& carBody() { return game.component<Rigidbody>("Car"); }
    Transform& carTransform() { return game.object("Car").transform(); }
    WheelCollider& wheel(const std::string& name) { return game.component<WheelCollider>(name + "Collider"); }
    GameObject& player() { return game.object("Player"); }
    bool shown(const std::string& name) { return game.object(name).activeSelf(); }
    float forwardSpeed() { return glm::dot(carBody().velocity(), carTransform().forward()); }

    void key(const std::string& name, bool down) {
        InputEvent e;
        e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.key = name;
        game.input.push(e);
    }
    void hold(const std::string& name, float seconds) {
        key(name, true);
        game.frames(static_cast<int>(seconds / 0.02f));
        key(name, false);
    }
    void click(const std::string& button) { game.component<Button>(button).click(); }
    // Settles the car on its springs and gets in.
    void getIn() {
        game.frames(30);
        ASSERT_TRUE(shown("CarEnterButton"));
        click("CarEnterButton");
        game.frame();
    }

    GameWorld game;
};

} // namespace turf::test
