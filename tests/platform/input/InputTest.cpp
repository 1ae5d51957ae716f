/*
 * Feeds hand-made events to Input and checks the keys, touches, mouse and gamepad state it
 * reports. Pushed events become visible through beginFrame, and the state then stands until the
 * next beginFrame. Presses and releases are therefore checked frame by frame, since they are
 * reported for one frame while a held key lasts. The helper functions build single events, and the
 * fixture supplies a 1280x720 screen for the pointer positions.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/scene/Screen.h"

namespace turf {
namespace {

InputEvent key(InputEvent::Kind kind, const char* name) {
    InputEvent e;
    e.kind = kind;
    e.key = name;
    return e;
}
// Takes y measured from the top, as events carry it; Input reports it from the bottom.
InputEvent pointer(InputEvent::Kind kind, int id, float x, float y) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = id;
    e.x = x;
    e.y = y;
    return e;
}

class InputState : public ::testing::Test {
protected:
    // The height is needed to turn y over: 700 from the top becomes 720 - 700 = 20 from the
    // bottom.
    InputState() { screen.setSize(1280, 720); }
    Screen screen;
    Input input{screen};
};

TEST_F(InputState, AKeyIsPressedForOneFrameHeldUntilReleasedAndReleasedForOneFrame) {
    const auto down = InputEvent::Kind::KeyDown, up = InputEvent::Kind::KeyUp;
    struct Frame {
        // Events pushed before one beginFrame, followed by what W must report after it. State
        // carries over from row to row, so their order matters.
        std::vector<InputEvent> pushed;
        bool held, pressed, released;
    };
    // When a press and its release arrive together, the release is held back one frame. Without
    // that, a quick tap would never be seen as held. Key names also match whatever their case, as
    // "w" and "W" show.
    const Frame frames[] = {
        {{key(down, "W")}, true, true, false},
        {{key(down, "W")}, true, false, false}, // key repeat is not a new press
        {{}, true, false, false},
        {{key(up, "W")}, false, false, true},
        {{}, false, false, false},
        {{key(down, "w"), key(up, "W")}, true, true, false}, // a tap inside one frame...
        {{}, false, false, true},                            // ...is released the next
        {{key(up, "W")}, false, false, false},               // releasing a key that is up
    };
    int n = 0;
    for (const Frame& f : frames) {
        for (const InputEvent& e : f.pushed) {
            input.push(e);
        }
        input.beginFrame();
        EXPECT_EQ(input.key("W"), f.held) << "frame " << n;
        EXPECT_EQ(input.keyDown("w"), f.pressed) << "frame " << n;
        EXPECT_EQ(input.keyUp("W"), f.released) << "frame " << n;
        EXPECT_FALSE(input.key("Space"));
        ++n;
    }
}

TEST_F(InputState, TouchesUseBottomLeftPixelsAndGoThroughTheirPhases) {
    using K = InputEvent::Kind;
    input.push(pointer(K::PointerDown, 0, 100, 700));
    input.push(pointer(K::PointerDown, 1, 900, 100));
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    // Only y is flipped: 720 - 700 = 20 here and 720 - 100 = 620 for the second finger.
    EXPECT_EQ(input.touches()[0].position, Vec2(100, 20));
    EXPECT_EQ(input.touches()[1].position, Vec2(900, 620));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);

    // Both moves fall in one frame and add up: x goes from 900 to 960, and y from 100 to 80, which
    // is 20 upwards once flipped. The delta is (60, 20).
    input.push(pointer(K::PointerMove, 1, 950, 90));
    input.push(pointer(K::PointerMove, 1, 960, 80));
    input.beginFrame();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches()[1].deltaPosition, Vec2(60, 20));

    input.push(pointer(K::PointerUp, 0, 100, 700));
    input.beginFrame();
    // The lifted finger stays for this one frame so that its Ended phase can be read.
    EXPECT_EQ(input.findTouch(0)->phase, TouchPhase::Ended);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1) << "an ended touch leaves the list a frame later";
    // The remaining finger has moved to index 0, so a place in the list is not a finger id;
    // findTouch looks up by id.
    EXPECT_EQ(input.touches()[0].fingerId, 1);
    EXPECT_EQ(input.findTouch(0), nullptr);
}

TEST_F(InputState, TheMouseIsPointerMinusOneAndNeverATouch) {
    using K = InputEvent::Kind;
    input.push(pointer(K::PointerMove, -1, 10, 10));
    input.beginFrame();
    EXPECT_EQ(input.mousePosition(), Vec2(10, 710));
    EXPECT_TRUE(input.pointerActions().empty()) << "hovering is no pointer action";

    // Press and release come in the same frame, and as with keys the release waits for the next
    // one.
    input.push(pointer(K::PointerDown, -1, 20, 20));
    input.push(pointer(K::PointerUp, -1, 20, 20));
    input.beginFrame();
    EXPECT_TRUE(input.mouseButtonDown());
    EXPECT_TRUE(input.mouseButton());
    EXPECT_EQ(input.touchCount(), 0);
    input.beginFrame();
    EXPECT_TRUE(input.mouseButtonUp());
    EXPECT_FALSE(input.mouseButton());
    // The held-back Up is the sole action of this frame, so the Down was reported in the frame
    // before.
    ASSERT_EQ(input.pointerActions().size(), 1u);
    EXPECT_EQ(input.pointerActions()[0].kind, PointerAction::Kind::Up);
    EXPECT_EQ(input.pointerActions()[0].pointerId, -1);
}

TEST_F(InputState, ComponentsReachTheNewestInput) {
    EXPECT_EQ(Input::current(), &input);
    {
        // A newer Input takes over as the current one while it lives, and the older one is back in
        // place once it is destroyed.
        Screen other;
        Input nested(other);
        EXPECT_EQ(&Input::of(), &nested);
    }
    EXPECT_EQ(&Input::of(), &input);
}

// An axis event carries the axis name in key and its value in x.
InputEvent padAxis(const char* name, float value) {
    InputEvent e;
    e.kind = InputEvent::Kind::GamepadAxis;
    e.key = name;
    e.x = value;
    return e;
}

TEST_F(InputState, PadAxesPastHalfWayReadAsButtonsAndAnUnpluggedPadLetsGoOfEverything) {
    input.push(padAxis("righttrigger", 0.8f));
    input.push(padAxis("leftx", -0.3f));
    // Pad buttons arrive as ordinary key events whose name starts with "Gamepad ".
    input.push(key(InputEvent::Kind::KeyDown, "Gamepad a"));
    input.beginFrame();
    EXPECT_TRUE(input.keyDown("Gamepad righttrigger"));
    EXPECT_FLOAT_EQ(input.gamepadAxis(GamepadAxis::RightTrigger), 0.8f);
    EXPECT_FALSE(input.key("Gamepad leftx-")) << "a stick short of half way is no button";
    EXPECT_EQ(input.lastDevice(), InputDevice::Gamepad);

    // A single event must release the button and the trigger, and bring the left stick from -0.3
    // back to 0.
    InputEvent lost;
    lost.kind = InputEvent::Kind::GamepadLost;
    input.push(lost);
    input.beginFrame();
    EXPECT_TRUE(input.keyUp("Gamepad a"));
    EXPECT_TRUE(input.keyUp("Gamepad righttrigger"));
    EXPECT_EQ(input.gamepadAxis(GamepadAxis::LeftX), 0.0f);

    // The last device follows the newest event, here from the pad to a finger and then to the
    // keyboard.
    input.push(pointer(InputEvent::Kind::PointerDown, 0, 10, 10));
    input.beginFrame();
    EXPECT_EQ(input.lastDevice(), InputDevice::Touch);
    input.push(key(InputEvent::Kind::KeyDown, "Q"));
    input.beginFrame();
    EXPECT_EQ(input.lastDevice(), InputDevice::KeyboardMouse);
}

} // namespace
} // namespace turf
