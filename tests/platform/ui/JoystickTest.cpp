/*
 * Drags a Joystick with scripted touches and checks its direction, its knob and when it lets go.
 * The fixture leaves pointer 0 held down past the right edge, and each test carries on from that
 * state. Script positions count y from the top of the screen, while the stick's vertical reading
 * and the knob's position count upwards.
 */
#include "platform/ui/Joystick.h"

#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "platform/ui/RectTransform.h"

namespace turf {
namespace {

// A 200×200 joystick centred 200 px from the lower-left corner of a 1920×1080 screen:
// from the top of the screen its centre is at (200, 880).
constexpr const char* kScene = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Stick", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
             "anchoredPosition": [200, 200], "sizeDelta": [200, 200]},
            {"type": "Image"},
            {"type": "Joystick", "handle": "@Knob", "deadZone": 0.1}],
         "children": [{"id": "Knob", "name": "Knob", "components": [
            {"type": "RectTransform", "sizeDelta": [80, 80]}, {"type": "Image"}]}]}]}]})";

class JoystickDrag : public ::testing::Test {
protected:
    // The frame comes before the touches are queued, and nothing here releases pointer 0. The last
    // move ends 250 right of the centre, well beyond the stick's half width of 100.
    void SetUp() override {
        ui.load(kScene);
        ui.frame();
        ui.script.pointerDown(ui.now() + 0.02, 0, 200, 880);
        ui.script.pointerMove(ui.now() + 0.04, 0, 290, 880);
        ui.script.pointerMove(ui.now() + 0.06, 0, 450, 880); // past the edge
        ui.play();
    }
    Joystick& stick() { return ui.get<Joystick>("Stick"); }
    test::UiTestWorld ui;
};

TEST_F(JoystickDrag, DraggingRightReadsFullRightAndMovesTheKnob) {
    EXPECT_NEAR(stick().horizontal(), 1.0f, 1e-4f);
    EXPECT_NEAR(stick().vertical(), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(stick().direction()), 1.0f, 1e-4f);
    // The knob stops at 100, the stick's half width, though the finger is 250 away.
    EXPECT_EQ(ui.get<RectTransform>("Knob").anchoredPosition(), Vec2(100, 0));

    // The offset is 50 right and 50 up, and 50 / 100 gives 0.5 on each axis. The dead zone of 0.1
    // is not subtracted from readings outside it.
    ui.script.pointerMove(ui.now() + 0.02, 0, 250, 830); // up-right, half way
    ui.play();
    EXPECT_NEAR(stick().horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick().vertical(), 0.5f, 1e-4f);
    // The offset (5, 2) divided by 100 has a length of about 0.054, below the dead zone of 0.1, so
    // the reading is exactly zero.
    ui.script.pointerMove(ui.now() + 0.02, 0, 205, 878); // inside the dead zone
    ui.play();
    EXPECT_EQ(stick().direction(), Vec2(0.0f));
}

TEST_F(JoystickDrag, ReleasingReadsZeroAndCentresTheKnob) {
    ui.script.pointerUp(ui.now() + 0.02, 0, 450, 880);
    ui.play();
    EXPECT_EQ(stick().direction(), Vec2(0.0f));
    EXPECT_FALSE(stick().isHeld());
    EXPECT_EQ(ui.get<RectTransform>("Knob").anchoredPosition(), Vec2(0.0f));
}

TEST_F(JoystickDrag, SwitchingItOffLetsGoAndIgnoresTouchesUntilANewPress) {
    // The direction must drop to zero at once, without waiting for a frame.
    stick().setEnabled(false);
    EXPECT_EQ(stick().direction(), Vec2(0.0f));
    ui.script.pointerMove(ui.now() + 0.02, 0, 300, 880);
    ui.script.pointerUp(ui.now() + 0.04, 0, 300, 880);
    // Pointer 1 goes down while the stick is off and stays down. Switching the stick on again must
    // not adopt it, or the direction would read 0.9.
    ui.script.pointerDown(ui.now() + 0.06, 1, 290, 880);
    ui.play();
    EXPECT_EQ(stick().direction(), Vec2(0.0f));

    stick().setEnabled(true);
    EXPECT_EQ(stick().direction(), Vec2(0.0f)) << "the old drag does not come back";
    // A new pointer presses 90 left of the centre, so the press alone, with no move, reads -90 /
    // 100 = -0.9.
    ui.script.pointerDown(ui.now() + 0.02, 2, 110, 880);
    ui.play();
    EXPECT_NEAR(stick().horizontal(), -0.9f, 1e-4f);
}

} // namespace
} // namespace turf
