#include "platform/input/ScriptedInput.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputError.h"
#include "platform/scene/Screen.h"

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
    ASSERT_EQ(script.pendingCount(), 5u);

    struct Recorder {
        Screen screen;
        Input input{screen};
    } rec;
    EXPECT_EQ(script.pump(1.49, rec.input), 0);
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
    EXPECT_EQ(script.pump(1, input), 3);
    input.beginFrame();
    std::vector<float> xs;
    for (const PointerAction& a : input.pointerActions()) {
        xs.push_back(a.position.x);
    }
    EXPECT_EQ(xs, (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(script.nextTime(), 2.0);
}

TEST(ScriptedInputFile, ABadLineIsAnErrorNamingTheFileAndLine) {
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
        {R"({"t": 1, "kind": "key-up", "key": )" + std::string(300, '[') + std::string(300, ']') + "}",
         "deeper than 256 levels"},
    };
    for (const auto& [line, message] : bad) {
        std::istringstream file(std::string(R"({"t": 0, "kind": "key-down", "key": "A"})") + "\n\n" + line +
                                "\n");
        try {
            ScriptedInput::parse(file, "autopilot.jsonl");
            ADD_FAILURE() << line << " was accepted";
        } catch (const ScriptedInputError& e) {
            EXPECT_EQ(e.line(), 3) << line;
            EXPECT_EQ(e.file(), "autopilot.jsonl");
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("autopilot.jsonl:3: ", 0), 0u) << what;
            EXPECT_NE(what.find(message), std::string::npos) << what;
        }
    }
}

TEST(ScriptedInputFile, LoadingAMissingOrBrokenFileFailsBeforeAnythingRuns) {
    EXPECT_THROW(ScriptedInput::loadFile("/nonexistent/input.jsonl"), ScriptedInputError);

    const std::string path = ::testing::TempDir() + "/broken-input.jsonl";
    std::ofstream(path) << R"({"t": 0.5, "kind": "key-down", "key": "Space"})"
                        << "\n"
                        << "oops\n";
    try {
        ScriptedInput::loadFile(path);
        ADD_FAILURE() << "accepted";
    } catch (const ScriptedInputError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(path + ":2: ", 0), 0u) << e.what();
    }
    std::remove(path.c_str());
}

TEST(ScriptedInputTiming, EventsComeDueOnSummedFrameTimes) {
    Screen screen;
    Input input(screen);
    ScriptedInput script;
    script.keyDown(1.0, "W");
    script.keyUp(1.0, "W"); // same time: stays after the press
    double time = 0;
    int frames = 0;
    while (script.pendingCount() == 2) {
        time += static_cast<double>(1.0f / 60.0f);
        script.pump(time, input);
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    EXPECT_TRUE(script.empty());
    input.beginFrame();
    EXPECT_TRUE(input.keyDown("W"));
    input.beginFrame();
    EXPECT_TRUE(input.keyUp("W"));
}

} // namespace
} // namespace turf
