/*
 * Checks scripted input from the text of a file to the state a game sees. A script holds timed
 * events, read from JSON lines or added in code, and pump hands those that are due to an Input.
 * beginFrame must follow before they show. Parsing tests cover order, field values and errors that
 * name file and line, while replay tests drive a real Input frame by frame.
 */
#include "platform/input/ScriptedInput.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputError.h"
#include "platform/scene/Screen.h"
#include "support/TempDir.h"

namespace turf {
namespace {

TEST(ScriptedInputFile, ParsesEveryKindInTimeOrderSkippingBlankAndCommentLines) {
    std::istringstream file(R"(# a tap, then W held for half a second
{"t": 1.5, "kind": "pointer-down", "id": 0, "x": 640, "y": 360}

{"t": 2.0, "kind": "key-down", "key": "W"}
{"t": 1.6, "kind": "pointer-move", "x": 700.5, "y": 360}
{"t": 1.6, "kind": "pointer-up", "id": -1, "x": 700, "y": 360}
{"t": 2.5, "kind": "key-up", "key": "W"}
)");
    ScriptedInput script = ScriptedInput::parse(file, "tap.jsonl");
    // Seven lines give five events, as the comment and the blank line are dropped.
    ASSERT_EQ(script.pendingCount(), 5u);

    // The screen comes first because the input is built on it.
    struct Recorder {
        Screen screen;
        Input input{screen};
    } rec;
    EXPECT_EQ(script.pump(1.49, rec.input), 0);
    // An event is due when its time equals the pump time, so this takes the one at 1.5 and both at
    // 1.6. The key press at 2.0 stays, although the file lists it before them.
    EXPECT_EQ(script.pump(1.6, rec.input), 3);
    EXPECT_EQ(script.nextTime(), 2.0);
    EXPECT_EQ(script.pump(10, rec.input), 2);
    EXPECT_TRUE(script.empty());
}

TEST(ScriptedInputFile, LinesOutOfTimeOrderAreSortedKeepingTheFileOrderOfEqualTimes) {
    std::istringstream file(R"({"t": 2, "kind": "pointer-up", "id": 3, "x": 40, "y": 0}
{"t": 1, "kind": "pointer-down", "id": 3, "x": 10, "y": 0}
{"t": 0.5, "kind": "key-down", "key": "W"}
{"t": 1, "kind": "pointer-move", "id": 3, "x": 20, "y": 0}
{"t": 1, "kind": "pointer-move", "id": 3, "x": 30, "y": 0}
)");
    ScriptedInput script = ScriptedInput::parse(file, "shuffled.jsonl");
    Screen screen;
    Input input(screen);
    EXPECT_EQ(script.pump(0.5, input), 1);
    // Takes the press and the two moves at time 1; the release at 2 stays behind although it is
    // the first line of the file.
    EXPECT_EQ(script.pump(1, input), 3);
    input.beginFrame();
    std::vector<float> xs;
    for (const PointerAction& a : input.pointerActions()) {
        xs.push_back(a.position.x);
    }
    // Equal times must keep their file order. If sorting swapped the moves, the finger would jump
    // to 30 and back to 20.
    EXPECT_EQ(xs, (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(script.nextTime(), 2.0);
}

TEST(ScriptedInputFile, ABadLineIsAnErrorNamingTheFileAndLine) {
    // Pairs a bad line with a piece of the message it must cause. Some sit just past a limit:
    // 2147483648 is one more than a 32-bit int holds, 1e39 fits a double but not a float, 1e999
    // fits neither, and 300 nested brackets exceed the 256 levels allowed.
    const std::pair<std::string, const char*> bad[] = {
        {R"({"t": 1, "kind": "pointer-down", "x": 1, "y": 2)", "not valid JSON"},
        {R"([1, 2])", "expected a JSON object"},
        {R"({"kind": "key-down", "key": "W"})", "\"t\""},
        {R"({"t": -1, "kind": "key-down", "key": "W"})", "\"t\""},
        {R"({"t": 1, "kind": "tap", "x": 1, "y": 2})", "unknown kind 'tap'"},
        {R"({"t": 1, "kind": "pointer-down", "x": 1})", "\"y\""},
        {R"({"t": 1, "kind": "pointer-down", "x": "1", "y": 2})", "\"x\""},
        {R"({"t": 1, "kind": "pointer-down", "id": 0.5, "x": 1, "y": 2})", "\"id\""},
        {R"({"t": 1, "kind": "key-up"})", "\"key\""},
        {R"({"t": 1, "kind": "key-up", "key": "W", "x": 3})", "unexpected field 'x'"},
        {R"({"t": 1e999, "kind": "key-up", "key": "W"})", "at t: the number 1e999 is too large"},
        {R"({"t": 1, "kind": "pointer-down", "id": 2147483648, "x": 1, "y": 2})",
         "-2147483648 to 2147483647"},
        {R"({"t": 1, "kind": "pointer-down", "x": 1e39, "y": 2})", "\"x\""},
        {R"({"t": 1, "kind": "gamepad-button", "button": "z", "pressed": true})", "\"button\""},
        {R"({"t": 1, "kind": "gamepad-button", "button": "a", "pressed": 1})", "\"pressed\""},
        {R"({"t": 1, "kind": "gamepad-button", "button": "a", "pressed": true, "value": 1})",
         "unexpected field 'value'"},
        {R"({"t": 1, "kind": "gamepad-axis", "axis": "leftz", "value": 0})", "\"axis\""},
        {R"({"t": 1, "kind": "gamepad-axis", "axis": "leftx", "value": 1.5})", "\"value\""},
        {R"({"t": 1, "kind": "key-up", "key": )" + std::string(300, '[') + std::string(300, ']') + "}",
         "deeper than 256 levels"},
    };
    for (const auto& [line, message] : bad) {
        // A good line and a blank one come first, so the bad line is number 3. This shows that
        // skipped lines still count.
        std::istringstream file(std::string(R"({"t": 0, "kind": "key-down", "key": "A"})") + "\n\n" + line +
                                "\n");
        try {
            ScriptedInput::parse(file, "autopilot.jsonl");
            ADD_FAILURE() << line << " was accepted";
        } catch (const ScriptedInputError& e) {
            EXPECT_EQ(e.line(), 3) << line;
            EXPECT_EQ(e.file(), "autopilot.jsonl");
            const std::string what = e.what();
            // rfind from position 0 can match only at the start, so this tests that the message
            // begins with file and line.
            EXPECT_EQ(what.rfind("autopilot.jsonl:3: ", 0), 0u) << what;
            EXPECT_NE(what.find(message), std::string::npos) << what;
        }
    }
}

TEST(ScriptedInputFile, LoadingAMissingOrBrokenFileFailsBeforeAnythingRuns) {
    // A file that cannot be opened gives the same exception type as one with a bad line, so
    // callers need one handler.
    EXPECT_THROW(ScriptedInput::loadFile("/nonexistent/input.jsonl"), ScriptedInputError);

    test::TempDir dir;
    const std::string path = dir.file("broken-input.jsonl");
    // The first line is valid and the second is not; loading must fail as a whole rather than
    // return the good event.
    std::ofstream(path) << R"({"t": 0.5, "kind": "key-down", "key": "Space"})"
                        << "\n"
                        << "oops\n";
    try {
        ScriptedInput::loadFile(path);
        ADD_FAILURE() << "accepted";
    } catch (const ScriptedInputError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(path + ":2: ", 0), 0u) << e.what();
    }
}

TEST(ScriptedInputTiming, EventsComeDueOnSummedFrameTimes) {
    Screen screen;
    Input input(screen);
    ScriptedInput script;
    script.keyDown(1.0, "W");
    script.keyUp(1.0, "W"); // same time: stays after the press
    double time = 0;
    int frames = 0;
    // Both events share a time, so one pump takes them together and ends the loop.
    while (script.pendingCount() == 2) {
        // The float nearest to 1/60 is slightly larger than 1/60, so 60 steps add up to just over
        // 1.0 while 59 reach only about 0.983. The events therefore come due on frame 60.
        time += static_cast<double>(1.0f / 60.0f);
        script.pump(time, input);
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    EXPECT_TRUE(script.empty());
    // pump has only queued the events. The first beginFrame shows the press, and the release from
    // the same moment follows in the second.
    input.beginFrame();
    EXPECT_TRUE(input.keyDown("W"));
    input.beginFrame();
    EXPECT_TRUE(input.keyUp("W"));
}

TEST(ScriptedInputFile, EachLineBecomesTheEventItDescribes) {
    using K = InputEvent::Kind;
    // The expected event lists kind, time, pointer id, x, y and key in that order. Fields a line
    // does not mention keep their defaults, so a pointer line without an id means pointer 0.
    const struct {
        const char* line;
        InputEvent event;
    } cases[] = {
        {R"({"t": 1.5, "kind": "pointer-down", "id": 2, "x": 640, "y": 360})",
         {K::PointerDown, 1.5, 2, 640, 360, ""}},
        // Times keep double precision: the autopilot writes long runs.
        {R"({"t": 0.1, "kind": "pointer-move", "id": 2, "x": 700.5, "y": 12.25})",
         {K::PointerMove, 0.1, 2, 700.5f, 12.25f, ""}},
        {R"({"t": 2.7, "kind": "pointer-up", "id": -1, "x": 3, "y": 4})", {K::PointerUp, 2.7, -1, 3, 4, ""}},
        {R"({"t": 123456.789, "kind": "pointer-down", "x": 9, "y": 1})",
         {K::PointerDown, 123456.789, 0, 9, 1, ""}},
        {R"({"t": 0, "kind": "key-down", "key": "Left Shift"})", {K::KeyDown, 0, 0, 0, 0, "Left Shift"}},
        {R"({"t": 1.1, "kind": "key-up", "key": "W"})", {K::KeyUp, 1.1, 0, 0, 0, "W"}},
        // Pad buttons are held as keys; axes carry their value in x.
        {R"({"t": 3, "kind": "gamepad-button", "button": "start", "pressed": true})",
         {K::KeyDown, 3, 0, 0, 0, "Gamepad start"}},
        {R"({"t": 3.5, "kind": "gamepad-button", "button": "a", "pressed": false})",
         {K::KeyUp, 3.5, 0, 0, 0, "Gamepad a"}},
        {R"({"t": 4, "kind": "gamepad-axis", "axis": "leftx", "value": -0.75})",
         {K::GamepadAxis, 4, 0, -0.75f, 0, "leftx"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const InputEvent e = ScriptedInput::parseLine(c.line, "one.jsonl", 1);
        EXPECT_EQ(e.kind, c.event.kind);
        // Compared exactly: a time that passed through a float would come back from 123456.789 as
        // a different number.
        EXPECT_EQ(e.time, c.event.time);
        EXPECT_EQ(e.pointerId, c.event.pointerId);
        // Exact comparison works for the coordinates, as values like 700.5, 12.25 and -0.75 have
        // exact binary forms.
        EXPECT_EQ(e.x, c.event.x);
        EXPECT_EQ(e.y, c.event.y);
        EXPECT_EQ(e.key, c.event.key);
    }
}

// A finger, the mouse and a key pressed, moved and released by a file, as the game's
// input then reports them (bottom-left pixels on a 1280x720 screen).
TEST(ScriptedInputFile, AReplayedFilePressesMovesAndReleasesFingerMouseAndKey) {
    std::istringstream file(R"({"t": 0.1, "kind": "pointer-down", "id": 3, "x": 100, "y": 700}
{"t": 0.1, "kind": "pointer-down", "id": -1, "x": 50, "y": 60}
{"t": 0.1, "kind": "key-down", "key": "Space"}
{"t": 0.2, "kind": "pointer-move", "id": 3, "x": 130, "y": 650}
{"t": 0.3, "kind": "pointer-up", "id": 3, "x": 140, "y": 640}
{"t": 0.3, "kind": "pointer-up", "id": -1, "x": 55, "y": 65}
{"t": 0.3, "kind": "key-up", "key": "Space"}
)");
    ScriptedInput script = ScriptedInput::parse(file, "replay.jsonl");
    Screen screen;
    screen.setSize(1280, 720);
    Input input(screen);
    // Plays one game frame. Pumping must come before beginFrame, or the events would show a frame
    // late.
    const auto frameAt = [&](double t) {
        script.pump(t, input);
        input.beginFrame();
    };

    frameAt(0.1);
    // Two pointers went down, but id -1 is the mouse and is kept out of the touches.
    ASSERT_EQ(input.touchCount(), 1) << "the mouse is no finger";
    EXPECT_EQ(input.touches()[0].fingerId, 3);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].position, Vec2(100, 20));
    EXPECT_TRUE(input.mouseButtonDown());
    EXPECT_EQ(input.mousePosition(), Vec2(50, 660));
    EXPECT_TRUE(input.keyDown("Space"));

    frameAt(0.2);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches()[0].position, Vec2(130, 70));
    // x goes from 100 to 130, and the flipped y from 20 to 70, which gives (30, 50).
    EXPECT_EQ(input.touches()[0].deltaPosition, Vec2(30, 50));
    // No mouse event falls in this frame, so the button stays held but no longer counts as newly
    // pressed.
    EXPECT_TRUE(input.mouseButton());
    EXPECT_FALSE(input.mouseButtonDown());
    EXPECT_TRUE(input.key("Space"));
    EXPECT_FALSE(input.keyDown("Space"));

    frameAt(0.3);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    // The release carries its own position, so the finger ends at (140, 720 - 640 = 80) without a
    // separate move.
    EXPECT_EQ(input.touches()[0].position, Vec2(140, 80));
    EXPECT_TRUE(input.mouseButtonUp());
    EXPECT_FALSE(input.mouseButton());
    // The mouse likewise takes its position from the release: 720 - 65 = 655.
    EXPECT_EQ(input.mousePosition(), Vec2(55, 655));
    EXPECT_TRUE(input.keyUp("Space"));
    EXPECT_FALSE(input.key("Space"));

    // Nothing is due any more, but one further frame is needed for the ended touch to leave the
    // list.
    frameAt(0.4);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(script.empty());
}

} // namespace
} // namespace turf
