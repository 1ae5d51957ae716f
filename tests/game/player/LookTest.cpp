#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "game/player/FixedTouchField.h"
#include "game/player/PlayerLook.h"
#include "platform/render/Camera.h"

namespace turf::test {
namespace {

// Dragging over the look area of the city, with the walking thumb on the joystick.
class LookTest : public PlayFixture {
protected:
    static constexpr Vec2 kLookPoint{900, 400}; // inside the look area, clear of the buttons

    FixedTouchField& field() { return game.component<FixedTouchField>("TouchField"); }
    float yaw() { return game.object("CameraRoot").transform().eulerAngles().y; }
    Transform& camera() { return Camera::main()->transform(); }
    // Holds a finger on the look area and drags it up by `step` pixels every frame.
    void dragUp(int frames, float step) {
        press(1, kLookPoint);
        game.frame();
        for (int i = 1; i <= frames; ++i) {
            drag(1, kLookPoint + Vec2(0, step * static_cast<float>(i)));
            game.frame();
        }
    }
};

TEST_F(LookTest, TheLookFingerKeepsWorkingWhenTheWalkingFingerLifts) {
    press(0, centreOf("Joystick"));
    game.frame();
    press(1, kLookPoint);
    game.frames(2);
    lift(0, centreOf("Joystick"));
    const float before = yaw();
    game.frames(2); // the lifted touch leaves the list in the second frame
    EXPECT_EQ(field().TouchDist, Vec2(0.0f)) << "a finger at rest reports no drag";
    EXPECT_NEAR(yaw(), before, 1e-3f) << "the view did not jump";
    drag(1, kLookPoint + Vec2(30, 0));
    game.frame();
    EXPECT_EQ(field().TouchDist, Vec2(30, 0)) << "the look finger is still the one read";
}

TEST_F(LookTest, TheViewTurnsInTheSameFrameAsTheDrag) {
    press(1, kLookPoint);
    game.frame();
    const float before = yaw();
    drag(1, kLookPoint + Vec2(24, 0));
    game.frame();
    // sensitivity 2.5 × 24 px × 0.02 s
    EXPECT_NEAR(yaw() - before, 1.2f, 1e-3f);
    game.frame();
    EXPECT_NEAR(yaw() - before, 1.2f, 1e-3f) << "and not again in the next frame";
}

TEST_F(LookTest, AnUpwardDragRaisesTheCameraWithinItsRange) {
    const PlayerLook& look = game.component<PlayerLook>("CameraRoot");
    const float rest = camera().localPosition().y;
    dragUp(4, 6);
    const float raised = camera().localPosition().y;
    EXPECT_GT(raised, rest) << "the vertical look moved the camera";
    game.frames(5);
    EXPECT_NEAR(camera().localPosition().y, raised, 1e-4f) << "and the camera rig kept it there";
    dragUp(60, 40);
    EXPECT_NEAR(camera().localPosition().y, look.cameraYLookRange.y, 1e-4f) << "up to the top of its range";
}

} // namespace
} // namespace turf::test
