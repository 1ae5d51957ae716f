#pragma once
// Input replayed on game time: from a file of one JSON object per line, or queued by
// code (the autopilot). Every frame, pump() pushes the events whose time has come into
// Input::push, the same way the window's events arrive.
//
//   {"t": 1.5, "kind": "pointer-down", "id": 0, "x": 640, "y": 360}
//   {"t": 1.6, "kind": "pointer-move", "id": 0, "x": 700, "y": 360}
//   {"t": 1.7, "kind": "pointer-up", "id": 0, "x": 700, "y": 360}
//   {"t": 2.0, "kind": "key-down", "key": "W"}
//   {"t": 2.5, "kind": "key-up", "key": "W"}
//   {"t": 3.0, "kind": "gamepad-button", "button": "start", "pressed": true}
//   {"t": 3.5, "kind": "gamepad-axis", "axis": "leftx", "value": -0.8}
//
// t is seconds of frames since the start, pauses included (game time that does not stop); x and y are pixels
// from the top left; id is the pointer (0 and up: touches, -1: the mouse; 0 when left out). Pad buttons and
// axes go by the names in Gamepad.h; axis values are −1…1. Blank lines and lines starting with '#' are
// skipped. Events with equal times keep their order.

#include <cstddef>
#include <deque>
#include <functional>
#include <istream>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/input/InputEvent.h"
#include "platform/input/ScriptedInputError.h"

namespace turf {

class Input;

class ScriptedInput {
public:
    // Throws ScriptedInputError naming the file and line of the first bad line.
    static ScriptedInput loadFile(const std::string& path);
    static ScriptedInput parse(std::istream& in, const std::string& name);
    // One line; throws ScriptedInputError with `name` and `lineNumber`.
    static InputEvent parseLine(const std::string& line, const std::string& name, int lineNumber);

    // Adds an event at event.time, after any already queued for the same time.
    void queue(const InputEvent& event);
    void pointerDown(double time, int pointerId, float x, float y);
    void pointerMove(double time, int pointerId, float x, float y);
    void pointerUp(double time, int pointerId, float x, float y);
    void keyDown(double time, const std::string& key);
    void keyUp(double time, const std::string& key);
    void gamepadButton(double time, const std::string& button, bool pressed);
    void gamepadAxis(double time, const std::string& axis, float value);

    // Pushes every event due at `gameTime` (allowing for rounding of the summed frame
    // times) into `input`; returns how many.
    int pump(double gameTime, Input& input);

    std::size_t pendingCount() const { return events_.size(); }
    bool empty() const { return events_.empty(); }
    // Time of the next event; only meaningful when not empty.
    double nextTime() const { return events_.front().time; }
    void clear() { events_.clear(); }

private:
    // The gamepad kinds of parseLine; `fail` makes the error for a message.
    static InputEvent parseGamepadLine(const nlohmann::json& j, const std::string& kind,
                                       const std::function<ScriptedInputError(const std::string&)>& fail);

    std::deque<InputEvent> events_; // sorted by time
};

} // namespace turf
