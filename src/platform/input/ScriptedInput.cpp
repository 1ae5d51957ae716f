/*
 * Reads scripted input lines into events and hands them to Input when their time comes. Loading
 * parses the lines one by one, sorts the result once by time and stores it in a queue; events
 * added by code are inserted at their sorted place instead. pump() relies on that order, since it
 * looks only at the front of the queue and stops at the first event that is not yet due. The first
 * bad line ends loading with an error, so no partly read script is returned.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputError.h"
#include "platform/scenefile/JsonFile.h"

namespace turf {

namespace {

// Summed float frame times drift from the decimal times written in files.
constexpr double kTimeTolerance = 1e-6;

// A '#' counts as a comment only when nothing but blanks stands before it; one inside a JSON
// string comes after other text and is never reached. The '\r' is accepted because getline leaves
// it on lines of files with Windows line ends.
bool isBlank(const std::string& line) {
    for (char c : line) {
        if (c == '#') {
            return true;
        }
        if (c != ' ' && c != '\t' && c != '\r') {
            return false;
        }
    }
    return true;
}

} // namespace

ScriptedInput ScriptedInput::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw ScriptedInputError(path, 0, "cannot open the file");
    }
    return parse(in, path);
}

ScriptedInput ScriptedInput::parse(std::istream& in, const std::string& name) {
    std::vector<InputEvent> events;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so an error gives the line number an editor
        // shows.
        ++number;
        if (isBlank(line)) {
            continue;
        }
        events.push_back(parseLine(line, name, number));
    }
    // One sort for the whole file: inserting each line at its place costs a shift of
    // the queue per line when the file is out of order.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
    ScriptedInput script;
    script.events_.assign(events.begin(), events.end());
    return script;
}

InputEvent ScriptedInput::parseLine(const std::string& line, const std::string& name, int lineNumber) {
    // Builds the error without throwing it, so each check below throws for itself and
    // parseGamepadLine can report with the same file and line.
    const auto fail = [&](const std::string& message) {
        return ScriptedInputError(name, lineNumber, message);
    };
    nlohmann::json j;
    try {
        j = parseJson(line);
    } catch (const JsonError& e) {
        // The line of the file is known; the error's own line would always be 1.
        throw fail(e.where().empty() ? e.reason() : "at " + e.where() + ": " + e.reason());
    }
    // A bare number or an array is valid JSON too, but has no named fields to read.
    if (!j.is_object()) {
        throw fail("expected a JSON object");
    }
    InputEvent event;
    const auto t = j.find("t");
    if (t == j.end() || !t->is_number() || t->get<double>() < 0) {
        throw fail("\"t\" must be a time in seconds, 0 or more");
    }
    event.time = t->get<double>();
    const auto kind = j.find("kind");
    if (kind == j.end() || !kind->is_string()) {
        throw fail("\"kind\" is missing");
    }
    const std::string k = kind->get<std::string>();
    // Pad lines have their own set of fields, so they leave before the field check below, which
    // would reject "button" and "axis". parseGamepadLine does not set the time, so it is copied
    // over from here.
    if (k == "gamepad-button" || k == "gamepad-axis") {
        InputEvent pad = parseGamepadLine(j, k, fail);
        pad.time = event.time;
        return pad;
    }
    // Decides both which fields are allowed and which are read; only the key kinds clear it.
    bool pointer = true;
    if (k == "pointer-down") {
        event.kind = InputEvent::Kind::PointerDown;
    } else if (k == "pointer-move") {
        event.kind = InputEvent::Kind::PointerMove;
    } else if (k == "pointer-up") {
        event.kind = InputEvent::Kind::PointerUp;
    } else if (k == "key-down" || k == "key-up") {
        event.kind = k == "key-down" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        pointer = false;
    } else {
        throw fail("unknown kind '" + k +
                   "' (expected pointer-down, pointer-move, pointer-up, key-down, key-up, gamepad-button or "
                   "gamepad-axis)");
    }
    // Unknown fields are refused so that a misspelt optional one is noticed: "idd" would otherwise
    // leave the pointer at id 0 without a word.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& field = it.key();
        const bool known = field == "t" || field == "kind" ||
                           (pointer ? (field == "id" || field == "x" || field == "y") : field == "key");
        if (!known) {
            throw fail("unexpected field '" + field + "' for kind '" + k + "'");
        }
    }
    if (pointer) {
        // "id" may be left out, and the event then keeps pointer 0. When present it must fit an
        // int, which makes the cast below lossless.
        if (const auto id = j.find("id"); id != j.end()) {
            const auto pointerId =
                integerIn(*id, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            if (!pointerId) {
                throw fail("\"id\" must be an integer pointer id from -2147483648 to 2147483647");
            }
            event.pointerId = static_cast<int>(*pointerId);
        }
        for (const char* axis : {"x", "y"}) {
            const auto v = j.find(axis);
            // A missing coordinate and one that is no usable number both end up as nullopt and
            // share one message.
            const auto pixels = v != j.end() ? floatIn(*v) : std::nullopt;
            if (!pixels) {
                throw fail(std::string("\"") + axis + "\" must be a number of pixels");
            }
            (axis[0] == 'x' ? event.x : event.y) = *pixels;
        }
    } else {
        const auto key = j.find("key");
        if (key == j.end() || !key->is_string() || key->get<std::string>().empty()) {
            throw fail("\"key\" must be a key name such as \"W\" or \"Space\"");
        }
        event.key = key->get<std::string>();
    }
    return event;
}

InputEvent
ScriptedInput::parseGamepadLine(const nlohmann::json& j, const std::string& kind,
                                const std::function<ScriptedInputError(const std::string&)>& fail) {
    const bool button = kind == "gamepad-button";
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& field = it.key();
        const bool known =
            field == "t" || field == "kind" ||
            (button ? (field == "button" || field == "pressed") : (field == "axis" || field == "value"));
        if (!known) {
            throw fail("unexpected field '" + field + "' for kind '" + kind + "'");
        }
    }
    InputEvent event;
    if (button) {
        const auto name = j.find("button");
        // The order matters: get<std::string>() throws a JSON exception of its own on another
        // type, so the type is tested first and the caller sees only a ScriptedInputError.
        if (name == j.end() || !name->is_string() || !gamepad::isButtonName(name->get<std::string>())) {
            throw fail("\"button\" must be a pad button such as \"a\", \"start\" or \"leftshoulder\"");
        }
        const auto pressed = j.find("pressed");
        if (pressed == j.end() || !pressed->is_boolean()) {
            throw fail("\"pressed\" must be true or false");
        }
        // A pad button becomes an ordinary key event under the name keyName() gives it, so Input
        // needs no separate kind of event for it.
        event.kind = pressed->get<bool>() ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        event.key = gamepad::keyName(name->get<std::string>());
        return event;
    }
    const auto name = j.find("axis");
    if (name == j.end() || !name->is_string() || !gamepad::axisNamed(name->get<std::string>())) {
        throw fail("\"axis\" must be leftx, lefty, rightx, righty, lefttrigger or righttrigger");
    }
    const auto value = j.find("value");
    const auto v = value != j.end() ? floatIn(*value) : std::nullopt;
    if (!v || *v < -1.0f || *v > 1.0f) {
        throw fail("\"value\" must be a number from -1 to 1");
    }
    // An axis event reuses the common fields: `key` holds the axis name and `x` its value, not a
    // position in pixels.
    event.kind = InputEvent::Kind::GamepadAxis;
    event.key = name->get<std::string>();
    event.x = *v;
    return event;
}

void ScriptedInput::queue(const InputEvent& event) {
    // upper_bound finds the first event that is strictly later, which places a new event behind
    // its equals: with 1, 2, 2, 3 queued, another 2 goes just before the 3. A press and a release
    // queued for the same time so keep their order.
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](double time, const InputEvent& e) { return time < e.time; });
    events_.insert(at, event);
}

void ScriptedInput::pointerDown(double time, int pointerId, float x, float y) {
    // The position stays in pixels from the top left, as in the files; Input turns it over when it
    // applies the event.
    queue({InputEvent::Kind::PointerDown, time, pointerId, x, y, {}});
}

void ScriptedInput::pointerMove(double time, int pointerId, float x, float y) {
    queue({InputEvent::Kind::PointerMove, time, pointerId, x, y, {}});
}

void ScriptedInput::pointerUp(double time, int pointerId, float x, float y) {
    queue({InputEvent::Kind::PointerUp, time, pointerId, x, y, {}});
}

void ScriptedInput::keyDown(double time, const std::string& key) {
    queue({.kind = InputEvent::Kind::KeyDown, .time = time, .key = key});
}

void ScriptedInput::keyUp(double time, const std::string& key) {
    queue({.kind = InputEvent::Kind::KeyUp, .time = time, .key = key});
}

void ScriptedInput::gamepadButton(double time, const std::string& button, bool pressed) {
    // Goes through the key functions, so code and files produce the same events for a button.
    pressed ? keyDown(time, gamepad::keyName(button)) : keyUp(time, gamepad::keyName(button));
}

void ScriptedInput::gamepadAxis(double time, const std::string& axis, float value) {
    queue({.kind = InputEvent::Kind::GamepadAxis, .time = time, .x = value, .key = axis});
}

int ScriptedInput::pump(double gameTime, Input& input) {
    int pushed = 0;
    // With the tolerance, an event at 1.5 is due at a summed time of 1.4999995, because 1.5000005
    // is past it; without it the event would slip to the next frame. After a long frame,
    // everything overdue is pushed in one call, in time order.
    while (!events_.empty() && events_.front().time <= gameTime + kTimeTolerance) {
        input.push(events_.front());
        events_.pop_front();
        ++pushed;
    }
    return pushed;
}

} // namespace turf
